// Every text of the window reads under every theme: under the default palette, a dark one
// (qt6ct's "darker" scheme with Fusion), a high-contrast one and a dark one whose 3-D light
// and tooltip colours are light, each text keeps a contrast ratio of at least 4.5:1
// (WCAG 2) with what is drawn under it. A text on a fixed fill has a fixed ink; a text on
// a fill that follows the theme follows it too.
//
// The ground under a text is measured: the most common colour of the drawn window in the
// text's place. The ink is the colour the control is asked to draw its text in.

#include <QAbstractItemModel>
#include <QBrush>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>

#include "table/session.hpp"
#include "ui/number_button.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "ui/wheel_dialog.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;

namespace {

// WCAG 2.x, written out here rather than taken from the program.
double Luminance(const QColor& colour) {
  auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette from qt6ct's colour list: the 21 roles in QPalette's order.
QPalette FromScheme(const QStringList& active, const QStringList& disabled) {
  QPalette palette;
  for (int role = 0; role < active.size(); ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Active, r, QColor(active[role].trimmed()));
    palette.setColor(QPalette::Inactive, r, QColor(active[role].trimmed()));
    palette.setColor(QPalette::Disabled, r, QColor(disabled[role].trimmed()));
  }
  return palette;
}

// qt6ct 0.7's colors/darker.conf.
QPalette Darker() {
  const QString active =
      "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
      "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
      "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff";
  const QString disabled =
      "#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, #ffffffff, "
      "#ff808080, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #ff808080, #ff0986d3, #ffa70b06, "
      "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff";
  return FromScheme(active.split(','), disabled.split(','));
}

// White on black, as a desktop's high-contrast theme draws.
QPalette HighContrast() {
  QPalette p(Qt::white, Qt::black, Qt::white, Qt::black, Qt::gray, Qt::white, Qt::white, Qt::black,
             Qt::black);
  p.setColor(QPalette::Midlight, Qt::black);
  p.setColor(QPalette::ToolTipBase, Qt::black);
  p.setColor(QPalette::ToolTipText, Qt::yellow);
  p.setColor(QPalette::Highlight, QColor(26, 235, 255));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 255, 0));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0, 255, 0));
  return p;
}

// A dark theme whose 3-D light is mid grey and whose tooltips are light under white
// tooltip text: the theme's own inks would not read there.
QPalette DarkWithLightShades() {
  QPalette p = Darker();
  p.setColor(QPalette::Midlight, QColor(128, 128, 128));
  p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
  return p;
}

// The most common colour of `image` in `area` that is not the ink nor close to it: the
// ground a text is drawn on, even where that is a gradient of a button's face, whose
// every row is a colour of its own. Where nothing but ink is found, the ink itself.
QColor Ground(const QImage& image, const QRect& area, const QColor& ink) {
  auto near = [&](QRgb pixel) {
    return std::abs(qRed(pixel) - ink.red()) < 48 && std::abs(qGreen(pixel) - ink.green()) < 48 &&
           std::abs(qBlue(pixel) - ink.blue()) < 48;
  };
  QHash<QRgb, int> counts;
  const QRect inside = area & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      const QRgb pixel = image.pixel(x, y) | 0xff000000;
      if (!near(pixel)) ++counts[pixel];
    }
  }
  if (counts.isEmpty()) return ink;
  QRgb best = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  return QColor(best);
}

struct Reading {
  QString what;
  double ratio;
};

// The text controls of `root` drawn in `image` (taken of `root`): each one's ink against
// the ground in its place.
void ReadControls(QWidget* root, const QImage& image, QList<Reading>& readings) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text();
    if (text.isEmpty()) continue;
    // Inside the frame and clear of a button's bevel: where the text lies.
    QRect area(w->mapTo(root, QPoint(0, 0)), w->size());
    area = qobject_cast<QAbstractButton*>(w) ? area.adjusted(4, 4, -4, -4)
                                             : area.adjusted(1, 1, -1, -1);
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      area.setLeft(area.left() + radio->iconSize().width() + 12);  // past the indicator
    }
    const QColor ink = w->palette().color(w->foregroundRole());
    const QColor ground = Ground(image, area, ink);
    readings.append(
        {QStringLiteral("%1 \"%2\" %3 on %4").arg(w->objectName(), text, ink.name(), ground.name()),
         Contrast(ink, ground)});
  }
}

// The rows a list shows: each one's ink (its own or the list's, the theme's when
// selected) against the ground in its place.
void ReadRows(QWidget* root, const QImage& image, QListView* list, QList<Reading>& readings) {
  const QAbstractItemModel* model = list->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    QRect area = list->visualRect(index);
    if (!list->viewport()->rect().contains(area)) continue;
    area.moveTopLeft(list->viewport()->mapTo(root, area.topLeft()));
    const bool selected = list->selectionModel()->isSelected(index);
    QColor ink = list->palette().color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QVariant own = index.data(Qt::ForegroundRole);
    if (own.isValid() && !selected) ink = own.value<QBrush>().color();
    const QColor ground = Ground(image, area.adjusted(1, 1, -1, -1), ink);
    readings.append({QStringLiteral("%1 row %2 \"%3\" %4 on %5")
                         .arg(list->objectName())
                         .arg(row)
                         .arg(index.data().toString(), ink.name(), ground.name()),
                     Contrast(ink, ground)});
  }
}

}  // namespace

