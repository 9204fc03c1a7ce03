/*
 * A list view for rows of one height, which computes places instead of storing them. The vertical
 * scroll bar's value is the top row, and the row height turns rows into pixels and back; painting,
 * hit testing, scrolling and selection all work from these two numbers. A layout measures the
 * first row and then sets the bar's range, so its cost does not grow with the list. Questions
 * about an index or a point first apply a pending layout, or they would answer from an old height.
 * The scroll bar skips repaints that would change nothing on it.
 */
#include "ui/list_box.hpp"

#include <QAbstractItemDelegate>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vornix::ui {

// layoutNs_ adds up over layouts, so this is the time of all those since the last call, which also
// starts the sum again.
std::int64_t ListBox::TakeLayoutNs() {
  const std::int64_t ns = layoutNs_;
  layoutNs_ = 0;
  return ns;
}

ListScrollBar::Look ListScrollBar::CurrentLook() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  Look look;
  look.handle =
      style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  // The ends are compared apart from the handle: in a long list the handle can cover the same
  // pixels at value 0 and at value 1.
  look.atMinimum = value() == minimum();
  look.atMaximum = value() == maximum();
  look.empty = minimum() == maximum();
  return look;
}

// Only the reaction to a new range is skipped; the range itself is already stored by then. Before
// the first paint drawn_ is empty, and every change goes through.
void ListScrollBar::sliderChange(SliderChange change) {
  if (change == SliderRangeChange && drawn_ && *drawn_ == CurrentLook()) return;
  QScrollBar::sliderChange(change);
}

void ListScrollBar::paintEvent(QPaintEvent* event) {
  drawn_ = CurrentLook();
  QScrollBar::paintEvent(event);
}

ListBox::ListBox(QWidget* parent) : QListView(parent) {
  // A new bar loses the connections the view made to the one it replaces.
  auto* bar = new ListScrollBar(Qt::Vertical, this);
  setVerticalScrollBar(bar);
  connect(bar, &QScrollBar::actionTriggered, this, &ListBox::verticalScrollbarAction);
  connect(bar, &QScrollBar::valueChanged, this, &ListBox::verticalScrollbarValueChanged);
}

int ListBox::Rows() const {
  return model() ? model()->rowCount(rootIndex()) : 0;
}

// Whole rows only: a viewport 110 high with rows of 20 shows 5. At least one, so that a page step
// is never zero.
int ListBox::RowsShown() const {
  return std::max(1, viewport()->height() / RowHeight());
}

int ListBox::TopRow() const {
  return verticalScrollBar()->value();
}

// The rows a viewport rectangle touches, partly covered ones included. With rows of 20 and row 5
// on top the offset is 100, so a rectangle from 10 to 49 gives rows 5 to 7. An empty list gives a
// last row of -1, below the first, which callers take as no rows.
std::pair<int, int> ListBox::RowsIn(const QRect& rect) const {
  const int rows = Rows();
  const int offset = verticalOffset();
  const int first = std::max(0, (rect.top() + offset) / RowHeight());
  const int last = std::min(rows - 1, (rect.bottom() + offset) / RowHeight());
  return {first, last};
}

void ListBox::doItemsLayout() {
  QElapsedTimer cost;
  cost.start();
  // Only the row height is needed; every row has the first one's.
  rowHeight_ = 0;
  if (Rows() > 0) {
    const QModelIndex first = model()->index(0, 0, rootIndex());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    rowHeight_ = itemDelegateForIndex(first)->sizeHint(option, first).height();
  }
  // The call goes past QListView, whose own layout would place the items one by one. The height
  // has to be measured before it, since the bar's range is worked out from it.
  QAbstractItemView::doItemsLayout();  // the scroll bar, then a repaint
  layoutNs_ += cost.nsecsElapsed();
}

