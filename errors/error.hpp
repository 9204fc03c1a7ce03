#pragma once

#include <stdexcept>
#include <string>

namespace vornix {

// A command that fails throws this; its text is exactly what the user is shown.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Delete's own failures, shown as "File I/O error." in a box captioned "Error".
class FileIoError : public Error {
 public:
  FileIoError() : Error("File I/O error.") {}
};

}  // namespace vornix
