#pragma once

#include <bitset>
#include <string>

#include "analysis/highlight.hpp"
#include "ui/table_builder.hpp"
#include "ui/zoom.hpp"

class QEvent;
class QObject;

namespace vornix {
class Session;
struct RecordNotice;
}  // namespace vornix

namespace vornix::ui {

class TableViewState;

// Shows the session on the drawn table, as the view state says and the command strip above it: the
// bet labels' figures and visibility, the spins label and the spin limit, the pocket texts, the 0
// and 00 cells of the layout in force, the last spin's mark, the mode captions, the
// typed digit waiting and the simulation's controls.
//
// The record's notices say which labels a render must write: a new spin changes the
// Count of the bets it wins, moves every other bet's Miss by one and may raise its Max.
// Miss; any other change may change them all. What the record does not tell (the
// counter shown, the families, the wheel, the zoom) comes with Invalidate().
class TableView {
 public:
  TableView(const TableWidgets& table, const CommandStrip& strip, const TableViewState& view);

  void OnRecordChanged(const vornix::Session& session, const vornix::RecordNotice& notice);
  // The next render writes everything.
  void Invalidate() { everything_ = true; }

  // `shown`: the window has been shown, and the mode captions with it.
  void Render(const vornix::Session& session, const std::string& typedPending, const Zoom& zoom,
              bool shown);

 private:
  void RenderAllLabels(const vornix::Session& session);
  void RenderLabelsAfterSpins(const vornix::Session& session);
  void RenderLabel(const vornix::Session& session, int bet);
  void RenderCells(const vornix::Session& session, const Zoom& zoom, bool shown);
  void RenderSpins(const vornix::Session& session);
  void RenderLastSpin(const vornix::Session& session);
  void RenderStrip(const vornix::Session& session, const std::string& typedPending);

  const TableWidgets& table_;
  const CommandStrip& strip_;
  const TableViewState& view_;

  // What the notices since the last render ask for: everything, or the labels of the
  // new spins.
  bool everything_ = true;
  bool newSpins_ = false;
  std::bitset<kBetCount> won_;  // bets won by the new spins
};

// A bet label's tooltip, worked out when it is asked for (a ToolTip event on a label
// given its catalogue index as the "betIndex" property); whether `watched` is one.
bool ShowBetTooltip(QObject* watched, QEvent* event, const vornix::Session& session,
                    HighlightLevel level);

}  // namespace vornix::ui
