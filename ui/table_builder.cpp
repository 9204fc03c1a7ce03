#include "ui/table_builder.hpp"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ui/qt_text.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "ui/zoom.hpp"

// The button pictures live in the window library; a static library's resources must be
// registered by hand, and only from the global namespace.
static void InitWindowImages() {
  Q_INIT_RESOURCE(window_images);
}

namespace vornix::ui {

void TableSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGreen);
}

void NumberButton::focusInEvent(QFocusEvent* event) {
  focusedByTab_ =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  QPushButton::focusInEvent(event);
}

void NumberButton::focusOutEvent(QFocusEvent* event) {
  focusedByTab_ = false;
  QPushButton::focusOutEvent(event);
}

void NumberButton::keyPressEvent(QKeyEvent* event) {
  // The focus that the window hands out when it opens is not a choice of the user's.
  if (event->key() == Qt::Key_Space && !focusedByTab_) {
    event->ignore();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void NumberButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !focusedByTab_) {
    event->ignore();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

void NumberButton::SetMarked(bool marked) {
  if (marked == marked_) return;
  marked_ = marked;
  update();
}

void NumberButton::SetMarkWidth(int width) {
  if (width == markWidth_) return;
  markWidth_ = width;
  update();
}

void NumberButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  const bool focusShown = focusedByTab_ && hasFocus();
  if (!focusShown && !marked_) return;
  QPainter painter(this);
  if (marked_) {
    // Four filled bands rather than a pen: a wide pen straddles the edge, and half of it
    // would fall outside the button.
    const QRect r = rect();
    const int w = markWidth_;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), kLastSpinMark);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), kLastSpinMark);
    painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), kLastSpinMark);
    painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), kLastSpinMark);
  }
  if (focusShown) {
    // Drawn here rather than left to the style: some styles show no focus on a button.
    // It lies just inside the mark's band, which grows with the zoom.
    const int inset = markWidth_ + 1;
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
}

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
  look.atMinimum = value() == minimum();
  look.atMaximum = value() == maximum();
  look.empty = minimum() == maximum();
  return look;
}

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

int ListBox::RowsShown() const {
  return std::max(1, viewport()->height() / RowHeight());
}

int ListBox::TopRow() const {
  return verticalScrollBar()->value();
}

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
  QAbstractItemView::doItemsLayout();  // the scroll bar, then a repaint
  layoutNs_ += cost.nsecsElapsed();
}

void ListBox::updateGeometries() {
  // As QListView scrolls a list of rows one row a step: a page is the rows that fit
  // whole, or all of them and one more when they fit.
  QScrollBar* bar = verticalScrollBar();
  const int rows = Rows();
  if (rows > 0) {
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

QRect ListBox::visualRect(const QModelIndex& index) const {
  // As QListView does: a question about places first applies a layout asked for.
  const_cast<ListBox*>(this)->executeDelayedItemsLayout();
  if (!index.isValid() || index.parent() != rootIndex() || index.column() != 0) return {};
  return QRect(0, index.row() * RowHeight() - verticalOffset(), viewport()->width(), RowHeight());
}

QModelIndex ListBox::indexAt(const QPoint& point) const {
  const_cast<ListBox*>(this)->executeDelayedItemsLayout();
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
    hint = rect.top() < area.top() ? PositionAtTop : PositionAtBottom;
  }
  // The rows that fit whole above and with this one, as many as there are.
  const int row = index.row();
  const int fit = std::min(row + 1, std::max(1, area.height() / RowHeight()));
  int top = row;
  if (hint == PositionAtBottom) top = row - fit + 1;
  if (hint == PositionAtCenter) top = row - fit / 2;
  verticalScrollBar()->setValue(top);
}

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
      top = top - viewport()->height() + 2 * h;
      bottom = top + h - 1;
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
  const QModelIndex hover =
      viewport()->underMouse() ? indexAt(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex();
  const auto [first, last] = RowsIn(event->rect());
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model()->index(row, 0, rootIndex());
    option.rect = visualRect(index);
    option.state = state;
    if (selectionModel() && selectionModel()->isSelected(index)) {
      option.state |= QStyle::State_Selected;
    }
    if (enabled) {
      if ((model()->flags(index) & Qt::ItemIsEnabled) == 0) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
      } else {
        option.palette.setCurrentColorGroup(QPalette::Normal);
      }
    }
    if (focus && current == index) option.state |= QStyle::State_HasFocus;
    option.state.setFlag(QStyle::State_MouseOver, index == hover);
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

namespace {

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// An opaque label: its rectangle filled with its own colour.
QLabel* FilledLabel(QWidget* parent, const char* name, const QRect& rect, const QColor& fill) {
  auto* label = new TableLabel(parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setAutoFillBackground(true);
  SetRole(label, QPalette::Window, fill);
  return label;
}

// A caption on the window surface, sized to its text within `room` pixels (none: 0).
QLabel* Caption(QWidget* parent, const char* name, const QString& text, QPoint place,
                const QFont& font, const QColor& color, int room = 0) {
  auto* label = new TableLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  if (room > 0) label->SetWidthLimit(static_cast<qreal>(room) / font.pixelSize());
  SetRole(label, QPalette::WindowText, color);
  label->adjustSize();
  label->move(place);
  ZoomPlacer::SetSizedToText(label, true);
  return label;
}

// A white box with a one-pixel black border.
QFrame* OutlineBox(QWidget* parent, const char* name, const QRect& rect) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setGeometry(rect);
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  box->setLineWidth(1);
  box->setAutoFillBackground(true);
  SetRole(box, QPalette::Window, kNoneFill);
  SetRole(box, QPalette::WindowText, Qt::black);
  return box;
}

QIcon ButtonPicture(const char* image) {
  QIcon icon;
  const QString base = QStringLiteral(":/window/images/button_%1").arg(QLatin1String(image));
  icon.addFile(base + ".xpm", QSize(18, 18), QIcon::Normal);
  icon.addFile(base + "_disabled.xpm", QSize(18, 18), QIcon::Disabled);
  return icon;
}

QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption, int left,
                           const char* image) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(left, 4, 75, 25);
  button->setFont(TableFont(kWindowFontPx));
  button->setIcon(ButtonPicture(image));
  button->setIconSize(QSize(18, 18));
  button->setAutoDefault(false);
  // Like the number buttons: a click leaves the focus where it was, so Space (which also
  // commits a typed digit) never repeats the last command clicked.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QColor CaptionColor(CaptionInk ink) {
  return ink == CaptionInk::Red ? kRed : QColor(Qt::black);
}

}  // namespace

