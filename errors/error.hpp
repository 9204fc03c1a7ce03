#pragma once

#include <stdexcept>
#include <string>

#include "errors/failure_text.hpp"
#include "errors/result.hpp"

namespace vornix {

// A command of the session that fails throws its Failure in this: what() is the
// failure's text, exactly what the user is shown. A FileIo failure is Delete's own,
// shown in a box captioned "Error".
class Error : public std::runtime_error {
 public:
  explicit Error(Failure failure)
      : std::runtime_error(FailureText(failure)), failure_(std::move(failure)) {}
  // A message made whole elsewhere.
  explicit Error(const std::string& text) : Error(Failure{FailureCode::Message, {}, 0, text}) {}

  const Failure& failure() const { return failure_; }

 private:
  Failure failure_;
};

}  // namespace vornix
