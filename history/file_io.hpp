#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// What a failed file operation stopped at, with the system's error number.
struct FileFailure {
  enum class Stage { Create, Write, Read };
  Stage stage;
  int error;
};

// Writes `bytes` to a temporary file beside `path` and moves it over `path` only when
// all of it is on the disk, so a failure never leaves a half-written file in place of
// a good one. An existing file that may not be written counts as not creatable.
std::optional<FileFailure> WriteFileAtomically(const std::string& path, std::string_view bytes);

// Reads a whole regular file.
struct ReadResult {
  std::string bytes;
  std::optional<FileFailure> failure;
};
ReadResult ReadWholeFile(const std::string& path);

// Opens the file for reading and closes it again: does it exist and may it be read?
std::optional<FileFailure> CheckReadable(const std::string& path);

// The platform's texts for I/O errors: "File not found", "Invalid filename",
// "Too many open files", "File access denied", otherwise "I/O error N".
std::string IoErrorText(const FileFailure& failure);

// The absolute form of a path, as messages name files.
std::string FullFileName(const std::string& path);

}  // namespace vornix
