#pragma once

#include <cstdint>

namespace vornix {

// Which field of a BetCounter the table labels show.
enum class DisplayMode { Miss, MaxMiss, Count };

struct BetCounter {
  std::int16_t Miss = 0;
  std::int16_t MaxMiss = 0;
  std::int16_t Count = 0;

  // The counter rule for one bet and one spin. The store applies the same rule to whole
  // blocks of counters at once and does not call this; the tests score their model of
  // the store with it.
  void Score(bool won) {
    if (won) {
      Miss = 0;
      ++Count;
    } else {
      ++Miss;
    }
    if (Miss > MaxMiss) MaxMiss = Miss;
  }

  std::int16_t Field(DisplayMode mode) const {
    switch (mode) {
      case DisplayMode::Miss:
        return Miss;
      case DisplayMode::MaxMiss:
        return MaxMiss;
      case DisplayMode::Count:
        return Count;
    }
    return Miss;
  }

  friend bool operator==(const BetCounter&, const BetCounter&) = default;
};

}  // namespace vornix
