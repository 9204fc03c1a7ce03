/*
 * Turns keys and the pause after them into spins of a Session. Type and Pause pass the steady
 * clock's time to the TypedEntry, and Enter checks the numbers it completes against the wheel. The
 * caller waits DeadlineMs, then calls Pause.
 */
#include "table/typed_spins.hpp"

#include <algorithm>
#include <utility>

#include "table/session.hpp"

namespace vornix {

TypedSpins::TypedSpins(Session& session, MonotonicClock steady)
    : session_(session), steady_(std::move(steady)) {}

TypedSpins::KeyResult TypedSpins::Enter(const TypedEntry::Result& typed) {
  KeyResult result{typed.consumed, false};
  for (int i = 0; i < typed.count; ++i) {
    const auto spin = static_cast<SpinValue>(typed.numbers[static_cast<std::size_t>(i)]);
    if (session_.Wheel().Holds(spin)) {
      session_.EnterSpin(spin);
    } else {
      // A refused number does not end the loop: the next one can still enter.
      result.refused = true;
    }
  }
  return result;
}

TypedSpins::KeyResult TypedSpins::Type(Key key, int digit) {
  const std::int64_t now = steady_();
  switch (key) {
    case Key::Digit:
      return Enter(typed_.Digit(digit, now, session_.Wheel().Holds(kDoubleZero)));
    case Key::Commit:
      return Enter(typed_.Commit(now));
    case Key::Backspace:
      return Enter(typed_.Backspace(now));
    case Key::Escape:
      return Enter(typed_.Escape(now));
  }
  return {};
}

TypedSpins::KeyResult TypedSpins::Pause() {
  return Enter(typed_.Poll(steady_()));
}

std::optional<std::int64_t> TypedSpins::DeadlineMs() const {
  const auto deadline = typed_.Deadline();
  if (!deadline) return std::nullopt;
  // A deadline already past gives 0: 1000 read at 1200 is 0, at 900 it is 100.
  return std::max<std::int64_t>(0, *deadline - steady_());
}

}  // namespace vornix
