#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "wheel/sectors.hpp"
#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

enum class TableLayout { American, European };

// The wheel a table plays: the kind chosen (the one the wheel dialog marks), the two
// custom wheel strings as typed, and what the selection put in force: the order, the
// layout of the table and the sector texts.
struct WheelChoice {
  std::optional<WheelKind> selected;
  std::string customA;
  std::string customE;
  WheelOrder order;
  TableLayout layout = TableLayout::American;
  std::array<std::string, kSectorCount> sectorTexts;

  int Pockets() const { return PocketCount(selected); }
  // The wheel string that a kind reads: a preset or a custom edit's text.
  std::string_view WheelString(WheelKind kind) const {
    if (const auto preset = PresetWheelString(kind)) return *preset;
    return kind == WheelKind::CustomA ? customA : customE;
  }
  // Whether the wheel in force holds a number: 00 only on a wheel of 38 pockets.
  bool Holds(SpinValue spin) const {
    const int pockets = Pockets();
    for (int p = 0; p < pockets; ++p) {
      if (order[p] == spin) return true;
    }
    return false;
  }
};

}  // namespace vornix
