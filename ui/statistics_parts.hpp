#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "ui/figure_table.hpp"

class QAbstractItemModel;
class QTableView;
class QWidget;

QT_BEGIN_NAMESPACE
class QBarSet;
class QChart;
class QChartView;
class QValueAxis;
QT_END_NAMESPACE

// What the pages of the statistics window share: the colours of their charts, the cells
// of their tables and the charts' axes.
namespace vornix::ui::statistics {

inline const QColor kBarColor(70, 110, 170);
inline const QColor kOutsideBandColor(200, 30, 30);
inline const QColor kExpectedColor(20, 20, 20);
inline const QColor kBandColor(60, 160, 60, 60);
inline const QColor kIntervalColor(150, 80, 20);

QString Text(const std::string& utf8);
// Full precision for files: what the window rounds for the eye, an export keeps.
QString Exact(double value);

FigureCell TextCell(const QString& text, double sort = 0.0);
// Words of the analysis: in the window's language on the screen, in English in a file.
FigureCell WordsCell(const QString& english, double sort = 0.0);
FigureCell IntCell(long long value);
FigureCell DecimalCell(double value, int decimals = 1);
// An undefined chance sorts before every defined one and is empty in a file.
FigureCell ChanceCell(std::optional<double> chance);
// A p-value as the bias test writes it; a dash, sorting first and empty in a file, when
// there is none.
FigureCell PValueCell(std::optional<double> p);
// A dash for a figure that is not defined.
FigureCell NoneCell();

QChart* NewChart(const QString& title);
QChartView* NewChartView(QChart* chart, const char* name, QWidget* parent);
// The last column stretches to the table's edge when it holds words; a column of figures
// keeps its width, so that its numbers stay beside the others.
QTableView* NewTableView(QAbstractItemModel* model, const char* name, QWidget* parent,
                         bool stretchLast);
// Values at category i drawn as a flat step from i - 0.5 to i + 0.5, so a line that is
// the same for every pocket reads as one line and a custom wheel's steps stay visible.
QList<QPointF> Steps(const std::vector<double>& values);
void SetBars(QBarSet* set, const std::vector<double>& values);
// A count axis from 0 with a little room above the highest bar or band.
void SetCountAxis(QValueAxis* axis, double highest);
void PrepareCountAxis(QValueAxis* axis);

}  // namespace vornix::ui::statistics
