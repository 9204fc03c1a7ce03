#pragma once

#include <QSettings>

#include "analysis/highlight.hpp"

namespace vornix::ui {

// The program's own preferences, kept apart from VNX.INI (whose format is fixed): the
// desktop's per-user settings store, through QSettings.
class Preferences {
 public:
  Preferences();

  // Options > Highlight unusual misses; Off when nothing, or nothing known, is stored.
  HighlightLevel Highlight() const;
  void SetHighlight(HighlightLevel level);

  static constexpr const char* kHighlightKey = "Table/HighlightUnusualMisses";

 private:
  QSettings settings_;
};

}  // namespace vornix::ui
