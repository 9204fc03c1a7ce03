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

#include "ui/control_names.hpp"
#include "ui/qt_text.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "ui/zoom.hpp"

// The command buttons' pictures, compiled in as the XPM texts they are: a picture made
// from its text needs no file opened and no reader found for the file's format.
#include "ui/images/button_all.xpm"
#include "ui/images/button_all_disabled.xpm"
#include "ui/images/button_cancel.xpm"
#include "ui/images/button_cancel_disabled.xpm"
#include "ui/images/button_exit.xpm"
#include "ui/images/button_exit_disabled.xpm"
#include "ui/images/button_run.xpm"
#include "ui/images/button_run_disabled.xpm"

namespace vornix::ui {

void TableSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGreen);
}

namespace {

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// A widget's ground and ink, given in one palette: each palette a widget is given is
// resolved against its parent's and sent to it, so two in turn cost twice.
void SetGroundAndInk(QWidget* widget, const QColor& ground, const QColor& ink) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ground);
  palette.setColor(QPalette::WindowText, ink);
  widget->setPalette(palette);
}

// An opaque label: its rectangle filled with its own colour, its text in `ink`.
QLabel* FilledLabel(QWidget* parent, const char* name, const QRect& rect, const QColor& fill,
                    const QColor& ink) {
  auto* label = new TableLabel(parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setAutoFillBackground(true);
  SetGroundAndInk(label, fill, ink);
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
  SetGroundAndInk(box, kNoneFill, Qt::black);
  return box;
}

// A command button's picture as it shows enabled and disabled, 18 by 18 pixels each.
struct ButtonPictures {
  const char* const* enabled;
  const char* const* disabled;
};

QIcon ButtonPicture(const ButtonPictures& pictures) {
  QIcon icon;
  icon.addPixmap(QPixmap(pictures.enabled), QIcon::Normal);
  icon.addPixmap(QPixmap(pictures.disabled), QIcon::Disabled);
  return icon;
}

QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption, int left,
                           const ButtonPictures& image) {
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
  TableWidgets w;
  // Creation order is stacking order: boxes under the labels, the labels under the
  // buttons and static texts.
  for (const OutsideBox& box : kOutsideBoxes) OutlineBox(client, box.shape, box.rect);
  w.doubleZeroCell = OutlineBox(client, names::kDoubleZeroCell, kDoubleZeroCell);
  w.zeroCell = OutlineBox(client, names::kZeroCell, kZeroCell);

  const QFont windowFont = TableFont(kWindowFontPx);
  const QFont outsideFont = TableFont(kOutsideLabelPx, true);
  const auto& bets = BetCatalogue();
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetLabelLook look = BetLabelLookOf(bets[i]);
    QLabel* label = FilledLabel(client, bets[i].label.c_str(), look.rect, FillColor(look.fill),
                                InkColor(look.fill));
    label->setFont(look.outsideFont ? outsideFont : windowFont);
    label->setAlignment(look.alignment);
    w.labels[i] = label;
    if (bets[i].family == BetFamily::Numbers && bets[i].number == 0) w.zeroLabel = label;
  }

  // The texts on the green cloth are white, or yellow as the mode captions and the limit
  // note have always been: black reads at only 4.1:1 there.
  for (const SectorLineCaption& caption : kSectorLineCaptions) {
    Caption(client, caption.name, QCoreApplication::translate("Table", caption.text), caption.place,
            windowFont, Qt::white, caption.room);
  }
  w.spinsLabel =
      FilledLabel(client, names::kSpinsLabel, QRect(796, 288, 65, 25), kNoneFill, Qt::black);
  w.spinsLabel->setFont(TableFont(kOutsideCaptionPx, true));
  w.spinsLabel->setAlignment(Qt::AlignCenter);
  // Up to 4 pixels before the lists, as the mode captions.
  Caption(client, names::kSpinsCaption,
          QCoreApplication::translate("Table", "Count", "spins counted in all"), QPoint(808, 268),
          outsideFont, Qt::white, 52);

  const QFont modeFont = TableFont(kModeCaptionPx, true);
  w.maxMissCaption =
      Caption(client, names::kMaxMissCaption, QCoreApplication::translate("Table", "Max. Miss"),
              QPoint(760, 8), modeFont, kYellow, 100);
  w.countCaption =
      Caption(client, names::kCountCaption, QCoreApplication::translate("Table", "Count"),
              QPoint(784, 8), modeFont, kYellow, 76);
  w.missCaption = Caption(client, names::kMissCaption, QCoreApplication::translate("Table", "Miss"),
                          QPoint(792, 8), modeFont, kYellow, 68);
  for (QLabel* caption : {w.maxMissCaption, w.countCaption, w.missCaption}) caption->hide();

  // The number buttons, then the static texts: child windows above the labels.
  const QFont numberFont = TableFont(kNumberCaptionPx, true);
  // A palette made from a colour works out every shade of it: made once, for all 38.
  const QPalette buttonFace(kButtonFace);
  auto addButton = [&](int n) {
    auto* button = new NumberButton(FromUtf8(SpinText(static_cast<SpinValue>(n))), client);
    button->setObjectName(names::NumberButton(n));
    button->setGeometry(NumberButtonRect(n));
    button->setFont(numberFont);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    // A fixed face under fixed inks: the table looks the same under every theme.
    QPalette palette = buttonFace;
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
    QLabel* text =
        FilledLabel(client, kPocketTexts[i].name, kPocketTexts[i].rect, kNoneFill, Qt::black);
    text->setFont(pocketFont);
    text->setAlignment(Qt::AlignCenter);
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setLineWidth(1);
    w.pocketTexts[i] = text;
  }

  // Between the two sector labels of the first sector line, level with LBr. It has a
  // place of its own, not its text's size: nothing measures it, so its face (the only
  // one no other control shows) is not loaded until it first shows, at the spin limit.
  auto* note = new TableLabel(QCoreApplication::translate("Table", kSpinLimitNote), client);
  note->setObjectName(names::kSpinLimitNote);
  note->setFont(TableFont(kWindowFontPx, true));
  SetRole(note, QPalette::WindowText, kYellow);
  note->setGeometry(kLimitNoteRect);
  ZoomPlacer::SetSizedToText(note, false);
  note->setAlignment(Qt::AlignCenter);
  note->hide();
  w.spinLimitNote = note;
  return w;
}

