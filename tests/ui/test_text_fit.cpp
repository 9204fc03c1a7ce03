// No text of the table loses a part, whatever face the machine gives for the designed
// one: every bet label, sector label, pocket text, caption and note keeps its ink off its
// edges and out of its neighbours at every zoom step, in every Counter mode, up to the
// largest count there is. CTest runs this program twice: with the faces the program
// declares, and with only those of fonts-dejavu-core, whose digits are a seventh wider.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QStyleOptionButton>
#include <QtTest>
#include <random>

#include "table/session.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "window_fixture.hpp"

using vornix::WheelKind;
using vornix::ui::TableLabel;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;

namespace {

constexpr int kSpinLimit = vornix::StatisticsStore::SpinLimit;

// Every text of the table: the labels of the client area, the hidden ones too.
QList<TableLabel*> TextLabels(const Table& t) {
  return t.window.centralWidget()->findChildren<TableLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

bool HeldLeft(Qt::Alignment align) {
  return !(align & (Qt::AlignHCenter | Qt::AlignRight));
}

// The edges of a label's contents that its text's ink touches: any pixel of the outermost
// ring that is not the label's ground. The side a text is held to is where it starts, so
// it may touch that one.
QStringList InkOnEdges(TableLabel* label) {
  const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb ground = label->palette().color(label->backgroundRole()).rgb();
  const QRect area = label->contentsRect();
  auto column = [&](int x) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      if (image.pixel(x, y) != ground) return true;
    }
    return false;
  };
  auto row = [&](int y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) != ground) return true;
    }
    return false;
  };
  QStringList edges;
  if (!HeldLeft(label->alignment()) && column(area.left())) edges << "left";
  if (column(area.right())) edges << "right";
  if (row(area.top())) edges << "top";
  if (row(area.bottom())) edges << "bottom";
  return edges;
}

// Every text label's ink, and every visible one's place among the others.
void CheckTexts(const Table& t, const QString& when) {
  const QList<TableLabel*> labels = TextLabels(t);
  QVERIFY(labels.size() > 163);
  for (TableLabel* label : labels) {
    if (label->text().isEmpty()) continue;
    const QStringList edges = InkOnEdges(label);
    QVERIFY2(edges.isEmpty(),
             qPrintable(QStringLiteral("%1 %2 \"%3\" (%4 px in %5 x %6): ink on %7")
                            .arg(when, label->objectName(), label->text())
                            .arg(label->DrawnFont().pixelSize())
                            .arg(label->width())
                            .arg(label->height())
                            .arg(edges.join(", "))));
  }
  // The bet labels meet one another by a pixel as designed; every other text keeps
  // clear of them and of the others.
  auto isBetLabel = [](const QLabel* label) { return label->property("betIndex").isValid(); };
  for (int i = 0; i < labels.size(); ++i) {
    if (!labels[i]->isVisible()) continue;
    for (int j = i + 1; j < labels.size(); ++j) {
      if (!labels[j]->isVisible() || (isBetLabel(labels[i]) && isBetLabel(labels[j]))) continue;
      QVERIFY2(!labels[i]->geometry().intersects(labels[j]->geometry()),
               qPrintable(QStringLiteral("%1 %2 and %3 overlap")
                              .arg(when, labels[i]->objectName(), labels[j]->objectName())));
    }
  }
  // The number buttons are drawn by the style: their captions within its contents.
  for (int n = 0; n <= 37; ++n) {
    QPushButton* button = t.Button(QStringLiteral("Btn%1").arg(n));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRectF ink = QFontMetricsF(button->font()).tightBoundingRect(button->text());
    QVERIFY2(ink.width() <= room.width() && ink.height() <= room.height(),
             qPrintable(QStringLiteral("%1 %2: %3 x %4 in %5 x %6")
                            .arg(when, button->objectName())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(room.width())
                            .arg(room.height())));
  }
}

