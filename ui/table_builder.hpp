#pragma once

#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "ui/table_layout.hpp"
#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

class QAbstractItemModel;
class QAction;
class QFrame;
class QLabel;
class QMainWindow;

// The main window's controls, built from the tables of ui/table_layout at their
// designed places and in their stacking order. Nothing here knows the session: the
// window wires the controls to its commands and renders the session into them.
namespace vornix::ui {

// The green cloth the table is drawn on. Painted rather than set as a palette colour so
// that the children do not inherit it.
class TableSurface : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A number button. It takes the focus from Tab only, never from a click, so a click
// leaves the focus where it was; Space presses it only while it holds a focus that
// came from Tab or Backtab, and that focus shows as a dotted frame.
//
// The button of the last recorded spin carries a mark: a gold band along its edge,
// drawn over the button so that nothing around it moves or changes size.
class NumberButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  bool FocusedByTab() const { return focusedByTab_; }

  bool Marked() const { return marked_; }
  void SetMarked(bool marked);
  // The band's width in pixels; it grows with the window's zoom.
  void SetMarkWidth(int width);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool focusedByTab_ = false;
  bool marked_ = false;
  int markWidth_ = kLastSpinMarkWidth;
};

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

struct TableWidgets {
  std::array<QLabel*, kBetCount> labels{};  // in catalogue order
  QLabel* ln0 = nullptr;                    // the 0 cell's label, one of `labels`
  std::array<NumberButton*, kSpinValueCount> numberButtons{};
  std::array<QLabel*, kSectorCount> pocketTexts{};
  QFrame* shape13 = nullptr;  // the 00 cell
  QFrame* shape14 = nullptr;  // the 0 cell
  QLabel* lbr = nullptr;
  QLabel* limitNote = nullptr;  // shown at the spin limit
  QLabel* textMiss = nullptr;
  QLabel* textMax = nullptr;
  QLabel* textCount = nullptr;
};
// The boxes, the bet labels, captions, number buttons and the sector strip.
TableWidgets BuildTable(QWidget* client);

struct CommandStrip {
  QPushButton* btnClear = nullptr;
  QPushButton* btnRun = nullptr;
  QPushButton* btnStop = nullptr;
  QPushButton* btnExit = nullptr;
  QLabel* staticText1 = nullptr;   // "Simulation mode"
  QLabel* typedPending = nullptr;  // the typed digit that waits for its second, above LBr
  QLabel* notice = nullptr;        // a short note such as "Restored 1234 spins"
};
CommandStrip BuildCommandStrip(QWidget* client);

struct Lists {
  ListBox* listBox1 = nullptr;  // the history
  ListBox* listBox2 = nullptr;  // the lines of the file being opened, beneath it
};
Lists BuildLists(QWidget* client, QAbstractItemModel* history, QAbstractItemModel* staging);

struct Menus {
  QAction* new1 = nullptr;
  QAction* open1 = nullptr;
  QAction* save1 = nullptr;
  QAction* delete1 = nullptr;
  QAction* exit1 = nullptr;
  QAction* undo1 = nullptr;
  QAction* redo1 = nullptr;
  QAction* removeSpin1 = nullptr;
  QAction* correctSpin1 = nullptr;
  std::array<QAction*, 5> view{};     // F2..F6, in the order of kViewFamilies
  QAction* statistics = nullptr;      // Statistics1: the statistics window (Ctrl+T)
  std::array<QAction*, 3> counter{};  // F7..F9: Miss, Max. Miss, Count
  QAction* wheel = nullptr;           // Roulettewhell1
  QAction* delay = nullptr;           // Delay1
  QAction* zoomIn = nullptr;          // ZoomIn1, Ctrl++ (and Ctrl+=)
  QAction* zoomOut = nullptr;         // ZoomOut1, Ctrl+-
  QAction* actualSize = nullptr;      // ActualSize1, Ctrl+0
  QAction* restoreRecord = nullptr;   // RestoreRecord1, checkable
  // Options > Highlight unusual misses: Off, 5%, 1%, 0.1%, in the order of
  // kHighlightLevels, one of them checked.
  std::array<QAction*, 4> highlight{};
  QAction* contents = nullptr;
  QAction* about = nullptr;
};
Menus BuildMenus(QMainWindow* window);

// The display modes in the order of Menus::counter.
inline constexpr std::array<DisplayMode, 3> kCounterModes = {
    DisplayMode::Miss, DisplayMode::MaxMiss, DisplayMode::Count};

}  // namespace vornix::ui