void ListBox::updateGeometries() {
  // As QListView scrolls a list of rows one row a step: a page is the rows that fit
  // whole, or all of them and one more when they fit.
  QScrollBar* bar = verticalScrollBar();
  const int rows = Rows();
  if (rows > 0) {
    // With a viewport of 100 and rows of 20, 50 rows give a page of 5 and a range of 0 to 45, so
    // the last position ends on the last row. 3 rows give a page of 4 and a maximum of -1, which
    // the bar raises to 0: nothing to scroll.
    const int page = rows * RowHeight() <= viewport()->height() ? rows + 1 : RowsShown();
    bar->setSingleStep(1);
    bar->setPageStep(page);
    bar->setRange(0, rows - page);
  } else {
    bar->setRange(0, 0);
  }
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();
}

int ListBox::horizontalOffset() const {
  return 0;
}

int ListBox::verticalOffset() const {
  return TopRow() * RowHeight();
}

// Rows out of view get a rectangle too, above or below the viewport; scrollTo tells from it which
// way to go.
QRect ListBox::visualRect(const QModelIndex& index) const {
  // As QListView does: a question about places first applies a layout asked for.
  const_cast<ListBox*>(this)->executeDelayedItemsLayout();
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0) return {};
  return QRect(0, index.row() * RowHeight() - verticalOffset(), viewport()->width(), RowHeight());
}

QModelIndex ListBox::indexAt(const QPoint& point) const {
  const_cast<ListBox*>(this)->executeDelayedItemsLayout();
  // A negative y is refused here because division rounds toward zero: -5 would otherwise land on
  // row 0.
  if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0) return {};
  const int row = (point.y() + verticalOffset()) / RowHeight();
  if (row >= Rows()) return {};
  return model()->index(row, 0, rootIndex());
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const QRect rect = visualRect(index);
  if (!rect.isValid()) return;
  const QRect area = viewport()->rect();
  if (hint == EnsureVisible) {
    if (area.contains(rect)) {
      viewport()->update(rect);
      return;
    }
    // A row out of view is brought in at the nearer edge, so the list moves as little as it can.
    hint = rect.top() < area.top() ? PositionAtTop : PositionAtBottom;
  }
  // The rows that fit whole above and with this one, as many as there are.
  const int row = index.row();
  // For row 12 with 5 rows fitting, the bottom position puts row 8 on top and the centre position
  // row 10. For row 2 fit is 3, which gives row 0 instead of a negative one. The bar itself limits
  // a top row too near the end.
  const int fit = std::min(row + 1, std::max(1, area.height() / RowHeight()));
  int top = row;
  if (hint == PositionAtBottom) top = row - fit + 1;
  if (hint == PositionAtCenter) top = row - fit / 2;
  verticalScrollBar()->setValue(top);
}

