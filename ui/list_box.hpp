#pragma once

#include <QListView>
#include <QScrollBar>
#include <cstdint>
#include <optional>
#include <utility>

namespace vornix::ui {

// A list view of one-line rows of one height, laid out by arithmetic: row r sits r row
// heights below the top, so nothing is laid out ahead and a paint, a click or a key
// looks only at the rows it touches. A QListView lays every row out again whenever one
// is added, which with a long history is a good part of each frame. It looks and acts
// as a QListView in list mode with uniform item sizes and per-row scrolling.
class ListBox : public QListView {
 public:
  explicit ListBox(QWidget* parent = nullptr);
  // What layouts have cost since the last call.
  std::int64_t TakeLayoutNs();
  // Lays the rows out now if a change asked for it, rather than in an event of its own
  // after the window has painted, which would paint the list a second time.
  void LayOutNow() { executeDelayedItemsLayout(); }

  QRect visualRect(const QModelIndex& index) const override;
  QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void doItemsLayout() override;
  void updateGeometries() override;
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  QSize viewportSizeHint() const override;

 private:
  int Rows() const;
  int RowHeight() const { return rowHeight_ > 0 ? rowHeight_ : 1; }
  int RowsShown() const;  // whole rows that fit the viewport
  int TopRow() const;
  // The rows a viewport rectangle touches, clamped to the list.
  std::pair<int, int> RowsIn(const QRect& rect) const;

  std::int64_t layoutNs_ = 0;
  int rowHeight_ = 0;
};

// The list box's scroll bar. A list that grows by a few rows a frame changes the bar's
// range every frame, and a bar repaints at every change; this one repaints only when
// what it draws moves: the handle, or an end reached or left.
class ListScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Look {
    QRect handle;
    bool atMinimum = false;
    bool atMaximum = false;
    bool empty = false;
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const;
  std::optional<Look> drawn_;
};

}  // namespace vornix::ui