TableWidgets BuildTable(QWidget* client) {
  InitWindowImages();
  TableWidgets w;
  // Creation order is stacking order: boxes under the labels, the labels under the
  // buttons and static texts.
  for (const OutsideBox& box : kOutsideBoxes) OutlineBox(client, box.shape, box.rect);
  w.shape13 = OutlineBox(client, "Shape13", kDoubleZeroCell);
  w.shape14 = OutlineBox(client, "Shape14", kZeroCell);

  const QFont windowFont = TableFont(kWindowFontPx);
  const QFont outsideFont = TableFont(kOutsideLabelPx, true);
  const auto& bets = BetCatalogue();
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetLabelLook look = BetLabelLookOf(bets[i]);
    QLabel* label = FilledLabel(client, bets[i].label.c_str(), look.rect, FillColor(look.fill));
    label->setFont(look.outsideFont ? outsideFont : windowFont);
    label->setAlignment(look.alignment);
    SetRole(label, QPalette::WindowText, InkColor(look.fill));
    w.labels[i] = label;
    if (bets[i].family == BetFamily::Numbers && bets[i].number == 0) w.ln0 = label;
  }

  // The texts on the green cloth are white, or yellow as the mode captions and the limit
  // note have always been: black reads at only 4.1:1 there.
  for (const SectorLineCaption& caption : kSectorLineCaptions) {
    Caption(client, caption.name, QCoreApplication::translate("Table", caption.text), caption.place,
            windowFont, Qt::white, caption.room);
  }
  w.lbr = FilledLabel(client, "LBr", QRect(796, 288, 65, 25), kNoneFill);
  w.lbr->setFont(TableFont(kOutsideCaptionPx, true));
  w.lbr->setAlignment(Qt::AlignCenter);
  SetRole(w.lbr, QPalette::WindowText, Qt::black);
  // Up to 4 pixels before the lists, as the mode captions.
  Caption(client, "Label4", QCoreApplication::translate("Table", "Count", "spins counted in all"),
          QPoint(808, 268), outsideFont, Qt::white, 52);

  const QFont modeFont = TableFont(kModeCaptionPx, true);
  w.textMax = Caption(client, "TextMax", QCoreApplication::translate("Table", "Max. Miss"),
                      QPoint(760, 8), modeFont, kYellow, 100);
  w.textCount = Caption(client, "TextCount", QCoreApplication::translate("Table", "Count"),
                        QPoint(784, 8), modeFont, kYellow, 76);
  w.textMiss = Caption(client, "TextMiss", QCoreApplication::translate("Table", "Miss"),
                       QPoint(792, 8), modeFont, kYellow, 68);
  for (QLabel* caption : {w.textMax, w.textCount, w.textMiss}) caption->hide();

  // The number buttons, then the static texts: child windows above the labels.
  const QFont numberFont = TableFont(kNumberCaptionPx, true);
  auto addButton = [&](int n) {
    auto* button = new NumberButton(FromUtf8(SpinText(static_cast<SpinValue>(n))), client);
    button->setObjectName(QStringLiteral("Btn%1").arg(n));
    button->setGeometry(NumberButtonRect(n));
    button->setFont(numberFont);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    // A fixed face under fixed inks: the table looks the same under every theme.
    QPalette palette(kButtonFace);
    palette.setColor(QPalette::ButtonText, NumberCaptionColor(n));
    button->setPalette(palette);
    w.numberButtons[static_cast<std::size_t>(n)] = button;
  };
  for (int n = 1; n <= 36; ++n) addButton(n);
  addButton(kDoubleZero);
  addButton(0);

  const QFont captionFont = TableFont(kOutsideCaptionPx, true);
  for (const OutsideBox& box : kOutsideBoxes) {
    QLabel* caption =
        Caption(client, box.caption, QCoreApplication::translate("Table", box.captionText),
                box.captionPlace, captionFont, CaptionColor(box.ink), box.captionRoom);
    caption->setAutoFillBackground(true);
    SetRole(caption, QPalette::Window, kNoneFill);
  }
  const QFont pocketFont = TableFont(kPocketTextPx);
  for (std::size_t i = 0; i < kPocketTexts.size(); ++i) {
    QLabel* text = FilledLabel(client, kPocketTexts[i].name, kPocketTexts[i].rect, kNoneFill);
    text->setFont(pocketFont);
    text->setAlignment(Qt::AlignCenter);
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setLineWidth(1);
    SetRole(text, QPalette::WindowText, Qt::black);
    w.pocketTexts[i] = text;
  }

  // Between the two sector labels of the first sector line, level with LBr.
  w.limitNote = Caption(client, "LimitNote", QCoreApplication::translate("Table", kSpinLimitNote),
                        kLimitNoteRect.topLeft(), TableFont(kWindowFontPx, true), kYellow);
  w.limitNote->setGeometry(kLimitNoteRect);
  ZoomPlacer::SetSizedToText(w.limitNote, false);
  w.limitNote->setAlignment(Qt::AlignCenter);
  w.limitNote->hide();
  return w;
}

