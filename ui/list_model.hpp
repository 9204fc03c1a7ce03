#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <functional>

namespace vornix {
class Session;
}

namespace vornix::ui {

// What a ListModel shows: a list that the record's notices keep it in step with.
struct ListSource {
  std::function<std::size_t()> size;
  std::function<QString(std::size_t row)> text;  // row 0 is the top row
  bool growsAtTop = false;                       // new items show above the old ones
  // A row's text colour (Qt::ForegroundRole); none keeps the list's own.
  std::function<QVariant(std::size_t row)> ink;
};

// A list box's model over the session, told of each change as it happens: items added
// at the growing end are rows inserted there, so a new item costs the view one small
// insert however long the list is, and anything else (a Clear all, a new file) is a
// reset. Between changes it always shows the list as it is.
class ListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit ListModel(ListSource source, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // Without the two virtual calls of the base's check: a list view asks for every row's
  // index each time it lays its rows out.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Items were added at the growing end (none, when the change listed nothing).
  void Added();
  // The list may have changed in any way.
  void Replaced();
  // The height of every row, which follows the window's zoom.
  void SetItemHeight(int height);

 private:
  ListSource source_;
  std::size_t rows_ = 0;  // as the view was told
  // Every row is one line of the list's font; with uniform item sizes the view asks once.
  QSize itemSize_;
};

class RecordNotifier;

// The history list's model follows the record: a new spin is a row inserted (when it
// was listed), any other change a reset.
void FollowRecord(ListModel* history, RecordNotifier* record);

// ListBox1: the spin history, newest first.
ListSource HistoryListSource(const vornix::Session& session);
// ListBox2: the lines of the history file opened last, in file order.
ListSource StagingListSource(const vornix::Session& session);

}  // namespace vornix::ui
