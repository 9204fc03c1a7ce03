#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

class QAbstractItemModel;

namespace vornix::ui {

// Roles beyond the shown text: a number to sort by, and the value as an export writes it.
inline constexpr int kSortRole = Qt::UserRole;
inline constexpr int kCsvRole = Qt::UserRole + 1;

// One cell of a figure table: what the view shows, what sorting compares, and what a
// CSV file holds (full precision, empty where the figure is undefined).
struct FigureCell {
  QString text;
  double sort = 0.0;
  QString csv;
};

// A read-only table of figures, refilled whole at every update. Refilling with the same
// shape keeps the view's selection and scroll place and only repaints.
class FigureTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  // `headers` are the captions; `csvHeaders` the column names of an export. Columns of
  // words (`textColumns`) sit to the left, the figures to the right.
  FigureTableModel(QStringList headers, QStringList csvHeaders, QList<int> textColumns,
                   QObject* parent = nullptr);

  void SetRows(std::vector<std::vector<FigureCell>> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const QStringList& CsvHeaders() const { return csvHeaders_; }

 private:
  QStringList headers_;
  QStringList csvHeaders_;
  QList<int> textColumns_;
  std::vector<std::vector<FigureCell>> rows_;
};

// The rows of `model` in the order it presents them (a sorting proxy's order), under a
// header line of `headers`, written by the program's one CSV writer (files/csv.hpp).
QString TableCsv(const QAbstractItemModel& model, const QStringList& headers);

}  // namespace vornix::ui
