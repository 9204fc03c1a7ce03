#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "analysis/highlight.hpp"
#include "ui/table_builder.hpp"
#include "ui/zoom.hpp"

class QEvent;
class QObject;

namespace vornix {
class Session;
}

namespace vornix::ui {

// Shows the session on the drawn table and the command strip above it: the bet labels'
// figures and visibility, the spins label and the spin limit, the pocket texts, the 0
// and 00 cells of the layout in force, the last spin's mark, the mode captions, the
// typed digit waiting and the simulation's controls. Only what changed is touched.
class TableView {
 public:
  TableView(const TableWidgets& table, const CommandStrip& strip);

  // `shown`: the window has been shown, and the mode captions with it.
  void Render(const vornix::Session& session, const Zoom& zoom, bool shown);

 private:
  void RenderLabels(const vornix::Session& session);
  void RenderSpins(const vornix::Session& session);
  void RenderCells(const vornix::Session& session, const Zoom& zoom);
  void RenderLastSpin(const vornix::Session& session);
  void RenderStrip(const vornix::Session& session, bool shown);

  const TableWidgets& table_;
  const CommandStrip& strip_;

  // What the widgets show, so that a render touches only what changed.
  std::array<int, kBetCount> labelValues_{};
  std::array<std::int8_t, kBetCount> labelShown_{};
  std::array<std::string, kSectorCount> pocketTextShown_;
  std::string spinsShown_;
  std::int8_t limitShown_ = -1;
  int markedButton_ = -1;  // the number whose button carries the last-spin mark
};

// A bet label's tooltip, worked out when it is asked for (a ToolTip event on a label
// given its catalogue index as the "betIndex" property); whether `watched` is one.
bool ShowBetTooltip(QObject* watched, QEvent* event, const vornix::Session& session,
                    HighlightLevel level);

}  // namespace vornix::ui
