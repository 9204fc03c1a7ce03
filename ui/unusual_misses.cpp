#include "ui/unusual_misses.hpp"

#include <QAction>
#include <QLabel>
#include <climits>

#include "analysis/bet_chances.hpp"
#include "table/session.hpp"
#include "ui/accessibility.hpp"
#include "ui/preferences.hpp"
#include "ui/table_builder.hpp"
#include "ui/table_layout.hpp"

namespace vornix::ui {

UnusualMisses::UnusualMisses(const TableWidgets& table, const std::array<QAction*, 4>& levelItems)
    : table_(table), levelItems_(levelItems), level_(Preferences().Highlight()) {
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    builtPalettes_[i] = table_.labels[i]->palette();
  }
}

void UnusualMisses::SetLevel(HighlightLevel level) {
  level_ = level;
  Preferences().SetHighlight(level);
}

void UnusualMisses::Render(const vornix::Session& s) {
  for (std::size_t i = 0; i < levelItems_.size(); ++i) {
    if (levelItems_[i]->isChecked() != (kHighlightLevels[i] == level_)) {
      levelItems_[i]->setChecked(kHighlightLevels[i] == level_);
    }
  }
  // The thresholds change only with the level or the wheel; a render then compares
  // integers.
  const int pockets = s.Wheel().Pockets();
  const bool anew =
      unusualLevel_ != level_ || !(unusualOrder_ == s.Wheel().order) || unusualPockets_ != pockets;
  if (anew) {
    unusualLevel_ = level_;
    unusualOrder_ = s.Wheel().order;
    unusualPockets_ = pockets;
    if (level_ == HighlightLevel::Off) {
      // No miss is unusual: the chances (worked out for all 163 bets) are not needed,
      // which spares every start with the highlight off.
      unusualFrom_.fill(INT_MAX);
    } else {
      const auto chances = WinChances(unusualOrder_, pockets);
      for (std::size_t i = 0; i < unusualFrom_.size(); ++i) {
        unusualFrom_[i] = UnusualMissFrom(chances[i], level_).value_or(INT_MAX);
      }
    }
  }
  // Off, no label turns red: the labels were put back when the level went off.
  if (level_ == HighlightLevel::Off && !anew) return;
  const StatisticsStore& store = s.Scored().Store();
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    const bool red =
        unusualFrom_[i] != INT_MAX && store.Counter(static_cast<int>(i)).Miss >= unusualFrom_[i];
    QLabel* label = table_.labels[i];
    // No fill of the table is this red.
    if (red == (label->palette().color(QPalette::Window) == kRed)) continue;
    if (red) {
      QPalette palette = builtPalettes_[i];
      palette.setColor(QPalette::Window, kRed);
      palette.setColor(QPalette::WindowText, Qt::white);
      label->setPalette(palette);
    } else {
      label->setPalette(builtPalettes_[i]);
    }
    label->setAccessibleDescription(BetLabelDescription(static_cast<int>(i), red));
  }
}

}  // namespace vornix::ui
