// The table labels share laid-out texts per font and drop the least recently drawn once
// a few thousand are kept: a label must draw the same pixels whether its text is still
// kept, was dropped while the label showed it, or is laid out again after being dropped.

#include <QImage>
#include <QtTest>

#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"

using vornix::ui::TableFont;
using vornix::ui::TableLabel;

namespace {

QImage Drawn(TableLabel& label) {
  return label.grab().toImage();
}

void Prepare(TableLabel& label, const QFont& font, const QString& text) {
  label.setFont(font);
  label.setAlignment(Qt::AlignCenter);
  label.setAutoFillBackground(true);
  label.resize(49, 17);
  label.setText(text);
}

// Draws more different texts in `font` than the labels keep, so every earlier one is
// dropped.
void DrawManyOthers(const QFont& font) {
  TableLabel other;
  Prepare(other, font, QString());
  for (int n = 20000; n < 30000; ++n) {
    other.setText(QString::number(n));
    other.grab();
  }
}

}  // namespace

class TestLabelTextCache : public QObject {
  Q_OBJECT

 private slots:
  void sameDrawingAfterTheTextWasDropped_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("window font") << TableFont(vornix::ui::kWindowFontPx);
    QTest::newRow("outside label font") << TableFont(vornix::ui::kOutsideLabelPx, true);
    QTest::newRow("total font") << TableFont(vornix::ui::kOutsideCaptionPx, true);
  }

  void sameDrawingAfterTheTextWasDropped() {
    QFETCH(QFont, font);
    TableLabel shown;
    Prepare(shown, font, "1234");
    const QImage before = Drawn(shown);

    // The drawing depends on the text at all, or the comparisons below prove nothing.
    TableLabel neighbour;
    Prepare(neighbour, font, "1235");
    QVERIFY(Drawn(neighbour) != before);

    DrawManyOthers(font);

    // The label that showed the text all along.
    QCOMPARE(Drawn(shown), before);
    // A label laying the dropped text out again.
    TableLabel again;
    Prepare(again, font, "1234");
    QCOMPARE(Drawn(again), before);
    // A label that went to another text and back.
    shown.setText("77");
    Drawn(shown);
    shown.setText("1234");
    QCOMPARE(Drawn(shown), before);
  }
};

QTEST_MAIN(TestLabelTextCache)
#include "test_label_text_cache.moc"
