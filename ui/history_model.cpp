/*
 * Presents the session's spin history and staging lines as list models that keep no text of their
 * own. Each model remembers the row count and generation its views were last told of, while data
 * reads the session live and answers empty where the two no longer fit. After the session changes,
 * Sync has to be called to announce the difference to the views; it returns whether there was one.
 */
#include "ui/history_model.hpp"

#include <QSize>

#include "history/session.hpp"
#include "ui/error_box.hpp"
#include "ui/table_layout.hpp"

namespace vornix::ui {
namespace {

// Every row is one line of the list's font; with uniform item sizes the view asks once.
const QSize kItemSize(20, kListItemHeight);

}  // namespace

HistoryModel::HistoryModel(const vornix::Session& session, QObject* parent)
    : QAbstractListModel(parent),
      session_(session),
      rows_(session.History().size()),
      generation_(session.History().generation()) {}

int HistoryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_);
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::SizeHintRole) return kItemSize;
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const SpinHistory& history = session_.History();
  // Until Sync() the view knows only the older rows: they sit below the new ones.
  if (history.generation() != generation_ || history.size() < rows_) return {};
  // With 10 rows known and 12 in the history, view row 0 is history row 2, so the old rows keep
  // their text until Sync.
  const std::size_t row = static_cast<std::size_t>(index.row()) + (history.size() - rows_);
  if (row >= history.size()) return {};
  return FromBytes(history.Text(row));
}

bool HistoryModel::Sync() {
  const SpinHistory& history = session_.History();
  // The same generation with no fewer rows counts as growth at the top: going from 10 to 12
  // inserts rows 0 to 1, and the view keeps its selection.
  if (history.generation() == generation_ && history.size() >= rows_) {
    if (history.size() == rows_) return false;
    const auto added = static_cast<int>(history.size() - rows_);
    beginInsertRows(QModelIndex(), 0, added - 1);
    rows_ = history.size();
    endInsertRows();
    return true;
  }
  beginResetModel();
  rows_ = history.size();
  generation_ = history.generation();
  endResetModel();
  return true;
}

StagingModel::StagingModel(const vornix::Session& session, QObject* parent)
    : QAbstractListModel(parent),
      session_(session),
      rows_(session.StagingLines().size()),
      generation_(session.StagingGeneration()) {}

int StagingModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_);
}

QVariant StagingModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::SizeHintRole) return kItemSize;
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto& lines = session_.StagingLines();
  const auto row = static_cast<std::size_t>(index.row());
  // Rows are not shifted here as in the history; after a generation change they stay blank until
  // Sync.
  if (session_.StagingGeneration() != generation_ || row >= lines.size()) return {};
  return FromBytes(lines[row]);
}

bool StagingModel::Sync() {
  // Lines that were merely added also lead to a full reset, unlike in the history.
  if (session_.StagingGeneration() == generation_ && session_.StagingLines().size() == rows_) {
    return false;
  }
  beginResetModel();
  rows_ = session_.StagingLines().size();
  generation_ = session_.StagingGeneration();
  endResetModel();
  return true;
}

}  // namespace vornix::ui
