/*
 * Turns typed digits into spin numbers, holding back a digit that could still begin a two-digit
 * number. waiting_ is that digit, or -1 for none, and since_ is when it was typed. Each key first
 * goes through Poll, so a wait that has run out is settled before the key is handled.
 */
#include "input/typed_entry.hpp"

namespace vornix {

TypedEntry::Result TypedEntry::Poll(std::int64_t nowMs) {
  Result result;
  if (waiting_ >= 0 && nowMs - since_ >= kPauseMs) {
    result.Commit(waiting_);
    waiting_ = -1;
  }
  return result;
}

std::optional<std::int64_t> TypedEntry::Deadline() const {
  if (waiting_ < 0) return std::nullopt;
  // Poll commits from exactly this moment on, so a timer set for it finds the wait over.
  return since_ + kPauseMs;
}

std::string TypedEntry::PendingText() const {
  return waiting_ < 0 ? std::string() : std::string(1, static_cast<char>('0' + waiting_));
}

TypedEntry::Result TypedEntry::Start(int digit, std::int64_t nowMs, bool doubleZero,
                                     Result result) {
  // No number up to 36 begins with 4 to 9, and 0 can grow only into 00, so these digits are
  // committed at once.
  if (digit >= 4 || (digit == 0 && !doubleZero)) {
    result.Commit(digit);
  } else {
    waiting_ = digit;
    since_ = nowMs;
  }
  return result;
}

TypedEntry::Result TypedEntry::Digit(int digit, std::int64_t nowMs, bool doubleZero) {
  if (digit < 0 || digit > 9) return {};
  // A pause that ran out before the window's timer fired still ends the wait first.
  Result result = Poll(nowMs);
  result.consumed = true;
  if (waiting_ < 0) return Start(digit, nowMs, doubleZero, result);

  const int first = waiting_;
  waiting_ = -1;
  if (first == 0) {
    if (digit == 0) {
      result.Commit(37);
      return result;
    }
  } else if (first * 10 + digit <= 36) {
    result.Commit(first * 10 + digit);
    return result;
  }
  // 3 then 7 would exceed 36, so 3 is committed and 7 starts afresh, which commits it too: one
  // key, two spins.
  result.Commit(first);
  return Start(digit, nowMs, doubleZero, result);
}

TypedEntry::Result TypedEntry::Commit(std::int64_t nowMs) {
  Result result = Poll(nowMs);
  if (waiting_ < 0) return result;
  result.consumed = true;
  result.Commit(waiting_);
  waiting_ = -1;
  return result;
}

TypedEntry::Result TypedEntry::Backspace(std::int64_t nowMs) {
  Result result = Poll(nowMs);
  // If the pause has run out, Poll has already committed the digit and it can no longer be taken
  // back.
  if (waiting_ < 0) return result;
  waiting_ = -1;
  result.consumed = true;
  return result;
}

TypedEntry::Result TypedEntry::Escape(std::int64_t nowMs) {
  return Backspace(nowMs);
}

}  // namespace vornix
