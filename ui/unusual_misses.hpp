#pragma once

#include <QPalette>
#include <array>
#include <cstdint>
#include <optional>

#include "analysis/highlight.hpp"
#include "statistics/bet_catalogue.hpp"
#include "wheel/wheel_order.hpp"

class QAction;

namespace vornix {
class Session;
}

namespace vornix::ui {

struct TableWidgets;

// Options > Highlight unusual misses: a bet label whose Miss is unusually long for its
// chance on the wheel in force turns red, at the level chosen (Off, 5%, 1%, 0.1%) and
// kept in the preferences. A label that is not red has exactly the palette it was built
// with.
class UnusualMisses {
 public:
  UnusualMisses(const TableWidgets& table, const std::array<QAction*, 4>& levelItems);

  HighlightLevel Level() const { return level_; }
  void SetLevel(HighlightLevel level);  // and keeps it for the next start
  // Another table's level, chosen before: shown, not kept again.
  void ShowLevel(HighlightLevel level) { level_ = level; }

  void Render(const vornix::Session& session);

 private:
  const TableWidgets& table_;
  const std::array<QAction*, 4>& levelItems_;
  HighlightLevel level_ = HighlightLevel::Off;
  // The least Miss at which each label turns red, for the level and the wheel they were
  // worked out for. Whether a label is red is its palette's to say.
  std::array<int, kBetCount> unusualFrom_{};
  std::optional<HighlightLevel> unusualLevel_;
  WheelOrder unusualOrder_;
  int unusualPockets_ = 0;
  std::array<QPalette, kBetCount> builtPalettes_;
};

}  // namespace vornix::ui
