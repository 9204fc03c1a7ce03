#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace vornix {
class Session;
}

namespace vornix::ui {

// What a ListModel shows: a list that grows only at one end, with a generation that
// changes whenever it does anything else (see vornix::GenerationList).
struct ListSource {
  std::function<std::size_t()> size;
  std::function<std::uint64_t()> generation;
  std::function<QString(std::size_t row)> text;  // row 0 is the top row
  bool growsAtTop = false;                       // new items show above the old ones
  // A row's text colour (Qt::ForegroundRole); none keeps the list's own.
  std::function<QVariant(std::size_t row)> ink;
};

// A list box's model over the session. It keeps the row count its view has been told
// about; Sync() reports the items added since as rows inserted at the growing end, so a
// new item costs the view one small insert however long the list is, and anything else
// (a Clear all, a new file) is a reset.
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

  // Tells the view what changed; whether anything did.
  bool Sync();
  // The height of every row, which follows the window's zoom.
  void SetItemHeight(int height);

 private:
  ListSource source_;
  std::size_t rows_ = 0;
  std::uint64_t generation_ = 0;
  // Every row is one line of the list's font; with uniform item sizes the view asks once.
  QSize itemSize_;
};

// ListBox1: the spin history, newest first.
ListSource HistoryListSource(const vornix::Session& session);
// ListBox2: the lines of the history file opened last, in file order.
ListSource StagingListSource(const vornix::Session& session);

}  // namespace vornix::ui
