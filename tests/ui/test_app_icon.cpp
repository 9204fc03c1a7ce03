// Every window carries Vornix's icon: the icon theme's, as the package installs it, or
// the built-in drawing where no theme holds it. Never Qt's generic one.

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "table/session.hpp"
#include "ui/app_icon.hpp"
#include "ui/main_window.hpp"
#include "ui/wheel_dialog.hpp"
#include "vornix/version.hpp"
#include "window_fixture.hpp"

namespace {

QImage Drawn(const QIcon& icon) {
  return icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A hicolor theme in `root` holding one 48-pixel icon of the application id, of one colour.
void WriteTheme(const QString& root, const QColor& colour) {
  const QString apps = root + "/hicolor/48x48/apps";
  QVERIFY(QDir().mkpath(apps));
  QFile index(root + "/hicolor/index.theme");
  QVERIFY(index.open(QIODevice::WriteOnly));
  index.write(
      "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
      "[48x48/apps]\nSize=48\nContext=Applications\nType=Fixed\n");
  index.close();
  QImage image(48, 48, QImage::Format_ARGB32);
  image.fill(colour);
  QVERIFY(image.save(apps + "/" + QString::fromLatin1(vornix::kApplicationId) + ".png"));
}

}  // namespace

class TestAppIcon : public QObject {
  Q_OBJECT
  QTemporaryDir themes_;

 private slots:
  void initTestCase() {
    QVERIFY(themes_.isValid());
    QIcon::setThemeName("hicolor");
  }

  void withoutAThemeIconTheBuiltInDrawingIsEveryWindowsIcon() {
    QIcon::setThemeSearchPaths({themes_.filePath("none")});
    vornix::ui::SetApplicationIcon();
    const QImage builtIn = Drawn(QIcon(vornix::ui::kBuiltInIcon));
    QVERIFY2(!builtIn.isNull(), "the built-in SVG cannot be drawn (Qt's SVG icon engine?)");
    // The wheel fills the middle: a drawing, not an empty picture.
    const QColor middle = builtIn.pixelColor(24, 24);
    QVERIFY2(middle.alpha() > 0, qPrintable(middle.name(QColor::HexArgb)));

    vornix::Session session;
    vornix::ui::MainWindow window(session);
    QMessageBox box(&window);
    for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.wheelDialog()),
                       static_cast<QWidget*>(&box)}) {
      QVERIFY2(!w->windowIcon().isNull(), qPrintable(w->objectName()));
      QCOMPARE(Drawn(w->windowIcon()), builtIn);
    }
  }

  void anInstalledThemeIconIsTakenFirst() {
    const QString root = themes_.filePath("installed");
    WriteTheme(root, Qt::magenta);
    QIcon::setThemeSearchPaths({root});
    vornix::ui::SetApplicationIcon();
    vornix::Session session;
    vornix::ui::MainWindow window(session);
    const QImage shown = Drawn(window.windowIcon());
    QCOMPARE(shown.pixelColor(24, 24), QColor(Qt::magenta));
  }
};

QTEST_MAIN(TestAppIcon)
#include "test_app_icon.moc"
