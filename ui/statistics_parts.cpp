#include "ui/statistics_parts.hpp"

#include <QAbstractItemModel>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QTableView>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "analysis/figure_text.hpp"
#include "ui/language.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui::statistics {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Full precision for files: what the window rounds for the eye, an export keeps.
QString Exact(double value) {
  return QString::number(value, 'g', 12);
}

FigureCell TextCell(const QString& text, double sort) {
  return {text, sort, text};
}
// Words of the analysis: in the window's language on the screen, in English in a file.
FigureCell WordsCell(const QString& english, double sort) {
  return {LocaleFigures(TranslatedText(english)), sort, english};
}
FigureCell IntCell(long long value) {
  const QString text = QString::number(value);
  return {text, static_cast<double>(value), text};
}
FigureCell DecimalCell(double value, int decimals) {
  return {LocaleFigures(Text(DecimalText(value, decimals))), value, Exact(value)};
}
// An undefined chance sorts before every defined one and is empty in a file.
FigureCell ChanceCell(std::optional<double> chance) {
  if (!chance) return {QStringLiteral("\u2014"), -1.0, QString()};
  return {LocaleFigures(Text(PercentText(*chance))), *chance, Exact(*chance)};
}

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

QChartView* NewChartView(QChart* chart, const char* name, QWidget* parent) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing, false);
  view->setMinimumSize(480, 280);
  return view;
}

// The last column stretches to the table's edge when it holds words; a column of figures
// keeps its width, so that its numbers stay beside the others.
QTableView* NewTableView(QAbstractItemModel* model, const char* name, QWidget* parent,
                         bool stretchLast) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(model);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(stretchLast);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->setWordWrap(false);
  // Columns fit their contents whenever the rows are refilled with a new shape (a wheel
  // of another size, the first figures); a live update keeps the widths the user set.
  QObject::connect(model, &QAbstractItemModel::modelReset, view,
                   [view] { view->resizeColumnsToContents(); });
  return view;
}

// Values at category i drawn as a flat step from i - 0.5 to i + 0.5, so a line that is
// the same for every pocket reads as one line and a custom wheel's steps stay visible.
QList<QPointF> Steps(const std::vector<double>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(2 * values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double x = static_cast<double>(i);
    points.append(QPointF(x - 0.5, values[i]));
    points.append(QPointF(x + 0.5, values[i]));
  }
  return points;
}

void SetBars(QBarSet* set, const std::vector<double>& values) {
  if (set->count() == static_cast<qsizetype>(values.size())) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto at = static_cast<qsizetype>(i);
      if (set->at(at) != values[i]) set->replace(at, values[i]);
    }
    return;
  }
  set->remove(0, set->count());
  QList<qreal> list(values.begin(), values.end());
  set->append(list);
}

// A count axis from 0 with a little room above the highest bar or band, its ticks at a
// round step (1, 2 or 5 times a power of ten) and its top at a multiple of it. Growing
// counts move the top only when they pass the next multiple, every fifth or so of the
// range: each move lays the chart out again (its labels, the plot area, every bar), which
// cost more than the rest of a page's update together when the top followed every count.
void SetCountAxis(QValueAxis* axis, double highest) {
  const double wanted = std::max(5.0, highest * 1.1);
  double step = 1;
  for (double scale = 1; step * 5 < wanted; scale *= 10) {
    for (const double nice : {1.0, 2.0, 5.0, 10.0}) {
      step = nice * scale;
      if (step * 5 >= wanted) break;
    }
  }
  const double top = step * std::ceil(wanted / step);
  if (axis->tickInterval() != step) axis->setTickInterval(step);
  if (axis->min() != 0 || axis->max() != top) axis->setRange(0, top);
}

void PrepareCountAxis(QValueAxis* axis) {
  axis->setLabelFormat("%d");
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  SetCountAxis(axis, 0);
}

FigureCell PValueCell(std::optional<double> p) {
  if (!p) return NoneCell();
  return {LocaleFigures(Text(PValueText(*p))), *p, Exact(*p)};
}

FigureCell NoneCell() {
  return {QStringLiteral("\u2014"), -1.0, QString()};
}

}  // namespace vornix::ui::statistics
