// What the table tells the player beyond the counters: the mark on the button of the
// last spin, the colours of the history list, and the window's zoom with its memory.

#include <QBrush>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/table_builder.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "ui/zoom.hpp"
#include "window_fixture.hpp"

using vornix::WheelKind;
using vornix::ui::NumberButton;
using vornix::ui::testing::kPrivateUserFolders;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;

namespace {

const QColor kGold(255, 176, 0);

// The names of the buttons that carry the mark.
QStringList MarkedButtons(const Table& t) {
  QStringList marked;
  for (int n = 0; n <= 37; ++n) {
    auto* button = t.Find<NumberButton>(QStringLiteral("Btn%1").arg(n));
    if (button && button->Marked()) marked << button->objectName();
  }
  return marked;
}

// The program's preferences, as the tests' private configuration folder holds them.
QSettings Preferences() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vornix", "Vornix");
}

QColor Ink(const QAbstractItemModel& model, int row) {
  const QVariant ink = model.index(row, 0).data(Qt::ForegroundRole);
  return ink.isValid() ? ink.value<QBrush>().color() : QColor();
}

}  // namespace

class TestTableFeedback : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    QVERIFY(dir_.Enter());  // no VNX.INI from elsewhere
    // The preferences must land in the private folder, never in the user's own.
    QVERIFY2(Preferences().fileName().startsWith(kPrivateUserFolders.config()),
             qPrintable(Preferences().fileName()));
  }

  void init() { Preferences().clear(); }

  // ---- The mark on the last spin's button

  void markFollowsEverySpinAndClearsOnClearAll() {
    auto t = ShowTable();
    QVERIFY(t);
    QVERIFY(MarkedButtons(*t).isEmpty());
    t->Click("Btn17");
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn17"}));
    t->Click("Btn0");
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn0"}));
    t->Click("Btn37");
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn37"}));
    t->Click("Btn37");  // the same number again keeps it
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn37"}));
    t->Click("Btn5");
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn5"}));
    t->Click("BtnClear");
    QVERIFY(MarkedButtons(*t).isEmpty());
    // The next spin after a Clear all is marked again.
    t->Click("Btn36");
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn36"}));
  }

  void markIsDrawnWithoutMovingTheButton() {
    auto t = ShowTable();
    QVERIFY(t);
    QPushButton* marked = t->Button("Btn17");
    QPushButton* plain = t->Button("Btn16");
    const QRect before = marked->geometry();
    t->Click("Btn17");
    QCOMPARE(marked->geometry(), before);
    QCOMPARE(t->Label("Ln17")->geometry(), QRect(376, 144, 33, 17));

    const QImage image = marked->grab().toImage();
    const QImage other = plain->grab().toImage();
    const int mid = image.width() / 2;
    // A band two pixels wide along every edge, and nothing of it further in.
    for (QPoint p : {QPoint(mid, 0), QPoint(mid, 1), QPoint(0, mid), QPoint(1, mid),
                     QPoint(image.width() - 1, mid), QPoint(image.width() - 2, mid),
                     QPoint(mid, image.height() - 1), QPoint(mid, image.height() - 2)}) {
      QCOMPARE(image.pixelColor(p), kGold);
      QVERIFY(other.pixelColor(p) != kGold);
    }
    QVERIFY(image.pixelColor(mid, 2) != kGold);
    QVERIFY(image.pixelColor(2, mid) != kGold);
  }

  void markFollowsSpinsTheListDoesNotShow() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn3");
    // While the simulation timer runs a click is counted but not listed; it is still
    // the last spin.
    t->Click("BtnRun");
    QVERIFY(t->Timer1()->isActive());
    t->Click("Btn29");
    t->Click("BtnStop");
    QCOMPARE(t->Rows().value(0), QString("3"));
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn29"}));
  }

  void markStaysWhenASpinIsRefusedAtTheLimit() {
    auto t = ShowTable();
    QVERIFY(t);
    for (int i = 0; i < vornix::StatisticsStore::SpinLimit - 1; ++i) {
      t->session.EnterSpin(static_cast<vornix::SpinValue>(i % 37));
    }
    t->Click("Btn8");
    QCOMPARE(t->Label("LBr")->text(), QString("32767"));
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn8"}));
    t->Click("Btn9");  // refused: nothing changes, the mark neither
    QCOMPARE(t->Label("LBr")->text(), QString("32767"));
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn8"}));
  }

  void markShowsTheLastLineOfAnOpenedFile() {
    auto t = ShowTable();
    QVERIFY(t);
    // Newest first: the file's first line is the last spin.
    QFile file(dir_.filePath("three.vns"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("00\r\n14\r\n2\r\n");
    file.close();
    t->Click("Btn6");
    OpenHistoryFile(t->session, file.fileName().toStdString());
    t->window.Render();
    QCOMPARE(t->Rows(), QStringList({"00", "14", "2"}));
    QCOMPARE(MarkedButtons(*t), QStringList({"Btn37"}));
  }

  // ---- The history list's colours

  void historyListUsesTheTableColours_data() {
    QTest::addColumn<int>("spin");
    QTest::addColumn<QColor>("ink");  // invalid: the list's own text colour
    const QColor red = vornix::ui::kRed, green = vornix::ui::kGreen, plain;
    QTest::newRow("0") << 0 << green;
    QTest::newRow("00") << 37 << green;
    QTest::newRow("1") << 1 << red;
    QTest::newRow("2") << 2 << plain;
    QTest::newRow("9") << 9 << red;
    QTest::newRow("10") << 10 << plain;
    QTest::newRow("11") << 11 << plain;
    QTest::newRow("12") << 12 << red;
    QTest::newRow("19") << 19 << red;
    QTest::newRow("28") << 28 << plain;
    QTest::newRow("29") << 29 << plain;
    QTest::newRow("30") << 30 << red;
    QTest::newRow("35") << 35 << plain;
    QTest::newRow("36") << 36 << red;
  }

  void historyListUsesTheTableColours() {
    QFETCH(int, spin);
    QFETCH(QColor, ink);
    auto t = ShowTable();
    QVERIFY(t);
    // The spin under test between two of another colour, so a row cannot borrow its
    // neighbour's colour.
    t->session.EnterSpin(0);
    t->session.EnterSpin(static_cast<vornix::SpinValue>(spin));
    t->session.EnterSpin(1);
    t->window.Render();
    const QAbstractItemModel& model = *t->List("ListBox1")->model();
    QCOMPARE(model.index(1, 0).data().toString(), QString(QTest::currentDataTag()));
    QCOMPARE(Ink(model, 1), ink);
    QCOMPARE(Ink(model, 0), vornix::ui::kRed);
    QCOMPARE(Ink(model, 2), vornix::ui::kGreen);
  }

  void historyColoursFollowAClearAll() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn1");
    t->Click("BtnClear");
    t->Click("Btn2");
    const QAbstractItemModel& model = *t->List("ListBox1")->model();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(Ink(model, 0), QColor());
  }

  // ---- Zoom

  void zoomAt150ScalesPlacesSizesAndFonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // a zero size: sized to its text
    QTest::addColumn<int>("px");
    // The designed places and sizes times 1.5, halves rounded up.
    QTest::newRow("Btn17") << "Btn17" << QRect(564, 168, 50, 50) << 29;
    QTest::newRow("Btn37") << "Btn37" << QRect(24, 84, 50, 50) << 29;
    QTest::newRow("Btn0") << "Btn0" << QRect(24, 216, 50, 50) << 29;
    QTest::newRow("Ln17") << "Ln17" << QRect(564, 216, 50, 26) << 17;
    QTest::newRow("Ln0") << "Ln0" << QRect(24, 276, 50, 26) << 17;
    QTest::newRow("L4_1") << "L4_1" << QRect(132, 216, 50, 50) << 17;
    QTest::newRow("L1to18") << "L1to18" << QRect(168, 396, 74, 24) << 20;
    QTest::newRow("LSec4_4") << "LSec4_4" << QRect(1086, 588, 74, 26) << 20;
    QTest::newRow("Sec4_1") << "Sec4_1" << QRect(6, 618, 314, 38) << 24;
    QTest::newRow("Shape14") << "Shape14" << QRect(12, 204, 74, 110) << 17;
    QTest::newRow("Shape7") << "Shape7" << QRect(84, 384, 170, 50) << 17;
    QTest::newRow("StaticText1") << "StaticText1" << QRect(522, 0, 323, 38) << 36;
    QTest::newRow("BtnClear") << "BtnClear" << QRect(6, 6, 113, 38) << 17;
    QTest::newRow("BtnExit") << "BtnExit" << QRect(1014, 6, 113, 38) << 17;
    QTest::newRow("ListBox1") << "ListBox1" << QRect(1296, 12, 74, 638) << 24;
    QTest::newRow("ListBox2") << "ListBox2" << QRect(1296, 9, 74, 641) << 24;
    QTest::newRow("LBr") << "LBr" << QRect(1194, 432, 98, 38) << 24;
    QTest::newRow("StaticText3") << "StaticText3" << QRect(480, 396, 0, 0) << 24;
    QTest::newRow("Label4") << "Label4" << QRect(1212, 402, 0, 0) << 20;
    QTest::newRow("TextMiss") << "TextMiss" << QRect(1188, 12, 0, 0) << 24;
  }

  void zoomAt150ScalesPlacesSizesAndFonts() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(int, px);
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ZoomIn1")->trigger();
    t->Action("ZoomIn1")->trigger();
    QWidget* w = t->Find(name);
    QVERIFY(w);
    if (rect.isEmpty()) {
      QCOMPARE(w->pos(), rect.topLeft());
      QCOMPARE(w->size(), w->sizeHint());
    } else {
      QCOMPARE(w->geometry(), rect);
    }
    QCOMPARE(w->font().pixelSize(), px);
    QCOMPARE(t->window.centralWidget()->size(), QSize(1380, 669));
  }

  void zoomScalesTheListRowsAndTheMark() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn4");
    t->Click("Btn7");
    QListView* list = t->List("ListBox1");
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(), 20);
    t->Action("ZoomIn1")->trigger();
    t->Action("ZoomIn1")->trigger();
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(), 30);
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).top(), 30);

    // The mark's band widens with the table: three pixels at 150%.
    const QImage image = t->Button("Btn7")->grab().toImage();
    const int mid = image.width() / 2;
    for (int y : {0, 1, 2}) QCOMPARE(image.pixelColor(mid, y), kGold);
    QVERIFY(image.pixelColor(mid, 3) != kGold);
  }

  void textsStayCentredAtEveryZoom() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn3");
    for (int step = 0; step < 5; ++step) {
      if (step > 0) t->Action("ZoomIn1")->trigger();
      // The pocket texts were written at 100%; they are drawn again in the zoomed font.
      for (const char* name : {"Sec3_2", "LSec3_2", "Ln3"}) {
        auto* label = t->Find<vornix::ui::TableLabel>(name);
        QVERIFY(label);
        const QImage image = label->grab().toImage();
        int left = image.width(), right = -1;
        for (int x = 2; x < image.width() - 2; ++x) {
          for (int y = 2; y < image.height() - 2; ++y) {
            if (qGray(image.pixel(x, y)) < 100) {
              left = std::min(left, x);
              right = std::max(right, x + 1);
            }
          }
        }
        QVERIFY2(right > left, name);
        // Where the text's own layout puts its ink when it is centred: a glyph's side
        // bearings move the ink off the middle by a pixel or two, and that is no fault;
        // a text laid out in a stale font is off by tens.
        // The pocket texts start with a space, which moves the ink but has none.
        const QString text = label->text();
        const QString visible = text.trimmed();
        const QFontMetricsF metrics(label->DrawnFont());
        const QRectF ink = metrics.tightBoundingRect(visible).translated(
            metrics.horizontalAdvance(text.left(text.indexOf(visible))), 0);
        const QRect area = label->contentsRect();
        const qreal pen = area.left() + (area.width() - metrics.horizontalAdvance(text)) / 2;
        const qreal expected = pen + (ink.left() + ink.right()) / 2;
        const qreal drawn = (left + right) / 2.0;
        QVERIFY2(std::abs(drawn - expected) <= 1.5,
                 qPrintable(QStringLiteral("%1 at step %2: ink centred at %3, its layout at %4")
                                .arg(name)
                                .arg(step)
                                .arg(drawn)
                                .arg(expected)));
      }
    }
  }

  void zeroCellMovesByTheScaledShift() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ZoomIn1")->trigger();
    t->Action("ZoomIn1")->trigger();
    t->ChooseWheel(WheelKind::European);
    QCOMPARE(t->Find("Shape14")->geometry(), QRect(12, 135, 74, 110));
    QCOMPARE(t->Button("Btn0")->geometry(), QRect(24, 147, 50, 50));
    QCOMPARE(t->Label("Ln0")->geometry(), QRect(24, 207, 50, 26));
    QVERIFY(!t->Button("Btn37")->isVisible());
    // Zooming in the European layout keeps the 0 cell where that layout puts it.
    t->Action("ActualSize1")->trigger();
    QCOMPARE(t->Button("Btn0")->geometry(), QRect(16, 98, 33, 33));
    QCOMPARE(t->Find("Shape14")->y(), 90);
    QCOMPARE(t->Label("Ln0")->y(), 138);
    t->Action("ZoomIn1")->trigger();
    QCOMPARE(t->Button("Btn0")->geometry(), QRect(20, 123, 41, 41));  // 125%
    t->ChooseWheel(WheelKind::American);
    QCOMPARE(t->Button("Btn0")->geometry(), QRect(20, 180, 41, 41));
    QVERIFY(t->Button("Btn37")->isVisible());
  }

  void zoomStepsAndTheirEnds() {
    auto t = ShowTable();
    QVERIFY(t);
    QAction* in = t->Action("ZoomIn1");
    QAction* out = t->Action("ZoomOut1");
    QVERIFY(in && out && t->Action("ActualSize1"));
    auto width = [&] { return t->Button("Btn1")->width(); };
    QCOMPARE(width(), 33);
    QVERIFY(in->isEnabled());
    QVERIFY(!out->isEnabled());
    // 100, 125, 150, 175, 200 percent of 33 pixels.
    for (int expected : {41, 50, 58, 66}) {
      in->trigger();
      QCOMPARE(width(), expected);
    }
    QVERIFY(!in->isEnabled());
    in->trigger();
    QCOMPARE(width(), 66);
    for (int expected : {58, 50, 41, 33}) {
      out->trigger();
      QCOMPARE(width(), expected);
    }
    QVERIFY(!out->isEnabled());
    QVERIFY(in->isEnabled());
  }

  void zoomShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("width");  // of Btn1, starting from 125%
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << 50;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 50;
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << 33;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 33;
  }

  void zoomShortcuts() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, width);
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ZoomIn1")->trigger();
    QCOMPARE(t->Button("Btn1")->width(), 41);
    t->Key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(t->Button("Btn1")->width(), width);
  }

  void zoomMenuItems() {
    auto t = ShowTable();
    QVERIFY(t);
    auto* view = t->Find<QMenu>("View1");
    QVERIFY(view);
    QCOMPARE(t->Action("ZoomIn1")->text(), QString("Zoom &In"));
    QCOMPARE(t->Action("ZoomOut1")->text(), QString("Zoom &Out"));
    QCOMPARE(t->Action("ActualSize1")->text(), QString("&Actual Size"));
    QCOMPARE(t->Action("ZoomIn1")->shortcut(), QKeySequence("Ctrl++"));
    QVERIFY(t->Action("ZoomIn1")->shortcuts().contains(QKeySequence("Ctrl+=")));
    QCOMPARE(t->Action("ZoomOut1")->shortcut(), QKeySequence("Ctrl+-"));
    QCOMPARE(t->Action("ActualSize1")->shortcut(), QKeySequence("Ctrl+0"));
    // After the five View commands, whose shortcuts stay as they were.
    const QList<QAction*> items = view->actions();
    QVERIFY(items.indexOf(t->Action("ShowHideTwoColumns1")) < items.indexOf(t->Action("ZoomIn1")));
    QCOMPARE(t->Action("ShowHideNumbers1")->shortcut(), QKeySequence("F2"));
  }

  void backToActualSizeRestoresEveryPlaceAndFont() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn2");
    QWidget* client = t->window.centralWidget();
    const auto children = client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QList<QRect> places;
    QList<QFont> fonts;
    for (QWidget* child : children) {
      places << child->geometry();
      fonts << child->font();
    }
    const QSize windowSize = t->window.size();
    for (int i = 0; i < 4; ++i) t->Action("ZoomIn1")->trigger();
    QVERIFY(t->Button("Btn1")->width() > 33);
    t->Action("ActualSize1")->trigger();
    for (int i = 0; i < children.size(); ++i) {
      QCOMPARE(children[i]->geometry(), places[i]);
      QCOMPARE(children[i]->font(), fonts[i]);
    }
    QCOMPARE(client->size(), QSize(vornix::ui::kClientWidth, vornix::ui::kClientHeight));
    QTRY_COMPARE(t->window.size(), windowSize);
    QCOMPARE(t->Button("Btn1")->geometry(), QRect(56, 176, 33, 33));
    QCOMPARE(t->List("ListBox1")->visualRect(t->List("ListBox1")->model()->index(0, 0)).height(),
             20);
  }

  void zoomKeepsDialogsAtTheirSize() {
    auto t = ShowTable();
    QVERIFY(t);
    QWidget* dialog = t->window.wheelDialog();
    const QSize size = dialog->size();
    const QFont font = dialog->font();
    t->Action("ZoomIn1")->trigger();
    t->Action("ZoomIn1")->trigger();
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->font(), font);
    QCOMPARE(t->window.font().pixelSize(), 11);
  }

  void zoomIsRestoredAtTheNextStart() {
    {
      auto t = ShowTable();
      QVERIFY(t);
      for (int i = 0; i < 3; ++i) t->Action("ZoomIn1")->trigger();  // 175%
      QCOMPARE(t->Button("Btn1")->width(), 58);
    }
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(t->Button("Btn1")->geometry(), QRect(98, 308, 58, 58));
    QCOMPARE(t->Button("Btn1")->font().pixelSize(), 33);
    QCOMPARE(t->window.centralWidget()->size(), QSize(1610, 781));
    QVERIFY(!QFile::exists("VNX.INI"));  // the settings file is not where it is kept
    t->Action("ActualSize1")->trigger();
    auto next = ShowTable();
    QVERIFY(next);
    QCOMPARE(next->Button("Btn1")->geometry(), QRect(56, 176, 33, 33));
  }

  // ---- Screens of every size

  // Sizes are a screen's available geometry in device-independent pixels, as Qt gives
  // them: a 1920 x 1080 screen at a scale of 2 offers 960 x 540.
  void largestZoomThatFits_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("percent");
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 200;
    QTest::newRow("1600 x 900") << QSize(1600, 900) << 150;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 125;
    QTest::newRow("1280 x 720") << QSize(1280, 720) << 125;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << 100;
    QTest::newRow("1920 x 1080 at 200%") << QSize(960, 540) << 100;
    QTest::newRow("2560 x 1440 at 150%") << QSize(1707, 960) << 175;
    QTest::newRow("1920 x 1080 at 125%") << QSize(1536, 864) << 150;
    QTest::newRow("wide and low") << QSize(3000, 800) << 150;
    QTest::newRow("exactly 200%") << QSize(1848, 946) << 200;
    QTest::newRow("a pixel short of 200%") << QSize(1847, 946) << 175;
    QTest::newRow("too small for any") << QSize(640, 480) << 100;
  }

  void largestZoomThatFits() {
    QFETCH(QSize, available);
    QFETCH(int, percent);
    // A usual frame and a menu bar around the table.
    const QSize around(8, 32 + 22);
    const QSize table(vornix::ui::kClientWidth, vornix::ui::kClientHeight);
    QCOMPARE(vornix::ui::LargestZoomThatFits(available, table, around).percent(), percent);
  }

  void placeInsideMovesAWindowOnlyAsFarAsItMust() {
    using vornix::ui::PlaceInside;
    const QRect screen(0, 0, 1366, 768);
    QCOMPARE(PlaceInside(QRect(61, 133, 935, 505), screen), QPoint(61, 133));
    QCOMPARE(PlaceInside(QRect(61, 133, 1158, 660), screen), QPoint(61, 108));
    QCOMPARE(PlaceInside(QRect(400, 133, 1158, 500), screen), QPoint(208, 133));
    QCOMPARE(PlaceInside(QRect(-50, -20, 900, 500), screen), QPoint(0, 0));
    QCOMPARE(PlaceInside(QRect(61, 133, 1848, 946), screen), QPoint(0, 0));  // larger
    QCOMPARE(PlaceInside(QRect(10, 10, 100, 100), QRect(1366, 30, 1920, 1050)),
             QPoint(1366, 30));  // a second screen, below a panel
  }

  // A zoom stored on a large screen, and a start on a 1366 x 768 one: the window opens
  // at 125%, the largest step at which it fits, offers nothing larger, and keeps the
  // stored 200% for a larger screen.
  void aStartOnASmallScreenTakesTheLargestZoomThatFits() {
    Preferences().setValue("Window/ZoomPercent", 200);
    Table t;
    const QRect screen(0, 0, 1366, 768);
    t.window.SetScreenSpace([screen] { return screen; });
    t.window.move(61, 133);
    t.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    QCOMPARE(t.Button("Btn1")->width(), 41);  // 125%
    QVERIFY(screen.contains(t.window.frameGeometry()));
    QAction* in = t.Action("ZoomIn1");
    QVERIFY(!in->isEnabled());
    in->trigger();
    QCOMPARE(t.Button("Btn1")->width(), 41);
    QVERIFY(t.Action("ZoomOut1")->isEnabled());
    QCOMPARE(Preferences().value("Window/ZoomPercent").toInt(), 200);

    // A screen that grows (a monitor plugged in) offers the larger steps again.
    t.window.SetScreenSpace([] { return QRect(0, 0, 1920, 1080); });
    QVERIFY(in->isEnabled());
    in->trigger();
    QCOMPARE(t.Button("Btn1")->width(), 50);

    // One that shrinks below the zoom in force takes it down, and moves the window in.
    const QRect low(0, 0, 1280, 560);
    t.window.SetScreenSpace([low] { return low; });
    QCOMPARE(t.Button("Btn1")->width(), 33);  // the table alone is 558 pixels high at 125%
    QTRY_VERIFY2(low.contains(t.window.frameGeometry()),
                 qPrintable(QString("%1,%2 %3x%4")
                                .arg(t.window.frameGeometry().x())
                                .arg(t.window.frameGeometry().y())
                                .arg(t.window.frameGeometry().width())
                                .arg(t.window.frameGeometry().height())));
  }

  void storedZoomIsTakenToAStep_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("width");  // of Btn1
    QTest::newRow("150") << QVariant(150) << 50;
    QTest::newRow("130") << QVariant(130) << 41;
    QTest::newRow("1000") << QVariant(1000) << 66;
    QTest::newRow("-5") << QVariant(-5) << 33;
    QTest::newRow("0") << QVariant(0) << 33;
    QTest::newRow("text") << QVariant("large") << 33;
    QTest::newRow("empty") << QVariant("") << 33;
  }

  void storedZoomIsTakenToAStep() {
    QFETCH(QVariant, stored);
    QFETCH(int, width);
    Preferences().setValue("Window/ZoomPercent", stored);
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(t->Button("Btn1")->width(), width);
  }

 private:
  WorkingFolder dir_;
};

QTEST_MAIN(TestTableFeedback)

#include "test_table_feedback.moc"