CommandStrip BuildCommandStrip(QWidget* client) {
  CommandStrip strip;
  strip.clearAll = CommandButton(client, names::kClearAllButton,
                                 QCoreApplication::translate("Table", "&Clear all"), 4,
                                 {button_all, button_all_disabled});
  strip.run = CommandButton(client, names::kRunButton, QCoreApplication::translate("Table", "&Run"),
                            88, {button_run, button_run_disabled});
  strip.stop =
      CommandButton(client, names::kStopButton, QCoreApplication::translate("Table", "&Stop"), 168,
                    {button_cancel, button_cancel_disabled});
  strip.stop->hide();
  strip.exit =
      CommandButton(client, names::kExitButton, QCoreApplication::translate("Table", "&Exit"), 676,
                    {button_exit, button_exit_disabled});

  strip.simulationIndicator =
      FilledLabel(client, names::kSimulationIndicator, QRect(348, 0, 215, 25), kGreen, kYellow);
  strip.simulationIndicator->setText(QCoreApplication::translate("Table", "Simulation mode"));
  strip.simulationIndicator->setFont(TableFont(kIndicatorPx, true, true));
  // Yellow as the mode captions: the black once drawn there reads at only 4.1:1 on green.
  strip.simulationIndicator->hide();
  // Above LBr's caption, in the green gap under the "2 to 1" boxes, where it covers
  // nothing.
  strip.typedPending =
      FilledLabel(client, names::kTypedPending, QRect(796, 238, 65, 22), kNoneFill, Qt::darkBlue);
  strip.typedPending->setFont(TableFont(kOutsideCaptionPx, true));
  strip.typedPending->setAlignment(Qt::AlignCenter);
  strip.typedPending->hide();
  // In the place of the "Simulation mode" caption, which does not show at start.
  strip.notice = FilledLabel(client, names::kNotice, QRect(348, 3, 215, 20), kGreen, Qt::white);
  strip.notice->setFont(TableFont(14, true));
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
  lists.staging = makeList(names::kStagingList, QRect(864, 6, 49, 427), staging);
  lists.history = makeList(names::kHistoryList, QRect(864, 8, 49, 425), history);
  return lists;
}

}  // namespace vornix::ui
