#include "ui/list_model.hpp"

#include <QSize>

#include "history/session.hpp"
#include "ui/error_box.hpp"
#include "ui/table_layout.hpp"

namespace vornix::ui {
namespace {

// Every row is one line of the list's font; with uniform item sizes the view asks once.
const QSize kItemSize(20, kListItemHeight);

}  // namespace

ListModel::ListModel(ListSource source, QObject* parent)
    : QAbstractListModel(parent),
      source_(std::move(source)),
      rows_(source_.size()),
      generation_(source_.generation()) {}

int ListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_);
}

QModelIndex ListModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column != 0 || parent.isValid() || static_cast<std::size_t>(row) >= rows_) {
    return {};
  }
  return createIndex(row, column);
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::SizeHintRole) return kItemSize;
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const std::size_t size = source_.size();
  // Until Sync() the view knows only the rows it was told about; items added since sit
  // at the growing end, and after any other change its rows are gone.
  if (source_.generation() != generation_ || size < rows_) return {};
  std::size_t row = static_cast<std::size_t>(index.row());
  if (row >= rows_) return {};
  if (source_.growsAtTop) row += size - rows_;
  return source_.text(row);
}

bool ListModel::Sync() {
  const std::size_t size = source_.size();
  if (source_.generation() == generation_ && size >= rows_) {
    if (size == rows_) return false;
    const auto added = static_cast<int>(size - rows_);
    const int first = source_.growsAtTop ? 0 : static_cast<int>(rows_);
    beginInsertRows(QModelIndex(), first, first + added - 1);
    rows_ = size;
    endInsertRows();
    return true;
  }
  beginResetModel();
  rows_ = size;
  generation_ = source_.generation();
  endResetModel();
  return true;
}

ListSource HistoryListSource(const vornix::Session& session) {
  const vornix::Session* s = &session;
  return {[s] { return s->History().size(); }, [s] { return s->History().generation(); },
          [s](std::size_t row) { return FromBytes(s->History().Text(row)); }, true};
}

ListSource StagingListSource(const vornix::Session& session) {
  const vornix::Session* s = &session;
  return {[s] { return s->Staging().size(); }, [s] { return s->Staging().generation(); },
          [s](std::size_t row) { return FromBytes(s->Staging()[row]); }, false};
}

}  // namespace vornix::ui