CommandStrip BuildCommandStrip(QWidget* client) {
  CommandStrip strip;
  strip.btnClear = CommandButton(client, "BtnClear",
                                 QCoreApplication::translate("Table", "&Clear all"), 4, "all");
  strip.btnRun =
      CommandButton(client, "BtnRun", QCoreApplication::translate("Table", "&Run"), 88, "run");
  strip.btnStop = CommandButton(client, "BtnStop", QCoreApplication::translate("Table", "&Stop"),
                                168, "cancel");
  strip.btnStop->hide();
  strip.btnExit =
      CommandButton(client, "BtnExit", QCoreApplication::translate("Table", "&Exit"), 676, "exit");

  strip.staticText1 = FilledLabel(client, "StaticText1", QRect(348, 0, 215, 25), kGreen);
  strip.staticText1->setText(QCoreApplication::translate("Table", "Simulation mode"));
  strip.staticText1->setFont(TableFont(kIndicatorPx, true, true));
  // Yellow as the mode captions: the black once drawn there reads at only 4.1:1 on green.
  SetRole(strip.staticText1, QPalette::WindowText, kYellow);
  strip.staticText1->hide();
  // Above LBr's caption, in the green gap under the "2 to 1" boxes, where it covers
  // nothing.
  strip.typedPending = FilledLabel(client, "TypedPending", QRect(796, 238, 65, 22), kNoneFill);
  strip.typedPending->setFont(TableFont(kOutsideCaptionPx, true));
  strip.typedPending->setAlignment(Qt::AlignCenter);
  SetRole(strip.typedPending, QPalette::WindowText, Qt::darkBlue);
  strip.typedPending->hide();
  // In the place of the "Simulation mode" caption, which does not show at start.
  strip.notice = FilledLabel(client, "RestoreNotice", QRect(348, 3, 215, 20), kGreen);
  strip.notice->setFont(TableFont(14, true));
  SetRole(strip.notice, QPalette::WindowText, Qt::white);
  strip.notice->hide();
  return strip;
}

