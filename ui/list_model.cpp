/*
 * Turns a live list, reached through the callbacks of a ListSource, into rows for a Qt view. Row
 * counts and indexes come from rows_, the count last announced, while data() reads text and colour
 * straight from the source. The two may differ until Added() or Replaced() announces the change
 * and sets rows_ to the source's size. FollowRecord() makes those calls for the history list; the
 * source builders at the end bind the callbacks to a session, by pointer, so the session must
 * outlive them.
 */
#include "ui/list_model.hpp"

#include <QBrush>

#include "table/session.hpp"
#include "ui/qt_text.hpp"
#include "ui/record_notifier.hpp"
#include "ui/table_layout.hpp"

namespace vornix::ui {

ListModel::ListModel(ListSource source, QObject* parent)
    : QAbstractListModel(parent),
      source_(std::move(source)),
      rows_(source_.size()),
      itemSize_(20, kListItemHeight) {}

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
  if (role == Qt::SizeHintRole) return itemSize_;
  const bool inkAsked = role == Qt::ForegroundRole && source_.ink;
  if ((role != Qt::DisplayRole && !inkAsked) || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  // An index valid against rows_ can lie past the end of a source that has shrunk but not been
  // announced yet.
  if (row >= source_.size()) return {};
  return inkAsked ? source_.ink(row) : QVariant(source_.text(row));
}

void ListModel::SetItemHeight(int height) {
  if (height == itemSize_.height()) return;
  itemSize_.setHeight(height);
  // A view with uniform item sizes asks for the size again only after a layout change.
  emit layoutAboutToBeChanged();
  emit layoutChanged();
}

void ListModel::Added() {
  const std::size_t size = source_.size();
  // Fewer items than announced cannot be described as an insert, so the views start over.
  if (size < rows_) {
    Replaced();
    return;
  }
  // With nothing added, the range below would end before it begins.
  if (size == rows_) return;
  const auto added = static_cast<int>(size - rows_);
  const int first = source_.growsAtTop ? 0 : static_cast<int>(rows_);
  // From 5 rows to 8, the new rows are 0 to 2 when growing at the top, else 5 to 7.
  beginInsertRows(QModelIndex(), first, first + added - 1);
  rows_ = size;
  endInsertRows();
}

void ListModel::Replaced() {
  beginResetModel();
  rows_ = source_.size();
  endResetModel();
}

void FollowRecord(ListModel* history, RecordNotifier* record) {
  QObject::connect(record, &RecordNotifier::changed, history,
                   [history](const vornix::RecordNotice& notice) {
                     if (notice.everything) {
                       history->Replaced();
                     } else {
                       history->Added();
                     }
                   });
}

ListSource HistoryListSource(const vornix::Session& session) {
  const vornix::Session* s = &session;
  return {[s] { return s->Scored().History().size(); },
          [s](std::size_t row) { return FromUtf8(s->Scored().History().Text(row)); }, true,
          [s](std::size_t row) -> QVariant {
            // Red and green as on the table; the black numbers keep the list's own text
            // colour, which stays readable whatever the desktop's theme.
            const SpinValue spin = s->Scored().History().At(row);
            if (spin == 0 || spin == kDoubleZero) return QBrush(kGreen);
            if (IsRedNumber(spin)) return QBrush(kRed);
            return {};
          }};
}

ListSource StagingListSource(const vornix::Session& session) {
  const vornix::Session* s = &session;
  return {[s] { return s->Staging().size(); },
          [s](std::size_t row) { return FromFileBytes(s->Staging()[row].Text()); },
          false,
          {}};
}

}  // namespace vornix::ui