// The widest texts each label can be given: five digits everywhere, the longest notes.
void WriteWidestTexts(const Table& t) {
  for (TableLabel* label : TextLabels(t)) {
    if (label->property("betIndex").isValid() || label->objectName() == "LBr") {
      label->setText(QString::number(kSpinLimit));
    }
  }
  t.Label("RestoreNotice")->setText(QStringLiteral("Restored %1 spins").arg(kSpinLimit));
  t.Label("TypedPending")->setText("3");
}

}  // namespace

class TestTextFit : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    QVERIFY(dir_.Enter());
    // The fontconfig CTest names must be the one in force, or this run checks nothing
    // it claims to.
    const QString expected = qEnvironmentVariable("VORNIX_EXPECTED_FACE");
    // A machine without the face (its package removed by hand) cannot run this check;
    // scripts/deps.sh installs it, and the run under fonts-dejavu-core stands either way.
    if (!expected.isEmpty() && !QFontDatabase::families().contains(expected)) {
      QSKIP(qPrintable(expected + " is not installed"));
    }
    if (!expected.isEmpty()) {
      for (bool bold : {false, true}) {
        QCOMPARE(QFontInfo(vornix::ui::TableFont(11, bold)).family(), expected);
      }
    }
  }

  void noTextTouchesAnEdgeOrANeighbour_data() {
    QTest::addColumn<WheelKind>("wheel");
    QTest::newRow("American") << WheelKind::American;
    QTest::newRow("European") << WheelKind::European;
  }

  void noTextTouchesAnEdgeOrANeighbour() {
    QFETCH(WheelKind, wheel);
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();  // the zoom the row before left for this start
    t->ChooseWheel(wheel);
    // A full store: five-digit counts on the wide bets, the limit note shown.
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> pocket(0, wheel == WheelKind::American ? 37 : 36);
    for (int i = 0; i < kSpinLimit; ++i)
      t->session.EnterSpin(static_cast<vornix::SpinValue>(pocket(draw)));
    t->window.Render();
    QVERIFY(t->Label("LimitNote")->isVisible());
    t->Find("StaticText1")->show();
    for (int step = 0; step < 5; ++step) {
      if (step > 0) {
        QVERIFY(t->Action("ZoomIn1")->isEnabled());
        t->Action("ZoomIn1")->trigger();
      }
      for (const char* mode : {"ShowMiss", "ShowMaxMiss", "ShowCount"}) {
        t->Action(mode)->trigger();
        CheckTexts(*t, QStringLiteral("%1 at zoom step %2:").arg(mode).arg(step));
        if (QTest::currentTestFailed()) return;
      }
      WriteWidestTexts(*t);
      CheckTexts(*t, QStringLiteral("widest texts at zoom step %1:").arg(step));
      if (QTest::currentTestFailed()) return;
    }
  }

  // With the faces the program declares the table looks as it was designed: at its own
  // size no text needs to be drawn smaller.
  void declaredFacesFitAtTheDesignedSize() {
    if (qEnvironmentVariable("VORNIX_FITS_AS_DESIGNED") != "1") {
      QSKIP("Only with the faces the program declares");
    }
    auto t = ShowTable();
    QVERIFY(t);
    for (int i = 0; i < kSpinLimit; ++i)
      t->session.EnterSpin(static_cast<vornix::SpinValue>(i % 38));
    t->window.Render();
    t->Action("ShowCount")->trigger();
    WriteWidestTexts(*t);
    for (TableLabel* label : TextLabels(*t)) {
      if (label->text().isEmpty()) continue;
      QVERIFY2(label->DrawnFont().pixelSize() == label->font().pixelSize(),
               qPrintable(QStringLiteral("%1 \"%2\" drawn at %3 px, designed %4 px")
                              .arg(label->objectName(), label->text())
                              .arg(label->DrawnFont().pixelSize())
                              .arg(label->font().pixelSize())));
    }
  }

 private:
  WorkingFolder dir_;
};

QTEST_MAIN(TestTextFit)

#include "test_text_fit.moc"
