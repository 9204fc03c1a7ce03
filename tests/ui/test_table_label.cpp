// A table label draws its text where a stock QLabel of the same font, size, alignment and
// colours draws it: centred as asked, in its own font even when other labels of other
// fonts share the text cache. A text too wide for it is drawn smaller, never cut.

#include <QFontMetricsF>
#include <QLabel>
#include <QtTest>

#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"

using vornix::ui::TableFont;
using vornix::ui::TableLabel;

namespace {

// The box around every pixel that differs from the top-left one (the fill).
QRect InkBox(const QImage& image) {
  const QRgb fill = image.pixel(0, 0);
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != fill) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

void SetUp(QLabel& label, const QString& text, const QFont& font, Qt::Alignment alignment,
           QSize size) {
  label.setFont(font);
  label.setAlignment(alignment);
  label.resize(size);
  label.setAutoFillBackground(true);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label.setPalette(palette);
  label.setText(text);
}

}  // namespace

class TestTableLabel : public QObject {
  Q_OBJECT

 private slots:
  void drawsLikeAStockLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    const int centre = Qt::AlignCenter;
    const int topCentre = Qt::AlignHCenter | Qt::AlignTop;
    QTest::newRow("one digit, window font") << "7" << 11 << false << topCentre << QSize(33, 17);
    QTest::newRow("five digits, window font")
        << "32767" << 11 << false << topCentre << QSize(33, 17);
    QTest::newRow("outside label") << "123" << 13 << true << centre << QSize(49, 17);
    QTest::newRow("four cell") << "45" << 11 << false << centre << QSize(33, 33);
    QTest::newRow("pocket text") << "0-28-9-26-30-11-7-20-32" << 16 << false << centre
                                 << QSize(393, 24);
    QTest::newRow("big bold") << "512" << 16 << true << centre << QSize(65, 25);
  }

  void drawsLikeAStockLabel() {
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    // The same text in another font first, so that a cache keyed on the text alone
    // would hand back the wrong layout.
    TableLabel other;
    SetUp(other, text, TableFont(pixels + 5, !bold), Qt::Alignment(alignment), size * 2);
    other.grab();

    TableLabel table;
    QLabel stock;
    const QFont font = TableFont(pixels, bold);
    SetUp(table, text, font, Qt::Alignment(alignment), size);
    // In the size the table label chose: a wide face draws five digits smaller in 33 px.
    SetUp(stock, text, table.DrawnFont(), Qt::Alignment(alignment), size);
    const QRect drawn = InkBox(table.grab().toImage());
    const QRect expected = InkBox(stock.grab().toImage());
    QVERIFY(!expected.isEmpty());
    // Text laid out ahead of time may fall a pixel off the label's own drawing.
    QVERIFY2(std::abs(drawn.center().x() - expected.center().x()) <= 1 &&
                 std::abs(drawn.center().y() - expected.center().y()) <= 1 &&
                 std::abs(drawn.width() - expected.width()) <= 1 &&
                 std::abs(drawn.height() - expected.height()) <= 1,
             qPrintable(QString("table label ink %1,%2 %3x%4, stock %5,%6 %7x%8")
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
  }

  void emptyTextDrawsOnlyTheFill() {
    TableLabel table;
    SetUp(table, QString(), TableFont(11), Qt::AlignCenter, QSize(33, 17));
    QVERIFY(InkBox(table.grab().toImage()).isEmpty());
  }

  // A label whose text changes draws the new text, not the one laid out before.
  void aChangedTextIsDrawnAnew() {
    TableLabel table;
    QLabel stock;
    SetUp(table, "1", TableFont(11), Qt::AlignCenter, QSize(33, 17));
    table.grab();
    SetUp(table, "10000", TableFont(11), Qt::AlignCenter, QSize(33, 17));
    SetUp(stock, "10000", table.DrawnFont(), Qt::AlignCenter, QSize(33, 17));
    const QRect drawn = InkBox(table.grab().toImage());
    const QRect expected = InkBox(stock.grab().toImage());
    QVERIFY(std::abs(drawn.width() - expected.width()) <= 1);
  }

  // Texts far wider than their labels, in every alignment: drawn in the largest size at
  // which the ink keeps a clear pixel to each edge it grows towards, never cut.
  void aWideTextIsDrawnSmallerAndWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("size");
    const int centre = Qt::AlignCenter;
    const int topCentre = Qt::AlignHCenter | Qt::AlignTop;
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    QTest::newRow("five digits in 20 px") << "32767" << 11 << topCentre << QSize(20, 17);
    QTest::newRow("pocket text") << "0 2 14 35 23 4 16 33 21 6 18 31 19 8 12 29 25 10 27" << 16
                                 << centre << QSize(240, 24);
    QTest::newRow("caption held left") << "Insgesamt gezählt" << 16 << left << QSize(60, 20);
    QTest::newRow("held right") << "Spin limit reached" << 11 << right << QSize(50, 17);
  }

  void aWideTextIsDrawnSmallerAndWhole() {
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(int, alignment);
    QFETCH(QSize, size);
    TableLabel table;
    SetUp(table, text, TableFont(pixels, true), Qt::Alignment(alignment), size);
    const QImage image = table.grab().toImage();
    const QRect ink = InkBox(image);
    const int drawn = table.DrawnFont().pixelSize();
    QVERIFY2(drawn < pixels, qPrintable(QString::number(drawn)));
    QVERIFY(!ink.isEmpty());
    // Clear of the edges it grows towards, inside the one it is held to.
    const bool heldLeft = alignment & Qt::AlignLeft;
    const bool heldRight = alignment & Qt::AlignRight;
    QVERIFY2(ink.left() >= (heldLeft ? 0 : 1) && ink.right() <= size.width() - (heldRight ? 1 : 2),
             qPrintable(QString("ink from %1 to %2 in %3 px at %4 px")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(size.width())
                            .arg(drawn)));
    // And as large as that allows: a pixel more and it would not fit.
    QFont larger = table.DrawnFont();
    larger.setPixelSize(drawn + 1);
    const QRectF largerInk = QFontMetricsF(larger).tightBoundingRect(text);
    QVERIFY2(
        largerInk.width() > size.width() - 3,
        qPrintable(QString("%1 px would be %2 px wide").arg(drawn + 1).arg(largerInk.width())));
  }

  // Sized to its text, a caption with a width limit keeps to it at every size of its
  // font and draws a longer text smaller.
  void aCaptionKeepsToItsWidthLimit() {
    TableLabel caption;
    caption.setFont(TableFont(16, true));
    caption.SetWidthLimit(44.0 / 16);
    caption.setText("19-36");
    caption.adjustSize();
    QVERIFY(caption.width() <= 44);
    caption.setText("Zweite Hälfte");
    caption.adjustSize();
    QCOMPARE(caption.width(), 44);
    QVERIFY(caption.DrawnFont().pixelSize() < 16);
    caption.setFont(TableFont(24, true));  // 150%
    caption.adjustSize();
    QCOMPARE(caption.width(), 66);
    QVERIFY(InkBox(caption.grab().toImage()).right() <= 64);
  }

  // A label sized to its text is exactly as high as a stock QLabel would make it, in
  // every face and size the table's captions take at the zoom steps (the table's place
  // of every caption follows from it), framed or not, with a margin or an indent.
  void aSizedLabelIsAsHighAsAStockLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("look");  // 0 plain, 1 framed, 2 margin, 3 indent, 4 two lines
    struct Case {
      const char* text;
      int pixels;
      bool bold;
      int look;
    };
    const Case cases[] = {
        {"Max. Miss", 16, true, 0},        {"Count", 13, true, 0},
        {"Zählung", 11, false, 0},         {"1st 12", 13, true, 0},
        {"Voisins du zéro", 11, false, 0}, {"Tiers & Orph.", 19, true, 0},
        {"Ñ ç ã ß", 24, true, 0},          {"Miss", 8, false, 0},
        {"2 to 1", 13, true, 1},           {"2 to 1", 13, true, 2},
        {"2 to 1", 13, true, 3},           {"one\ntwo", 11, false, 4},
        {"<b>rich</b>", 11, false, 0},
    };
    for (const Case& c : cases) {
      QTest::newRow(qPrintable(QStringLiteral("%1 %2%3 look %4")
                                   .arg(QString::fromUtf8(c.text).replace(QChar(0x0a), " | "))
                                   .arg(c.pixels)
                                   .arg(c.bold ? " bold" : "")
                                   .arg(c.look)))
          << QString::fromUtf8(c.text) << c.pixels << c.bold << c.look;
    }
  }

  void aSizedLabelIsAsHighAsAStockLabel() {
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(int, look);
    TableLabel table;
    QLabel stock;
    for (QLabel* label : {static_cast<QLabel*>(&table), &stock}) {
      label->setFont(TableFont(pixels, bold));
      if (look == 1) label->setFrameStyle(QFrame::Box | QFrame::Plain);
      if (look == 2) label->setMargin(3);
      if (look == 3) label->setIndent(5);
      label->setText(text);
      label->adjustSize();
    }
    QCOMPARE(table.sizeHint().height(), stock.sizeHint().height());
    QCOMPARE(table.height(), stock.height());
  }
};

QTEST_MAIN(TestTableLabel)
#include "test_table_label.moc"
