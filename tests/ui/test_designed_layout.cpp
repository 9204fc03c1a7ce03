// The places, sizes, captions, faces and keys that the design fixes, checked against its
// own figures, written as the design gives them: formulas where it gives formulas, its
// tables where it gives tables. What holds whatever the figures are (nothing overlaps,
// everything fits, every key works) is the layout properties' test.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>
#include <map>
#include <set>

#include "layout_probes.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::EditRoom;
using vornix::ui::testing::Shown;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WithDialog;
using vornix::ui::testing::WorkingFolder;

// Looks widgets and actions up by object name and compares them with literal places, sizes,
// captions, fonts, colours and shortcuts. The tests of the main window show a table of their own,
// and those that measure it trigger ActualSize1 first, since the figures hold at 100% only. The
// dialog test instead runs once per data row and shares table_ between rows, so that the window is
// not rebuilt for every control. That table is made by initTestCase or by the first row that finds
// it empty, and cleanupTestCase releases it.
class TestDesignedLayout : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    // The folder is entered before the first table is shown. A failure here makes Qt Test skip the
    // test functions, so none of them runs outside the folder.
    QVERIFY(dir_.Enter());
    // A run under other faces checks nothing new unless its fontconfig took.
    const QString face = qEnvironmentVariable("VORNIX_EXPECTED_FACE");
    // With the variable unset or empty, initTestCase ends here and table_ stays null;
    // designedDialogControls then makes the table itself.
    if (face.isEmpty()) return;
    table_ = ShowTable();
    QVERIFY(table_);
    // QFontInfo reports the face that was really matched, while QFont::family() would only repeat
    // the name asked for and hide a substitution.
    QCOMPARE(QFontInfo(table_->Button("BtnClear")->font()).family(), face);
  }

  // The client area at 100%: the designed outer size of 928 x 493 less the classic
  // 96-dpi frame of 4 pixels a side, a caption bar of 19 and a menu bar of 20.
  void clientAreaAtActualSize() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    // The sum gives 920 x 446: 8 is the frame's two sides of 4 pixels, taken off both width and
    // height.
    QCOMPARE(t->window.centralWidget()->size(), QSize(928 - 8, 493 - 8 - 19 - 20));
  }

  // The number cells: column c = (n - 1) / 3 and row r = (n - 1) % 3 of the numbers 1..36
  // at left 56 + 64c, the button's top 176 - 64r, its label 32 lower; 00 and 0 in their
  // outlined cells on the left, each label 40 below its button. Captions bold 19 px: the
  // red numbers in a red, the others black, 0 and 00 green.
  void numberCellsAsDesigned() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    // Ink is judged by range, so any clear shade passes. The ranges cannot overlap: a colour that
    // counts as red or green has a lightness, the mean of its largest and smallest parts, of at
    // least 40 and so is never black.
    auto isRed = [](const QColor& c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; };
    auto isGreen = [](const QColor& c) { return c.green() > 80 && c.red() < 40 && c.blue() < 40; };
    auto isBlack = [](const QColor& c) { return c.lightness() < 40; };
    // The loop runs to 37 because the widgets of 00 are named Btn37 and Ln37. Its places are the
    // starting values below, which the branches replace for the other numbers.
    for (int n = 0; n <= 37; ++n) {
      QPoint button(16, 56);  // 00
      QPoint label(16, 96);
      if (n == 0) {
        button = {16, 144};
        label = {16, 184};
      } else if (n <= 36) {
        const int c = (n - 1) / 3;
        const int r = (n - 1) % 3;
        // Rows count upwards from the bottom, hence the minus. For 17, c is 5 and r is 1, which
        // puts the button at (376, 112) and its label at (376, 144).
        button = {56 + 64 * c, 176 - 64 * r};
        label = button + QPoint(0, 32);
      }
      QPushButton* b = t->Button(QStringLiteral("Btn%1").arg(n));
      // The pointer is checked before its first use, so a missing button fails the test here
      // instead of crashing it.
      QVERIFY(b);
      QCOMPARE(b->geometry(), QRect(button, QSize(33, 33)));
      QCOMPARE(t->Label(QStringLiteral("Ln%1").arg(n))->geometry(), QRect(label, QSize(33, 17)));
      QCOMPARE(b->text(), n == 37 ? QString("00") : QString::number(n));
      // pixelSize() is -1 for a font sized in points, so this also demands that the size was set
      // in pixels.
      QCOMPARE(b->font().pixelSize(), 19);
      QVERIFY(b->font().bold());
      const QColor ink = b->palette().color(QPalette::ButtonText);
      if (n == 0 || n == 37) {
        QVERIFY2(isGreen(ink), qPrintable(b->objectName()));
      } else if (red.count(n)) {
        QVERIFY2(isRed(ink), qPrintable(b->objectName()));
      } else {
        QVERIFY2(isBlack(ink), qPrintable(b->objectName()));
      }
    }
    // Each outline leaves 8 pixels around its button and label: for 00 the button starts at 56
    // inside a top of 48, and the label ends at 113 inside a bottom of 121.
    QCOMPARE(t->Find("Shape13")->geometry(), QRect(8, 48, 49, 73));
    QCOMPARE(t->Find("Shape14")->geometry(), QRect(8, 136, 49, 73));
  }

  // The inside labels by the formulas of their places, c counting the table's columns.
  void insideLabelsAsDesigned() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    // The expected places are gathered by name first, so one loop can check all the labels, and a
    // name produced twice by the formulas shows up as a short count.
    std::map<QString, QRect> places;
    for (int c = 0; c <= 11; ++c) {
      // Every column takes five numbers of the Ln2_ series, so column 3 has Ln2_16 to Ln2_20. The
      // first two sit in the number column itself: y 160 is the last pixel row of the middle
      // number's label (144 + 17) and leads down to the lowest button at 176.
      places[QStringLiteral("Ln2_%1").arg(5 * c + 1)] = {56 + 64 * c, 160, 33, 17};
      places[QStringLiteral("Ln2_%1").arg(5 * c + 2)] = {56 + 64 * c, 96, 33, 17};
      places[QStringLiteral("L%1c").arg(c + 1)] = {56 + 64 * c, 32, 33, 17};
      // The remaining labels lie between two number columns, from the last pixel of one at 88 +
      // 64c to the first of the next at 120 + 64c. Column 11 has no right neighbour, so its Ln2_
      // numbers stop at 57.
      if (c == 11) continue;
      places[QStringLiteral("Ln2_%1").arg(5 * c + 3)] = {88 + 64 * c, 184, 33, 17};
      places[QStringLiteral("Ln2_%1").arg(5 * c + 4)] = {88 + 64 * c, 120, 33, 17};
      places[QStringLiteral("Ln2_%1").arg(5 * c + 5)] = {88 + 64 * c, 56, 33, 17};
      places[QStringLiteral("L4_%1").arg(2 * c + 1)] = {88 + 64 * c, 144, 33, 33};
      places[QStringLiteral("L4_%1").arg(2 * c + 2)] = {88 + 64 * c, 80, 33, 33};
      places[QStringLiteral("L2_%1").arg(c + 1)] = {88 + 64 * c, 32, 33, 17};
    }
    places["Ln2_0"] = {16, 120, 33, 17};
    places["Ln12345"] = {24, 32, 33, 17};
    // The 57 is 12 columns of two plus 11 gaps of three; with the others the map must hold 104
    // names. A clash of names would leave fewer.
    QCOMPARE(places.size(), std::size_t(57 + 1 + 1 + 22 + 12 + 11));
    const QPalette palette = QApplication::palette();
    for (const auto& [name, rect] : places) {
      QLabel* label = t->Label(name);
      QVERIFY2(label, qPrintable(name));
      QCOMPARE(label->geometry(), rect);
      QCOMPARE(label->font().pixelSize(), 11);
      QVERIFY(!label->font().bold());
      QColor fill = palette.color(QPalette::ToolTipBase);  // Doubles, ZeroPair, FiveNumbers
      // At most one of these three tests matches a name. Ln2_ names do not start with L2_, and
      // only the names built as L%1c end in c, so the order of the tests does not matter.
      if (name.startsWith("L4_")) fill = QColor(255, 255, 0);
      if (name.endsWith("c")) fill = QColor(130, 228, 105);
      if (name.startsWith("L2_")) fill = QColor(128, 255, 255);
      // A label paints its Window colour only when it fills its own background; without this check
      // the palette could be right and the colour never seen.
      QVERIFY2(label->autoFillBackground(), qPrintable(name));
      QCOMPARE(label->palette().color(QPalette::Window), fill);
    }
    for (int n = 0; n <= 37; ++n) {
      QCOMPARE(t->Label(QStringLiteral("Ln%1").arg(n))->palette().color(QPalette::Window),
               palette.color(QPalette::Midlight));
    }
  }

  // The outside bets' boxes with their captions and labels, the sector strip, the command
  // strip and the right column, as the design's tables give them.
  void outsideSectorsAndStripAsDesigned() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    struct Box {
      const char* shape;
      QRect rect;
      const char* caption;
      QPoint captionAt;
      const char* label;
      QPoint labelAt;
    };
    // Boxes that touch share one line of pixels, so that their outlines coincide: Shape1 covers y
    // 48 to 104 and Shape2 starts at 104. A change to one box's size therefore moves its
    // neighbour's start as well.
    const Box boxes[] = {
        {"Shape1", {792, 48, 65, 57}, "StaticText12", {800, 56}, "Lr3", {800, 80}},
        {"Shape2", {792, 104, 65, 65}, "StaticText13", {800, 112}, "Lr2", {800, 144}},
        {"Shape3", {792, 168, 65, 57}, "StaticText14", {800, 176}, "Lr1", {800, 200}},
        {"Shape4", {56, 224, 225, 33}, "StaticText9", {96, 232}, "L1rd", {184, 232}},
        {"Shape5", {312, 224, 225, 33}, "StaticText10", {360, 232}, "L2rd", {440, 232}},
        {"Shape6", {568, 224, 225, 33}, "StaticText11", {608, 232}, "L3rd", {696, 232}},
        {"Shape7", {56, 256, 113, 33}, "StaticText7", {64, 264}, "L1to18", {112, 264}},
        {"Shape8", {168, 256, 113, 33}, "StaticText5", {176, 264}, "Leven", {224, 264}},
        {"Shape9", {312, 256, 113, 33}, "StaticText3", {320, 264}, "Lred", {368, 264}},
        {"Shape10", {424, 256, 113, 33}, "StaticText4", {432, 264}, "Lblack", {480, 264}},
        {"Shape11", {568, 256, 113, 33}, "StaticText6", {576, 264}, "Lodd", {624, 264}},
        {"Shape12", {680, 256, 113, 33}, "StaticText8", {688, 264}, "L19to36", {736, 264}},
    };
    const QColor white(255, 255, 255);
    const QColor light = QApplication::palette().color(QPalette::Midlight);
    for (const Box& box : boxes) {
      QWidget* shape = t->Find(box.shape);
      QVERIFY2(shape, box.shape);
      QCOMPARE(shape->geometry(), box.rect);
      QCOMPARE(shape->palette().color(QPalette::Window), white);
      QLabel* caption = t->Label(box.caption);
      QCOMPARE(caption->pos(), box.captionAt);
      QCOMPARE(caption->size(), caption->sizeHint());  // sized to its text
      QCOMPARE(caption->font().pixelSize(), 16);
      QVERIFY(caption->font().bold());
      const QColor ink = caption->palette().color(QPalette::WindowText);
      // Comparing the two truth values checks both directions: the caption "red" must be in red
      // ink, and no other caption may be.
      QCOMPARE(ink.red() > 150 && ink.green() < 60, caption->text() == "red");
      QLabel* label = t->Label(box.label);
      // L1to18 is one pixel lower in height than the other eleven labels, so it needs its own
      // figure.
      const int height = QString(box.label) == "L1to18" ? 16 : 17;
      QCOMPARE(label->geometry(), QRect(box.labelAt, QSize(49, height)));
      QCOMPARE(label->font().pixelSize(), 13);
      QVERIFY(label->font().bold());
      QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignCenter));
      QCOMPARE(label->palette().color(QPalette::Window), light);
    }

    struct Line {
      const char* caption;
      QPoint captionAt;
      QList<int> labelLefts;
      QList<int> textLefts;
      QSize textSize;
    };
    // One row for each cut of the wheel into 2, 3 and 4 sectors. Both lists of left edges must
    // hold as many entries as the cut, because the loop below indexes them by sector number.
    const Line lines[] = {
        {"Label1", {8, 296}, {196, 604}, {32, 432}, {393, 24}},
        {"Label2", {8, 344}, {128, 400, 688}, {8, 292, 576}, {277, 24}},
        {"Label3", {8, 392}, {88, 300, 516, 724}, {4, 220, 436, 652}, {209, 25}},
    };
    for (int cut = 2; cut <= 4; ++cut) {
      const Line& line = lines[cut - 2];
      QLabel* caption = t->Label(line.caption);
      QCOMPARE(caption->pos(), line.captionAt);
      QCOMPARE(caption->size(), caption->sizeHint());  // sized to its text
      QCOMPARE(caption->text(), QStringLiteral("%1 Sectors").arg(cut));
      QVERIFY(!caption->autoFillBackground());  // on the green cloth
      for (int k = 1; k <= cut; ++k) {
        const int top = line.captionAt.y();
        // For cut 3 and sector 2 this is LSec3_2 at (400, 344), and its pockets are in Sec3_2 at
        // (292, 364), 20 pixels lower.
        QLabel* sector = t->Label(QStringLiteral("LSec%1_%2").arg(cut).arg(k));
        QCOMPARE(sector->geometry(), QRect(line.labelLefts[k - 1], top, 49, 17));
        QCOMPARE(sector->palette().color(QPalette::Window), light);
        QLabel* pockets = t->Label(QStringLiteral("Sec%1_%2").arg(cut).arg(k));
        QCOMPARE(pockets->palette().color(QPalette::Window), white);
        QCOMPARE(pockets->geometry(),
                 QRect(QPoint(line.textLefts[k - 1], top + 20), line.textSize));
        QCOMPARE(pockets->font().pixelSize(), 16);
        QCOMPARE(pockets->frameShape(), QFrame::Box);
      }
    }

    struct Fixed {
      const char* name;
      QRect rect;  // an empty size: sized to its text
      const char* text;
      int px;
      bool bold;
    };
    // A null text means that the caption is not compared. ListBox1 and ListBox2 end at the same
    // bottom edge, 8 + 425 and 6 + 427 both being 433.
    const Fixed fixed[] = {
        {"BtnClear", {4, 4, 75, 25}, "&Clear all", 11, false},
        {"BtnRun", {88, 4, 75, 25}, "&Run", 11, false},
        {"BtnStop", {168, 4, 75, 25}, "&Stop", 11, false},
        {"BtnExit", {676, 4, 75, 25}, "&Exit", 11, false},
        {"StaticText1", {348, 0, 215, 25}, "Simulation mode", 24, true},
        {"TextMax", {760, 8, 0, 0}, "Max. Miss", 16, true},
        {"TextCount", {784, 8, 0, 0}, "Count", 16, true},
        {"TextMiss", {792, 8, 0, 0}, "Miss", 16, true},
        {"ListBox1", {864, 8, 49, 425}, nullptr, 16, true},
        {"ListBox2", {864, 6, 49, 427}, nullptr, 16, true},
        {"LBr", {796, 288, 65, 25}, nullptr, 16, true},
        {"Label4", {808, 268, 0, 0}, "Count", 13, true},
    };
    for (const Fixed& f : fixed) {
      QWidget* w = t->Find(f.name);
      QVERIFY2(w, f.name);
      // A QRect of width and height 0 counts as empty but still keeps its top left corner, so the
      // row can give a place without a size.
      if (f.rect.isEmpty()) {
        QCOMPARE(w->pos(), f.rect.topLeft());
        QCOMPARE(w->size(), w->sizeHint());
      } else {
        QCOMPARE(w->geometry(), f.rect);
      }
      if (auto* button = qobject_cast<QAbstractButton*>(w)) QCOMPARE(button->text(), f.text);
      // Labels are compared only when the row has a text. The button check above has no such
      // guard, so a row for a button must give one.
      if (auto* label = qobject_cast<QLabel*>(w); label && f.text) QCOMPARE(label->text(), f.text);
      QCOMPARE(w->font().pixelSize(), f.px);
      QCOMPARE(w->font().bold(), f.bold);
    }
    QVERIFY(t->Label("StaticText1")->font().italic());
  }

  // The menus as the design lists them: each item in its menu, with its caption, its key
  // and its tick at start.
  void designedMenus() {
    auto t = ShowTable();
    QVERIFY(t);
    struct Item {
      const char* menu;
      const char* name;
      const char* caption;
      const char* key;
      // 0 is a tick mark that is off at start, 1 one that is on; both demand a checkable action.
      int tick;  // -1: no tick mark
    };
    const Item items[] = {
        {"File1", "New1", "&New Simulation", "Ctrl+N", -1},
        {"File1", "Open1", "&Open...", "Ctrl+O", -1},
        {"File1", "Save1", "&Save", "Ctrl+S", -1},
        {"File1", "Delete1", "&Delete", "Ctrl+D", -1},
        {"File1", "Exit1", "E&xit", "Ctrl+X", -1},
        {"View1", "ShowHideNumbers1", "Show/Hide Numbers", "F2", 1},
        {"View1", "ShowHideDouble1", "Show/Hide Double", "F3", 1},
        {"View1", "ShowHideFour1", "Show/Hide Four", "F4", 1},
        {"View1", "ShowHideColumns1", "Show/Hide Columns", "F5", 1},
        {"View1", "ShowHideTwoColumns1", "Show/Hide Two Columns", "F6", 1},
        {"Statistic1", "ShowMiss", "Show Miss", "F7", 1},
        {"Statistic1", "ShowMaxMiss", "Show Max. Miss", "F8", 0},
        {"Statistic1", "ShowCount", "Show Count", "F9", 0},
        {"Option1", "Roulettewhell1", "Roulette wheel", "", -1},
        {"Option1", "Delay1", "&Speed", "", -1},
        {"Help1", "Contents1", "&Contents", "", -1},
        {"Help1", "About1", "&About...", "", -1},
    };
    for (const Item& item : items) {
      auto* menu = t->Find<QMenu>(item.menu);
      QVERIFY2(menu, item.menu);
      QAction* action = t->Action(item.name);
      QVERIFY2(action && menu->actions().contains(action), item.name);
      QCOMPARE(action->text(), QString(item.caption));
      // An empty key makes an empty QKeySequence, so the items listed without a key must have no
      // shortcut at all.
      QCOMPARE(action->shortcut(), QKeySequence(item.key));
      QCOMPARE(action->isCheckable(), item.tick >= 0);
      if (item.tick >= 0) QCOMPARE(action->isChecked(), item.tick == 1);
    }
    // The designed items keep their order in their menus, the File menu's line before Exit.
    const QList<QAction*> file = t->Find<QMenu>("File1")->actions();
    // The loop has already shown that Exit1 is in this menu, so equal indexes mean that N2 stands
    // directly before it.
    QCOMPARE(file.indexOf(t->Action("Exit1")) - 1, file.indexOf(t->Find<QAction>("N2")));
    QVERIFY(t->Find<QAction>("N2")->isSeparator());
  }

  // The three dialogs' controls as designed: place, size (none: sized to the text), text,
  // face. A radio button's caption or a wheel string too wide for its room in the designed
  // size is drawn smaller, and only then.
  void designedDialogControls_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("px");
    QTest::addColumn<bool>("bold");
    struct Row {
      const char* command;
      const char* control;
      const char* text;
      QRect place;
      int px;
      bool bold;
    };
    // A null text leaves the control's text unchecked, while "" demands that it is empty: the two
    // custom wheels must start blank, the two standard ones are not compared here.
    const Row rows[] = {
        {"Roulettewhell1", "RadioButton1", "American", {8, 32, 97, 17}, 13, true},
        {"Roulettewhell1", "RadioButton2", "European", {8, 64, 97, 17}, 13, true},
        {"Roulettewhell1", "RadioButton3", "Custom A", {8, 96, 89, 17}, 13, true},
        {"Roulettewhell1", "RadioButton4", "Custom E", {8, 128, 97, 17}, 13, true},
        {"Roulettewhell1", "American", nullptr, {104, 24, 689, 24}, 13, true},
        {"Roulettewhell1", "European", nullptr, {104, 56, 689, 24}, 13, true},
        {"Roulettewhell1", "ACustom", "", {104, 88, 689, 24}, 13, true},
        {"Roulettewhell1", "ECustom", "", {104, 120, 689, 24}, 13, true},
        {"Roulettewhell1", "BitBtn1", "OK", {352, 152, 75, 25}, 11, false},
        {"Delay1", "StaticText1", "Delay", {8, 24, 0, 0}, 16, true},
        {"Delay1", "SpinEdit1", "1", {64, 16, 49, 30}, 16, true},
        {"Delay1", "StaticText2", "Sec.", {120, 24, 0, 0}, 16, true},
        {"Delay1", "BitBtn1", "OK", {48, 56, 75, 25}, 11, false},
        {"About1", "BitBtn1", "OK", {92, 80, 75, 25}, 11, false},
    };
    for (const Row& row : rows) {
      // The command is part of the row's name because BitBtn1 occurs in all three dialogs, and
      // StaticText1 is also a name in the main window.
      QTest::addRow("%s.%s", row.command, row.control)
          << row.command << row.control << (row.text ? QString(row.text) : QString()) << row.place
          << row.px << row.bold;
    }
  }

  void designedDialogControls() {
    QFETCH(QString, command);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(int, px);
    QFETCH(bool, bold);
    if (!table_) table_ = ShowTable();
    QVERIFY(table_);
    // A failed check inside the lambda returns from the lambda only. The failure is recorded all
    // the same, and the test then goes on to the check of opened, which catches a dialog that
    // never came up.
    const bool opened = WithDialog(table_->Action(command), [&](QDialog* dialog) {
      auto* w = dialog->findChild<QWidget*>(control);
      QVERIFY2(w, qPrintable(control));
      QCOMPARE(w->pos(), place.topLeft());
      QCOMPARE(w->size(), place.isEmpty() ? w->sizeHint() : place.size());
      // Only a smaller face gets the benefit of the doubt; a larger one goes to the exact
      // comparison in the else branch and fails.
      if (w->font().pixelSize() < px) {
        // Drawn smaller, and only because the designed size would cut the text.
        QFont designed = w->font();
        designed.setPixelSize(px);
        const QFontMetrics metrics(designed);
        // Both stay 0 for a control that is neither a radio button nor a read-only edit. Since 0 >
        // 0 is false, such a control fails as soon as it is drawn smaller.
        qreal needed = 0;
        qreal room = 0;
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
          QStyleOptionButton option;
          option.initFrom(radio);
          option.text = radio->text();
          // initFrom took the metrics of the smaller font in use; they are replaced so that the
          // style lays out the button as it would be at the designed size.
          option.fontMetrics = metrics;
          room = radio->style()
                     ->subElementRect(QStyle::SE_RadioButtonContents, &option, radio)
                     .width();
          needed = metrics.horizontalAdvance(Shown(radio->text()));
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->isReadOnly()) {
          room = EditRoom(edit);
          needed = metrics.horizontalAdvance(edit->text());
        }
        QVERIFY2(needed > room, qPrintable(control + " is drawn smaller though it fits"));
      } else {
        QCOMPARE(w->font().pixelSize(), px);
      }
      QCOMPARE(w->font().bold(), bold);
      // This leaves the lambda, not the test. The BitBtn1 rows all carry a text, so they always
      // reach the default button checks at the end.
      if (text.isNull()) return;
      // The control's type is not in the table, so each cast is tried and those that do not fit
      // give null and are passed over.
      if (auto* button = qobject_cast<QAbstractButton*>(w)) QCOMPARE(button->text(), text);
      if (auto* edit = qobject_cast<QLineEdit*>(w)) QCOMPARE(edit->text(), text);
      if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) QCOMPARE(spin->text(), text);
      if (control == "BitBtn1") {
        auto* ok = qobject_cast<QPushButton*>(w);
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());
      }
    });
    QVERIFY(opened);
  }

  // Resetting an empty pointer does nothing, so this also holds when no table was ever kept.
  void cleanupTestCase() { table_.reset(); }

 private:
  // Declared before table_ and so destroyed after it: the folder outlasts the window even if
  // cleanupTestCase has not run.
  WorkingFolder dir_;
  std::unique_ptr<Table> table_;  // one window for the rows of a table of cases
};

QTEST_MAIN(TestDesignedLayout)
#include "test_designed_layout.moc"