// The amounts come from the bar and so count rows, not pixels. A full repaint needs neither, and
// paintEvent draws only the rows in view.
void ListBox::scrollContentsBy(int, int) {
  viewport()->update();
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  executeDelayedItemsLayout();
  const int rows = Rows();
  if (rows == 0) return {};
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return model()->index(0, 0, rootIndex());
  // QListView's steps, in content pixels: a rectangle starts at the current row (a page
  // away, less a row, for the page keys) and moves a row at a time until it meets another
  // row; of those it meets, the one nearest the current row's centre is taken.
  const int r = current.row();
  const int h = RowHeight();
  const int contents = rows * h;
  // Rounded as QRect::center() does, and the same way for each candidate row in nearest.
  const int centre = r * h + (h - 1) / 2;
  int top = r * h;
  int bottom = top + h - 1;
  auto nearest = [&]() -> int {
    const int first = std::max(top, 0) / h;
    const int last = std::min({bottom, contents, rows * h - 1}) / h;
    int best = -1;
    int shortest = INT_MAX;
    for (int row = first; row <= last && row < rows; ++row) {
      if (row == r) continue;
      const int distance = std::abs(row * h + (h - 1) / 2 - centre);
      if (distance < shortest) {
        shortest = distance;
        best = row;
      }
    }
    return best;
  };
  auto at = [&](int row) { return model()->index(row, 0, rootIndex()); };
  switch (action) {
    case MovePageUp:
      // With rows of 20 and a viewport of 100, row 10 starts at 200 and the rectangle at 140; the
      // first step below takes it to 120, which is row 6. Less than a page is moved, so the old
      // row can stay in view.
      top = top - viewport()->height() + 2 * h;
      bottom = top + h - 1;
      // Too near the start, the rectangle is set so that the next step meets row 0.
      if (top < h) {
        top = h;
        bottom = top + h;
      }
      [[fallthrough]];
    case MovePrevious:
    case MoveUp:
      for (;;) {
        const int height = bottom - top + 1;
        top -= height;
        bottom -= height;
        if (bottom <= 0) return current;
        top = std::max(top, 0);
        if (const int row = nearest(); row >= 0) return at(row);
      }
    case MovePageDown:
      top = top + viewport()->height() - 2 * h;
      bottom = top + h - 1;
      // The same at the other end: the next step then meets the last row.
      if (bottom > contents - h) {
        top = contents - 2 * h;
        bottom = contents - h;
      }
      [[fallthrough]];
    case MoveNext:
    case MoveDown:
      for (;;) {
        const int height = bottom - top + 1;
        top += height;
        bottom += height;
        if (top >= contents) return current;
        bottom = std::min(bottom, contents);
        if (const int row = nearest(); row >= 0) return at(row);
      }
    case MoveHome:
      return at(0);
    case MoveEnd:
      return at(rows - 1);
    case MoveLeft:
    case MoveRight:
      break;
  }
  return current;
}

void ListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags flags) {
  executeDelayedItemsLayout();
  if (!selectionModel()) return;
  // A drag up or to the left gives a rectangle of negative size, hence normalized(). Only its
  // vertical extent counts.
  const auto [first, last] = RowsIn(rect.normalized());
  if (first > last) return;
  const QItemSelection selection(model()->index(first, 0, rootIndex()),
                                 model()->index(last, 0, rootIndex()));
  selectionModel()->select(selection, flags);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection& selection) const {
  // Only the rows in view can need drawing.
  const auto [first, last] = RowsIn(viewport()->rect());
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    if (range.parent() != rootIndex()) continue;
    // Clipped to the view: with rows 0 to 999 selected and 5 to 9 showing, the region is one
    // rectangle five rows high.
    const int top = std::max(range.top(), first);
    const int bottom = std::min(range.bottom(), last);
    if (top > bottom) continue;
    region += QRect(0, top * RowHeight() - verticalOffset(), viewport()->width(),
                    (bottom - top + 1) * RowHeight());
  }
  return region;
}

QSize ListBox::viewportSizeHint() const {
  return QAbstractItemView::viewportSizeHint();
}

void ListBox::paintEvent(QPaintEvent* event) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QPainter painter(viewport());
  const QModelIndex current = currentIndex();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const QStyle::State state = option.state;
  const bool enabled = (state & QStyle::State_Enabled) != 0;
  // Taken from the pointer's place at the time of painting, so a row that scrolls under a still
  // pointer is drawn as hovered.
  const QModelIndex hover =
      viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
  const auto [first, last] = RowsIn(event->rect());
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model()->index(row, 0, rootIndex());
    option.rect = visualRect(index);
    // One option serves all rows, so each starts again from the view's own state, or the last
    // row's selection and focus would carry over.
    option.state = state;
    if (selectionModel() && selectionModel()->isSelected(index)) {
      option.state |= QStyle::State_Selected;
    }
    if (enabled) {
      if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
      } else {
        // Set back for the same reason, after a disabled row has changed the palette.
        option.palette.setCurrentColorGroup(QPalette::Normal);
      }
    }
    if (focus && current == index) option.state |= QStyle::State_HasFocus;
    option.state.setFlag(QStyle::State_MouseOver, index == hover);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

}  // namespace vornix::ui
