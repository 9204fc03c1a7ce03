#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vornix {

class Session;

// The File menu's commands on a table's history file: Save, Open, and Delete with its
// check. Each throws Error with its Failure, whose text the user is shown.

// What an Open left out of the file, for the user to be told.
struct OpenLeftOut {
  // Bytes left unread after the NUL that ended the file's text, when any of them was
  // not NUL; 0 otherwise.
  std::uint64_t ignoredBytes = 0;
  // The file's newest spins past the spin limit.
  std::size_t spinsLeftOut = 0;
};

// The table's history list, newest first, written atomically and never through a link.
void SaveHistoryFile(const Session& session, const std::string& path);
// Reads and checks the whole file first: a file that cannot be read or holds a line that
// names no spin changes nothing. Then the replay (Session::Replay).
OpenLeftOut OpenHistoryFile(Session& session, const std::string& path);
// Delete's check before its question: the file exists and can be read.
void CheckDeletable(const std::string& path);
// Delete after a Yes.
void DeleteHistoryFile(const std::string& path);

}  // namespace vornix