Lists BuildLists(QWidget* client, QAbstractItemModel* history, QAbstractItemModel* staging) {
  auto makeList = [&](const char* name, const QRect& rect, QAbstractItemModel* model) {
    auto* list = new ListBox(client);
    list->setObjectName(name);
    list->setGeometry(rect);
    list->setFont(TableFont(kListPx, true));
    // Without it every new row of a long list costs a pass over all rows.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setModel(model);
    // Black on white, as the table's white boxes: the red and green rows need a light
    // ground whatever the theme. A selected row keeps the theme's selection, in a text
    // colour that reads on it (Fusion's own white on blue reads at only 3.7:1).
    QPalette palette = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, kNoneFill);
      palette.setColor(group, QPalette::AlternateBase, kNoneFill);
      if (group != QPalette::Disabled) palette.setColor(group, QPalette::Text, Qt::black);
      palette.setColor(group, QPalette::HighlightedText,
                       ReadableInk(palette.color(group, QPalette::Highlight),
                                   palette.color(group, QPalette::HighlightedText)));
    }
    list->setPalette(palette);
    return list;
  };
  Lists lists;
  // The staging list lies beneath the history list.
  lists.listBox2 = makeList("ListBox2", QRect(864, 6, 49, 427), staging);
  lists.listBox1 = makeList("ListBox1", QRect(864, 8, 49, 425), history);
  return lists;
}

