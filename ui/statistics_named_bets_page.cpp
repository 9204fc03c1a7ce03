/*
 * Builds and refreshes the sortable table of named bets and wheel neighbours with their miss and
 * count figures. Rows go from RenderNamedBets into a table model, and a sorting proxy stands
 * between that model and the view. The user's choice of column therefore reorders only the proxy,
 * and refilling the model does not undo it. The CSV export reads the proxy too, so a file has its
 * rows in the order shown.
 */
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/figure_text.hpp"
#include "analysis/number_bets.hpp"
#include "ui/figure_table.hpp"
#include "ui/language.hpp"
#include "ui/statistics_parts.hpp"
#include "ui/statistics_window.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

using namespace statistics;

void StatisticsWindow::BuildNamedBetsPage() {
  auto* page = new QWidget(pages_);
  page->setObjectName("NamedBetsPage");
  auto* layout = new QVBoxLayout(page);
  namedBets_ =
      new FigureTableModel({tr("Bet"), tr("Numbers"), "p", tr("Miss"), tr("Max. Miss"), tr("Count"),
                            tr("Expected"), tr("Chance of miss"), tr("Chance of max. miss")},
                           {"bet", "numbers", "p", "miss", "max_miss", "count", "expected",
                            "chance_of_miss", "chance_of_max_miss"},
                           {0, 1}, this);
  namedSorted_ = new QSortFilterProxyModel(this);
  namedSorted_->setSourceModel(namedBets_);
  // Sorting goes by each cell's number, not its text, since as text 10% would come before 9%.
  namedSorted_->setSortRole(kSortRole);
  // Rows are sorted again when the model's data change, so a chosen order holds through live
  // updates.
  namedSorted_->setDynamicSortFilter(true);
  namedView_ = NewTableView(namedSorted_, "NamedBetsTable", page, false);
  namedView_->setSortingEnabled(true);
  // Until a column is chosen the rows keep their own order: named sets, then wheel order.
  namedView_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  layout->addWidget(namedView_, 1);
  pages_->addTab(page, tr("&Named bets"));
}

void StatisticsWindow::RenderNamedBets() {
  std::vector<NumberBet> bets = ClassicNamedBets();
  std::vector<NumberBet> neighbours = NeighbourBets(order_, pocketCount_);
  bets.insert(bets.end(), std::make_move_iterator(neighbours.begin()),
              std::make_move_iterator(neighbours.end()));
  // The loop below pairs figures[i] with bets[i], so the list must be complete and in its final
  // order before this call.
  const std::vector<BetFigures> figures =
      FiguresOver(bets, std::span<const SpinValue>(spins_), order_, pocketCount_);

  std::vector<std::vector<FigureCell>> rows;
  rows.reserve(bets.size());
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetFigures& f = figures[i];
    // The Numbers column shows this listing but sorts by how many numbers the bet covers.
    const QString listing = Text(ListingText(bets[i])).trimmed();
    // The rows' own order sorts the name column, so named sets stay first.
    rows.push_back({WordsCell(Text(bets[i].name), static_cast<double>(i)),
                    TextCell(listing, static_cast<double>(bets[i].members.count())),
                    {LocaleFigures(Text(PercentText(f.p))), f.p, Exact(f.p)},
                    IntCell(f.counter.Miss),
                    IntCell(f.counter.MaxMiss),
                    IntCell(f.counter.Count),
                    DecimalCell(f.expected.expected),
                    ChanceCell(f.chanceOfMiss),
                    ChanceCell(f.chanceOfMaxMiss)});
  }
  namedBets_->SetRows(std::move(rows));
}

}  // namespace vornix::ui
