/*
 * Turns a Failure into the sentence shown to the user. FailureText picks the wording by code and
 * fills in the path, line, text or limit that wording needs; the codes for plain I/O failures go
 * through IoErrorText, which words common errno values itself and falls back on SystemErrorText
 * for the others. ReportBug stands apart: it takes no Failure and writes to standard error.
 * Nothing here keeps state between calls.
 */
#include "errors/failure_text.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "errors/bug.hpp"
#include "errors/safe_text.hpp"

namespace vornix {

std::string SystemErrorText(int error) {
  // The text may lie in this local buffer; building the returned string copies it before the
  // buffer goes.
  char buffer[256];
  // The GNU strerror_r, which may return a text of its own rather than fill the buffer.
  return ::strerror_r(error, buffer, sizeof buffer);
}

std::string IoErrorText(int error, bool creating) {
  switch (error) {
    case ENOENT:
      // Creating a file fails so only when its folder is missing.
      return creating ? "Invalid filename" : "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return "File access denied";
    default:
      // On Linux ENOSPC, 28, ends up here as "I/O error 28: No space left on device".
      return "I/O error " + std::to_string(error) + ": " + SystemErrorText(error);
  }
}

std::string FailureText(const Failure& f) {
  using Code = FailureCode;
  // Made before the switch because several cases quote the text. SafeText cuts it after 40 bytes
  // and escapes control bytes, so a long or binary line cannot flood the message.
  const std::string quoted = "'" + SafeText(f.text) + "'";
  switch (f.code) {
    case Code::ReadFailed:
    case Code::SettingsIoRead:
      return IoErrorText(f.error, false);
    case Code::CreateFailed:
    case Code::WriteFailed:
    case Code::SettingsIoCreate:
      return IoErrorText(f.error, true);
    case Code::SymbolicLink:
      return f.path + " is a symbolic link, and Vornix does not write through links";
    case Code::NotRegular:
    case Code::SettingsNotRegular:
      return "'" + f.path + "' is not a regular file";
    case Code::TooLarge:
      return f.path + " is larger than " + std::to_string(f.limit) + " bytes";
    case Code::CannotOpen:
      return "Cannot open file " + f.path;
    case Code::OpenUtf16:
      return "Cannot open file " + f.path +
             ": the file looks like UTF-16 text: save it as plain text";
    case Code::OpenOnlyNul:
      return "Cannot open file " + f.path + ": the file holds no text, only NUL bytes";
    case Code::BadSpinLine:
      return "Line " + std::to_string(f.line) + " of " + f.path + " is not a spin: " + quoted;
    case Code::CannotCreate:
      return "Cannot create file " + f.path;
    case Code::SaveThroughLink:
      return "Cannot create file " + f.path +
             ": it is a symbolic link, and Vornix does not write through links";
    case Code::StreamWrite:
      return "Stream write error: " + SystemErrorText(f.error);
    case Code::FileIo:
      return "File I/O error.";
    case Code::SettingsTooLarge:
      return f.path + " is larger than 1 MiB: it is no settings file";
    case Code::SettingsLink:
      return "VNX.INI in " + f.path +
             " is a symbolic link, and Vornix does not write through links: the settings were "
             "not saved and the link is left as it is";
    case Code::SettingsNotRegularSave:
      return "'" + f.path + "' is not a regular file: the settings were not saved";
    case Code::WheelTooManyPockets:
      return "A wheel string holds at most 38 pockets";
    case Code::WheelNotInteger:
      return quoted + " is not a valid integer value";
    case Code::WheelNotPocket:
      return quoted + " is not a pocket: use 0 to 37, or 00 for double zero";
    case Code::DelayOutOfRange:
      return "Delay must be from 0 to 4294967 seconds";
    case Code::NotASpin:
      return quoted + " is not a spin: type 0 to 36, or 00";
    case Code::WheelLacksSpin:
      return "The wheel of that spin has no " + f.text;
    // Passed on whole, without the quoting and cutting above.
    case Code::Message:
      return f.text;
  }
  // Reached only by a value outside the enumerators: with no default label, the compiler can warn
  // when a new code lacks a case.
  return f.text;
}

void ReportBug(std::string_view condition, std::string_view what, const char* file, int line) {
  // The views need not end in a NUL, so each is printed by length, which %.*s takes as an int.
  std::fprintf(stderr, "vornix: internal error at %s:%d: %.*s (%.*s)\n", file, line,
               static_cast<int>(what.size()), what.data(), static_cast<int>(condition.size()),
               condition.data());
  // abort() need not flush streams, so the line goes out first.
  std::fflush(stderr);
#ifndef NDEBUG
  std::abort();
#endif
}

}  // namespace vornix