Menus BuildMenus(QMainWindow* window) {
  Menus m;
  QMenuBar* bar = window->menuBar();
  bar->setObjectName("MainMenu1");
  // Menus are drawn in the desktop's menu font, not in the window font.
  bar->setFont(QApplication::font("QMenuBar"));

  auto addMenu = [&](const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(QStringLiteral("%1Title").arg(QLatin1String(name)));
    return menu;
  };
  auto addItem = [&](QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
  };

  QMenu* file = addMenu("File1", QCoreApplication::translate("Table", "&File"));
  m.new1 = addItem(file, "New1", QCoreApplication::translate("Table", "&New Simulation"),
                   QKeySequence(Qt::CTRL | Qt::Key_N));
  m.open1 = addItem(file, "Open1", QCoreApplication::translate("Table", "&Open..."),
                    QKeySequence(Qt::CTRL | Qt::Key_O));
  m.save1 = addItem(file, "Save1", QCoreApplication::translate("Table", "&Save"),
                    QKeySequence(Qt::CTRL | Qt::Key_S));
  m.delete1 = addItem(file, "Delete1", QCoreApplication::translate("Table", "&Delete"),
                      QKeySequence(Qt::CTRL | Qt::Key_D));
  file->addSeparator()->setObjectName("N2");
  m.exit1 = addItem(file, "Exit1", QCoreApplication::translate("Table", "E&xit"),
                    QKeySequence(Qt::CTRL | Qt::Key_X));

  // Alt+E is the Exit button's key, and a button's key wins over a menu title's: the
  // Edit menu takes Alt+D, so Alt+E never quits when the Edit menu was meant.
  QMenu* edit = addMenu("Edit1", QCoreApplication::translate("Table", "E&dit"));
  m.undo1 = addItem(edit, "Undo1", QCoreApplication::translate("Table", "&Undo"),
                    QKeySequence(Qt::CTRL | Qt::Key_Z));
  m.redo1 = addItem(edit, "Redo1", QCoreApplication::translate("Table", "&Redo"));
  m.redo1->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addSeparator();
  m.removeSpin1 = addItem(edit, "RemoveSpin1", QCoreApplication::translate("Table", "&Remove spin"),
                          QKeySequence(Qt::Key_Delete));
  m.correctSpin1 =
      addItem(edit, "CorrectSpin1", QCoreApplication::translate("Table", "&Correct spin..."));

  struct Item {
    const char* name;
    const char* caption;
    Qt::Key key;
  };
  static constexpr Item kViewItems[] = {
      {"ShowHideNumbers1", QT_TRANSLATE_NOOP("Table", "Show/Hide Numbers"), Qt::Key_F2},
      {"ShowHideDouble1", QT_TRANSLATE_NOOP("Table", "Show/Hide Double"), Qt::Key_F3},
      {"ShowHideFour1", QT_TRANSLATE_NOOP("Table", "Show/Hide Four"), Qt::Key_F4},
      {"ShowHideColumns1", QT_TRANSLATE_NOOP("Table", "Show/Hide Columns"), Qt::Key_F5},
      {"ShowHideTwoColumns1", QT_TRANSLATE_NOOP("Table", "Show/Hide Two Columns"), Qt::Key_F6},
  };
  QMenu* view = addMenu("View1", QCoreApplication::translate("Table", "&View"));
  for (std::size_t i = 0; i < std::size(kViewItems); ++i) {
    QAction* action = addItem(view, kViewItems[i].name,
                              QCoreApplication::translate("Table", kViewItems[i].caption),
                              QKeySequence(kViewItems[i].key));
    action->setCheckable(true);
    action->setChecked(true);
    m.view[i] = action;
  }
  view->addSeparator()->setObjectName("N4");
  m.statistics =
      addItem(view, "Statistics1", QCoreApplication::translate("Table", "&Statistics..."),
              QKeySequence(Qt::CTRL | Qt::Key_T));

  static constexpr Item kCounterItems[] = {
      {"ShowMiss", QT_TRANSLATE_NOOP("Table", "Show Miss"), Qt::Key_F7},
      {"ShowMaxMiss", QT_TRANSLATE_NOOP("Table", "Show Max. Miss"), Qt::Key_F8},
      {"ShowCount", QT_TRANSLATE_NOOP("Table", "Show Count"), Qt::Key_F9},
  };
  // The zoom scales the table, so it sits with the commands that show and hide it. "+"
  // needs Shift on many keyboards: Ctrl+= zooms in as well.
  view->addSeparator()->setObjectName("N3");
  m.zoomIn = addItem(view, "ZoomIn1", QCoreApplication::translate("Table", "Zoom &In"));
  m.zoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))});
  m.zoomOut = addItem(view, "ZoomOut1", QCoreApplication::translate("Table", "Zoom &Out"));
  m.zoomOut->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Minus),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))});
  m.actualSize = addItem(view, "ActualSize1", QCoreApplication::translate("Table", "&Actual Size"));
  m.actualSize->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_0),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))});

  QMenu* counter = addMenu("Statistic1", QCoreApplication::translate("Table", "&Counter"));
  for (std::size_t i = 0; i < std::size(kCounterItems); ++i) {
    QAction* action = addItem(counter, kCounterItems[i].name,
                              QCoreApplication::translate("Table", kCounterItems[i].caption),
                              QKeySequence(kCounterItems[i].key));
    action->setCheckable(true);
    action->setChecked(kCounterModes[i] == DisplayMode::Miss);
    m.counter[i] = action;
  }

  QMenu* options = addMenu("Option1", QCoreApplication::translate("Table", "&Options"));
  m.wheel =
      addItem(options, "Roulettewhell1", QCoreApplication::translate("Table", "Roulette wheel"));
  m.delay = addItem(options, "Delay1", QCoreApplication::translate("Table", "&Speed"));
  QMenu* highlight =
      options->addMenu(QCoreApplication::translate("Table", "&Highlight unusual misses"));
  highlight->setObjectName("HighlightUnusual1");
  highlight->menuAction()->setObjectName("HighlightUnusual1Title");
  auto* levels = new QActionGroup(highlight);
  levels->setExclusive(true);
  static constexpr const char* kHighlightItems[][2] = {
      {"HighlightOff", QT_TRANSLATE_NOOP("Table", "&Off")},
      {"Highlight5", QT_TRANSLATE_NOOP("Table", "&5%")},
      {"Highlight1", QT_TRANSLATE_NOOP("Table", "&1%")},
      {"Highlight01", QT_TRANSLATE_NOOP("Table", "&0.1%")}};
  for (std::size_t i = 0; i < m.highlight.size(); ++i) {
    QAction* action = addItem(highlight, kHighlightItems[i][0],
                              QCoreApplication::translate("Table", kHighlightItems[i][1]));
    action->setCheckable(true);
    action->setChecked(i == 0);
    levels->addAction(action);
    m.highlight[i] = action;
  }
  options->addSeparator();
  m.restoreRecord = addItem(options, "RestoreRecord1",
                            QCoreApplication::translate("Table", "&Restore the record at start"));
  m.restoreRecord->setCheckable(true);
  m.restoreRecord->setChecked(true);

  QMenu* help = addMenu("Help1", QCoreApplication::translate("Table", "&Help"));
  m.contents = addItem(help, "Contents1", QCoreApplication::translate("Table", "&Contents"));
  m.about = addItem(help, "About1", QCoreApplication::translate("Table", "&About..."));
  return m;
}

}  // namespace vornix::ui
