#pragma once

#include <string>

#include "errors/result.hpp"

namespace vornix {

// The English text the user is shown for a failure: every message of an expected
// failure is written here and nowhere else. The window translates it by its patterns.
std::string FailureText(const Failure& failure);

// The system's own text for an error number ("No space left on device").
std::string SystemErrorText(int error);

// The platform's texts for I/O errors: "File not found", "Invalid filename",
// "Too many open files", "File access denied", otherwise "I/O error N: " and the
// system's text for it. `creating`: the file was being made (a missing folder then
// reads as an invalid name).
std::string IoErrorText(int error, bool creating);

}  // namespace vornix
