#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "input/typed_entry.hpp"
#include "record/journal.hpp"

namespace vornix {

class Session;

// Spins typed on the keyboard: the digits wait in a TypedEntry, and the numbers they
// complete enter through the session's one spin path, as a click on their number would.
class TypedSpins {
 public:
  enum class Key { Digit, Commit, Backspace, Escape };  // Commit: Enter or Space
  struct KeyResult {
    bool consumed = false;  // else the key keeps its ordinary job (Esc: Stop)
    bool refused = false;   // a number the wheel in force does not hold: beep
  };

  TypedSpins(Session& session, MonotonicClock steady);

  KeyResult Type(Key key, int digit = 0);
  // The pause after a waiting digit has passed (DeadlineMs() came due).
  KeyResult Pause();
  std::string Pending() const { return typed_.PendingText(); }
  // Milliseconds until a waiting digit commits by itself; nothing when none waits.
  std::optional<std::int64_t> DeadlineMs() const;

 private:
  KeyResult Enter(const TypedEntry::Result& typed);

  Session& session_;
  TypedEntry typed_;
  MonotonicClock steady_;
};

}  // namespace vornix
