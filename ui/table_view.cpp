#include "ui/table_view.hpp"

#include <QCoreApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <climits>

#include "analysis/bet_words.hpp"
#include "table/session.hpp"
#include "ui/accessibility.hpp"
#include "ui/language.hpp"
#include "ui/qt_text.hpp"
#include "ui/table_layout.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {
namespace {

constexpr int kBlank = INT_MIN;  // a label that shows nothing

void SetVisibleIfChanged(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

void MoveIfChanged(QWidget* widget, QPoint place) {
  if (widget->pos() != place) widget->move(place);
}

// The number that came up last, or -1 with no spin since Clear all. A spin is won by
// exactly one number, so its counter alone has missed no spin since; this holds after
// every way the store changes, replays included.
int LastSpinOf(const StatisticsStore& store) {
  static const std::array<int, kSpinValueCount> kNumberBets = [] {
    std::array<int, kSpinValueCount> index{};
    for (int n = 0; n < kSpinValueCount; ++n) {
      index[static_cast<std::size_t>(n)] = CatalogueIndex(BetFamily::Numbers, n).value();
    }
    return index;
  }();
  if (store.TotalSpins() == 0) return -1;
  for (int n = 0; n < kSpinValueCount; ++n) {
    if (store.Counter(kNumberBets[static_cast<std::size_t>(n)]).Miss == 0) return n;
  }
  return -1;
}

}  // namespace

TableView::TableView(const TableWidgets& table, const CommandStrip& strip)
    : table_(table), strip_(strip) {
  labelValues_.fill(kBlank);
  labelShown_.fill(-1);
}

void TableView::Render(const vornix::Session& session, const Zoom& zoom, bool shown) {
  RenderLabels(session);
  RenderSpins(session);
  RenderCells(session, zoom);
  RenderLastSpin(session);
  RenderStrip(session, shown);
}

void TableView::RenderLabels(const vornix::Session& s) {
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    const int index = static_cast<int>(i);
    const int value = s.LabelValue(index).value_or(kBlank);
    if (value != labelValues_[i]) {
      labelValues_[i] = value;
      table_.labels[i]->setText(FromUtf8(s.LabelText(index)));
    }
    const std::int8_t visible = s.LabelVisible(index) ? 1 : 0;
    if (visible != labelShown_[i]) {
      labelShown_[i] = visible;
      table_.labels[i]->setVisible(visible != 0);
    }
  }
}

void TableView::RenderSpins(const vornix::Session& s) {
  const std::string total = s.TotalText();
  if (total != spinsShown_) {
    spinsShown_ = total;
    table_.spinsLabel->setText(FromUtf8(total));
    table_.spinsLabel->setAccessibleName(TotalName(table_.spinsLabel->text()));
  }
  const std::int8_t atLimit = s.AtSpinLimit() ? 1 : 0;
  if (atLimit != limitShown_) {
    limitShown_ = atLimit;
    QPalette palette = table_.spinsLabel->palette();
    palette.setColor(QPalette::WindowText,
                     atLimit ? kRed : QColor(Qt::black));  // on its fixed white
    table_.spinsLabel->setPalette(palette);
    table_.spinsLabel->setToolTip(atLimit ? QCoreApplication::translate("Table", kSpinLimitTip)
                                          : QString());
    table_.spinsLabel->setAccessibleDescription(TotalDescription(atLimit != 0));
    table_.spinLimitNote->setVisible(atLimit != 0);
  }
}

void TableView::RenderCells(const vornix::Session& s, const Zoom& zoom) {
  const auto& sectorTexts = s.SectorTexts();
  for (std::size_t i = 0; i < table_.pocketTexts.size(); ++i) {
    if (sectorTexts[i] != pocketTextShown_[i]) {
      pocketTextShown_[i] = sectorTexts[i];
      table_.pocketTexts[i]->setText(FromUtf8(sectorTexts[i]));
    }
  }

  // The table layout: the 00 cell and the place of the 0 cell.
  const bool american = s.DoubleZeroCellVisible();
  SetVisibleIfChanged(table_.numberButtons[kDoubleZero], american);
  SetVisibleIfChanged(table_.doubleZeroCell, american);
  const QPoint shift = ZeroCellOffset(s.Layout());
  MoveIfChanged(table_.zeroCell, zoom.Scale(kZeroCell.topLeft() + shift));
  MoveIfChanged(table_.numberButtons[0], zoom.Scale(NumberButtonRect(0).topLeft() + shift));
  MoveIfChanged(table_.zeroLabel, zoom.Scale(NumberLabelRect(0).topLeft() + shift));
}

void TableView::RenderLastSpin(const vornix::Session& s) {
  const int last = LastSpinOf(s.Store());
  if (last == markedButton_) return;
  if (markedButton_ >= 0) {
    NumberButton* button = table_.numberButtons[static_cast<std::size_t>(markedButton_)];
    button->SetMarked(false);
    button->setAccessibleDescription(NumberButtonDescription(markedButton_, false));
  }
  if (last >= 0) {
    NumberButton* button = table_.numberButtons[static_cast<std::size_t>(last)];
    button->SetMarked(true);
    button->setAccessibleDescription(NumberButtonDescription(last, true));
  }
  markedButton_ = last;
}

void TableView::RenderStrip(const vornix::Session& s, bool shown) {
  // The mode captions show only once the window has been shown.
  const DisplayMode mode = s.Mode();
  SetAccessibleMode(table_, mode);
  SetVisibleIfChanged(table_.missCaption, shown && mode == DisplayMode::Miss);
  SetVisibleIfChanged(table_.maxMissCaption, shown && mode == DisplayMode::MaxMiss);
  SetVisibleIfChanged(table_.countCaption, shown && mode == DisplayMode::Count);

  const QString pending = FromUtf8(s.TypedPending());
  if (strip_.typedPending->text() != pending) {
    strip_.typedPending->setText(pending);
    strip_.typedPending->setAccessibleName(PendingName(pending));
  }
  SetVisibleIfChanged(strip_.typedPending, !pending.isEmpty());

  SetVisibleIfChanged(strip_.stop, s.StopVisible());
  // The indicator takes the notice's place.
  if (s.IndicatorVisible()) SetVisibleIfChanged(strip_.notice, false);
  SetVisibleIfChanged(strip_.simulationIndicator, s.IndicatorVisible());
}

bool ShowBetTooltip(QObject* watched, QEvent* event, const vornix::Session& s,
                    HighlightLevel level) {
  const QVariant index = watched->property("betIndex");
  if (!index.isValid()) return false;
  const int bet = index.toInt();
  const StatisticsStore& store = s.Store();
  const std::string text = BetTooltip(bet, store.Counter(bet), store.TotalSpins(), s.Order(),
                                      s.CurrentPocketCount(), level);
  // The words are UTF-8 (the six lines have an en dash).
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                     LocaleFigures(TranslatedUtf8(text)), static_cast<QWidget*>(watched));
  return true;
}

}  // namespace vornix::ui
