#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vornix {

// Spins typed on the keyboard. "4".."9" are spins at once; "1", "2" and "3" wait for a
// second digit that makes 10..36, and "0" waits for a second "0" (double zero) on a
// wheel that has one; on a wheel without it, "0" is a spin at once. Enter
// or Space commits a waiting digit alone, and so does a pause of kPauseMs. A digit that
// cannot follow the waiting one commits that one and starts anew. Backspace and Esc drop
// a waiting digit.
//
// No toolkit and no clock of its own: every call gets the time in milliseconds of any
// steady clock, so tests drive the pause without sleeping. Whether the wheel in force
// holds a committed number is for the caller to decide.
class TypedEntry {
 public:
  static constexpr std::int64_t kPauseMs = 1000;

  // The numbers a key committed, in order: 0..36, and 37 for double zero. `consumed` is
  // false for a key that had nothing to act on (Enter, Space, Backspace or Esc with
  // nothing waiting), so it keeps its ordinary job; the numbers are entered either way,
  // since a pause that ran out before the key commits the waiting digit first.
  struct Result {
    bool consumed = false;
    std::array<int, 2> numbers{};
    int count = 0;

    void Commit(int number) { numbers[static_cast<std::size_t>(count++)] = number; }
  };

  // `doubleZero`: whether the wheel in force has 00, so that a 0 may wait for a second.
  Result Digit(int digit, std::int64_t nowMs, bool doubleZero = true);
  Result Commit(std::int64_t nowMs);  // Enter or Space
  Result Backspace(std::int64_t nowMs);
  Result Escape(std::int64_t nowMs);
  // Commits a waiting digit whose pause has run out; the window calls it when its timer
  // for Deadline() fires.
  Result Poll(std::int64_t nowMs);

  // When a waiting digit commits by itself; nothing when none waits.
  std::optional<std::int64_t> Deadline() const;
  // The waiting digit, for the window to show: "1", "2", "3", "0" or "".
  std::string PendingText() const;
  void Reset() { waiting_ = -1; }

 private:
  Result Start(int digit, std::int64_t nowMs, bool doubleZero, Result result);

  int waiting_ = -1;  // the waiting first digit, -1 when none
  std::int64_t since_ = 0;
};

}  // namespace vornix