class TestContrast : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    standard_ = QApplication::palette();
    QVERIFY(dir_.Enter());
  }

  void cleanup() { QApplication::setPalette(standard_); }

  void everyTextReadsUnderEveryTheme_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QApplication::palette();
    QTest::newRow("darker") << Darker();
    QTest::newRow("high contrast") << HighContrast();
    QTest::newRow("dark, light shades") << DarkWithLightShades();
  }

  void everyTextReadsUnderEveryTheme() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    auto t = ShowTable();
    QVERIFY(t);
    // Every kind of text shown at once: counts, the limit with its red total and note,
    // highlighted misses, the mode captions, the indicator, a notice, a typed digit, and
    // the history in its colours with one row selected.
    t->Action("Highlight5")->trigger();
    const int limit = vornix::StatisticsStore::SpinLimit;
    for (int i = 0; i < limit - 300; ++i)
      t->session.EnterSpin(static_cast<vornix::SpinValue>(i % 38));
    // The last spins only 0 to 15, so that the misses of the other numbers turn red.
    for (int i = 0; i < 300; ++i) t->session.EnterSpin(static_cast<vornix::SpinValue>(i % 16));
    t->window.Render();
    QVERIFY(t->Label("LimitNote")->isVisible());
    t->Label("TypedPending")->setText("3");
    t->Label("TypedPending")->show();
    QListView* history = t->List("ListBox1");
    history->setCurrentIndex(history->model()->index(1, 0));

    QList<Reading> readings;
    QWidget* client = t->window.centralWidget();
    auto read = [&] {
      const QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
      ReadControls(client, image, readings);
      ReadRows(client, image, history, readings);
    };
    for (const char* mode : {"ShowMiss", "ShowMaxMiss", "ShowCount"}) {
      t->Action(mode)->trigger();
      read();
    }
    // The indicator, then a notice in the same place.
    t->Find("StaticText1")->show();
    read();
    t->Find("StaticText1")->hide();
    t->Label("RestoreNotice")->setText("Restored 3 spins");
    t->Label("RestoreNotice")->show();
    read();
    QWidget* dialog = t->window.wheelDialog();
    dialog->show();
    ReadControls(dialog, dialog->grab().toImage().convertToFormat(QImage::Format_RGB32), readings);
    dialog->hide();

    // Enough of each kind to have seen them all: every bet label, the highlighted ones.
    QVERIFY(readings.size() > 3 * 163);
    QVERIFY(std::any_of(readings.cbegin(), readings.cend(), [](const Reading& r) {
      return r.what.endsWith("on " + vornix::ui::kRed.name());
    }));
    // The lowest pairs of ink and ground, each once, for the record.
    QList<Reading> sorted = readings;
    std::sort(sorted.begin(), sorted.end(),
              [](const Reading& a, const Reading& b) { return a.ratio < b.ratio; });
    QStringList pairs, lowest;
    for (const Reading& reading : sorted) {
      const QString pair = reading.what.section(' ', -3);
      if (pairs.contains(pair)) continue;
      pairs << pair;
      lowest << QStringLiteral("%1:1 %2").arg(reading.ratio, 0, 'f', 2).arg(reading.what);
      if (lowest.size() == 4) break;
    }
    qInfo("%s: %s", QTest::currentDataTag(), qPrintable(lowest.join("; ")));
    QStringList faint;
    for (const Reading& reading : readings) {
      if (reading.ratio < 4.5) {
        faint << QStringLiteral("%1: %2:1").arg(reading.what).arg(reading.ratio, 0, 'f', 2);
      }
    }
    faint.removeDuplicates();
    QVERIFY2(faint.isEmpty(), qPrintable(faint.mid(0, 20).join("\n")));
  }

  void monitoringMarkReadsUnderEveryTheme_data() { everyTextReadsUnderEveryTheme_data(); }

  // The corner of a number in monitoring alarm against the face it is drawn on, measured
  // on the drawn button as the texts are.
  void monitoringMarkReadsUnderEveryTheme() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("SequentialMonitoring1")->setChecked(true);  // kept from the row before
    for (int i = 0; i < 12; ++i) t->Click("Btn17");
    t->Click("Btn5");  // the last spin's band elsewhere
    auto* button = t->Find<vornix::ui::NumberButton>("Btn17");
    QVERIFY(button->Alarmed());
    const QImage image = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect mark = button->AlarmMarkRect();
    const QColor ink = image.pixelColor(mark.topRight() + QPoint(-1, 1));
    const QColor ground = Ground(image, mark, ink);
    QVERIFY2(ink != ground, qPrintable(ink.name()));
    const double ratio = Contrast(ink, ground);
    QVERIFY2(
        ratio >= 4.5,
        qPrintable(
            QStringLiteral("%1 on %2: %3:1").arg(ink.name(), ground.name()).arg(ratio, 0, 'f', 2)));
  }

 private:
  QPalette standard_;
  WorkingFolder dir_;
};

QTEST_MAIN(TestContrast)

#include "test_contrast.moc"
