#include "ui/table_view.hpp"

#include <QCoreApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <climits>

#include "analysis/bet_words.hpp"
#include "record/scored_record.hpp"
#include "table/session.hpp"
#include "ui/accessibility.hpp"
#include "ui/language.hpp"
#include "ui/qt_text.hpp"
#include "ui/table_layout.hpp"
#include "ui/table_view_state.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {
namespace {

void SetVisibleIfChanged(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

void MoveIfChanged(QWidget* widget, QPoint place) {
  if (widget->pos() != place) widget->move(place);
}

}  // namespace

TableView::TableView(const TableWidgets& table, const CommandStrip& strip,
                     const TableViewState& view)
    : table_(table), strip_(strip), view_(view) {}

void TableView::OnRecordChanged(const vornix::Session& session, const RecordNotice& notice) {
  // The first spin of a record turns labels that showed nothing into figures.
  if (notice.everything || notice.first == 0) {
    everything_ = true;
    return;
  }
  newSpins_ = true;
  // The wheel in force is the one the spin was counted on.
  for (const std::uint8_t bet :
       session.Scored().Store().BetsWonBy(notice.spin, session.Wheel().order)) {
    won_.set(bet);
  }
}

void TableView::Render(const vornix::Session& session, const std::string& typedPending,
                       const Zoom& zoom, bool shown) {
  const bool labels = everything_ || newSpins_;
  if (everything_) {
    RenderAllLabels(session);
    RenderCells(session, zoom, shown);
  } else if (newSpins_) {
    RenderLabelsAfterSpins(session);
  }
  everything_ = false;
  newSpins_ = false;
  won_.reset();
  RenderSpins(session);
  if (labels) RenderLastSpin(session);
  RenderStrip(session, typedPending);
}

void TableView::RenderLabel(const vornix::Session& s, int bet) {
  // An equal text costs QLabel a comparison.
  table_.labels[static_cast<std::size_t>(bet)]->setText(FromUtf8(view_.LabelText(s, bet)));
}

void TableView::RenderAllLabels(const vornix::Session& s) {
  for (int bet = 0; bet < kBetCount; ++bet) {
    RenderLabel(s, bet);
    SetVisibleIfChanged(table_.labels[static_cast<std::size_t>(bet)], view_.LabelVisible(s, bet));
  }
}

void TableView::RenderLabelsAfterSpins(const vornix::Session& s) {
  const StatisticsStore& store = s.Scored().Store();
  switch (view_.Mode()) {
    case DisplayMode::Miss:
      // Every Miss moved: the bets won went back to 0, the others on by one.
      for (int bet = 0; bet < kBetCount; ++bet) RenderLabel(s, bet);
      break;
    case DisplayMode::MaxMiss:
      // A Max. Miss grows only while its Miss is as long, and a bet won since has its
      // own place in `won_`.
      for (int bet = 0; bet < kBetCount; ++bet) {
        const BetCounter& counter = store.Counter(bet);
        if (won_.test(static_cast<std::size_t>(bet)) || counter.Miss == counter.MaxMiss) {
          RenderLabel(s, bet);
        }
      }
      break;
    case DisplayMode::Count:
      for (int bet = 0; bet < kBetCount; ++bet) {
        if (won_.test(static_cast<std::size_t>(bet))) RenderLabel(s, bet);
      }
      break;
  }
}

void TableView::RenderSpins(const vornix::Session& s) {
  const QString total = FromUtf8(view_.TotalText(s));
  if (table_.spinsLabel->text() != total) {
    table_.spinsLabel->setText(total);
    table_.spinsLabel->setAccessibleName(TotalName(total));
  }
  const bool atLimit = s.Scored().Store().AtSpinLimit();
  // The note shows exactly while the store is full.
  if (table_.spinLimitNote->isHidden() != atLimit) return;
  QPalette palette = table_.spinsLabel->palette();
  palette.setColor(QPalette::WindowText, atLimit ? kRed : QColor(Qt::black));  // on its white
  table_.spinsLabel->setPalette(palette);
  table_.spinsLabel->setToolTip(atLimit ? QCoreApplication::translate("Table", kSpinLimitTip)
                                        : QString());
  table_.spinsLabel->setAccessibleDescription(TotalDescription(atLimit));
  table_.spinLimitNote->setVisible(atLimit);
}

void TableView::RenderCells(const vornix::Session& s, const Zoom& zoom, bool shown) {
  const auto& sectorTexts = s.Wheel().sectorTexts;
  for (std::size_t i = 0; i < table_.pocketTexts.size(); ++i) {
    table_.pocketTexts[i]->setText(FromUtf8(sectorTexts[i]));
  }

  // The table layout: the 00 cell and the place of the 0 cell.
  const bool american = (s.Wheel().layout == vornix::TableLayout::American);
  SetVisibleIfChanged(table_.numberButtons[kDoubleZero], american);
  SetVisibleIfChanged(table_.doubleZeroCell, american);
  const QPoint shift = ZeroCellOffset(s.Wheel().layout);
  MoveIfChanged(table_.zeroCell, zoom.Scale(kZeroCell.topLeft() + shift));
  MoveIfChanged(table_.numberButtons[0], zoom.Scale(NumberButtonRect(0).topLeft() + shift));
  MoveIfChanged(table_.zeroLabel, zoom.Scale(NumberLabelRect(0).topLeft() + shift));

  // The mode captions show only once the window has been shown.
  const DisplayMode mode = view_.Mode();
  SetAccessibleMode(table_, mode);
  SetVisibleIfChanged(table_.missCaption, shown && mode == DisplayMode::Miss);
  SetVisibleIfChanged(table_.maxMissCaption, shown && mode == DisplayMode::MaxMiss);
  SetVisibleIfChanged(table_.countCaption, shown && mode == DisplayMode::Count);
}

void TableView::RenderLastSpin(const vornix::Session& s) {
  // The record's newest spin: every spin counted is in it, listed or not.
  const auto& spins = s.Scored().Record().Spins();
  const int last = spins.empty() ? -1 : static_cast<int>(spins.back().value);
  for (int n = 0; n < kSpinValueCount; ++n) {
    NumberButton* button = table_.numberButtons[static_cast<std::size_t>(n)];
    if (button->Marked() == (n == last)) continue;
    button->SetMarked(n == last);
    button->setAccessibleDescription(NumberButtonDescription(n, n == last, button->Alarmed()));
  }
}

void TableView::RenderStrip(const vornix::Session& s, const std::string& typedPending) {
  const QString pending = FromUtf8(typedPending);
  if (strip_.typedPending->text() != pending) {
    strip_.typedPending->setText(pending);
    strip_.typedPending->setAccessibleName(PendingName(pending));
  }
  SetVisibleIfChanged(strip_.typedPending, !pending.isEmpty());

  SetVisibleIfChanged(strip_.stop, s.Simulation().StopVisible());
  // The indicator takes the notice's place.
  if (s.Simulation().IndicatorVisible()) SetVisibleIfChanged(strip_.notice, false);
  SetVisibleIfChanged(strip_.simulationIndicator, s.Simulation().IndicatorVisible());
}

bool ShowBetTooltip(QObject* watched, QEvent* event, const vornix::Session& s,
                    HighlightLevel level) {
  const QVariant index = watched->property("betIndex");
  if (!index.isValid()) return false;
  const int bet = index.toInt();
  const StatisticsStore& store = s.Scored().Store();
  const std::string text = BetTooltip(bet, store.Counter(bet), store.TotalSpins(), s.Wheel().order,
                                      s.Wheel().Pockets(), level);
  // The words are UTF-8 (the six lines have an en dash).
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                     LocaleFigures(TranslatedUtf8(text)), static_cast<QWidget*>(watched));
  return true;
}

}  // namespace vornix::ui
