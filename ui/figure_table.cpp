/*
 * Keeps a table of prepared cells for views and writes a model's rows out as CSV text. SetRows
 * replaces the cells and tells the views how much changed; data then hands out one of a cell's
 * three values by the role asked for. TableCsv goes through the model interface alone, so a
 * proxy's order and filtering carry over to the export.
 */
#include "ui/figure_table.hpp"

#include <QByteArray>
#include <string>
#include <string_view>
#include <utility>

#include "files/csv.hpp"

namespace vornix::ui {

FigureTableModel::FigureTableModel(QStringList headers, QStringList csvHeaders,
                                   QList<int> textColumns, QObject* parent)
    : QAbstractTableModel(parent),
      headers_(std::move(headers)),
      csvHeaders_(std::move(csvHeaders)),
      textColumns_(std::move(textColumns)) {}

void FigureTableModel::SetRows(std::vector<std::vector<FigureCell>> rows) {
  // Only a changed row count needs a reset, which makes a view drop its selection; the column
  // count comes from headers_ and stays fixed.
  if (rows.size() != rows_.size()) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    return;
  }
  // With no rows, the last index below would be built from row -1 and be invalid.
  if (rows_.empty()) return;
  rows_ = std::move(rows);
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int FigureTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto& row = rows_[static_cast<std::size_t>(index.row())];
  // A row may hold fewer cells than there are headers; the missing ones read as empty.
  if (static_cast<std::size_t>(index.column()) >= row.size()) return {};
  const FigureCell& cell = row[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      return cell.text;
    case kSortRole:
      return cell.sort;
    case kCsvRole:
      return cell.csv;
    case Qt::TextAlignmentRole:
      return textColumns_.contains(index.column()) ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section < 0 || section >= headers_.size()) return {};
  return headers_[section];
}

QString TableCsv(const QAbstractItemModel& model, const QStringList& headers) {
  std::string out;
  std::vector<QByteArray> texts;
  std::vector<std::string_view> fields;
  // The views in fields point into the byte arrays in texts, so texts is cleared only after the
  // record is written.
  const auto append = [&out, &texts, &fields] {
    fields.clear();
    for (const QByteArray& text : texts) {
      fields.emplace_back(text.constData(), static_cast<std::size_t>(text.size()));
    }
    AppendCsvRecord(out, fields);
    texts.clear();
  };
  for (const QString& header : headers) texts.push_back(header.toUtf8());
  append();
  for (int r = 0; r < model.rowCount(); ++r) {
    for (int c = 0; c < model.columnCount(); ++c) {
      texts.push_back(model.index(r, c).data(kCsvRole).toString().toUtf8());
    }
    append();
  }
  return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace vornix::ui
