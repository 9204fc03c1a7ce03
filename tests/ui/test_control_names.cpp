// The table of control names is the window's: every name in it is carried by exactly
// one object of the main window, and every object the window names is in it, so a
// control built under another name, or a name given twice, cannot pass unseen.

#include <QLayout>
#include <QMenu>
#include <QTabBar>
#include <QtTest>

#include "ui/control_names.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::ShowTable;

namespace {

// The names of `owner`'s objects, the menus' items included, the dialogs' left out: they
// are forms of their own.
void CollectNames(const QObject* owner, QStringList& names) {
  for (const QObject* child : owner->children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget)) continue;
    const QString name = child->objectName();
    // Qt's own parts (the main window's layout, a scroll area's viewport, a tab bar's
    // scroll buttons) are not controls.
    const bool qtOwn = name.startsWith("qt_") || qobject_cast<const QLayout*>(child) ||
                       qobject_cast<const QTabBar*>(owner);
    if (!name.isEmpty() && !qtOwn) names << name;
    CollectNames(child, names);
  }
}

}  // namespace

class TestControlNames : public QObject {
  Q_OBJECT
 private slots:
  void everyNameOnceAndNoOther() {
    auto table = ShowTable();
    QVERIFY(table);
    QStringList found{table->window.objectName()};
    CollectNames(&table->window, found);
    const QStringList listed = vornix::ui::names::MainWindowNames();

    QStringList twice;
    for (const QString& name : listed) {
      if (listed.count(name) > 1 && !twice.contains(name)) twice << name;
    }
    QVERIFY2(twice.isEmpty(), qPrintable("listed twice: " + twice.join(", ")));
    QStringList missing;
    QStringList duplicated;
    for (const QString& name : listed) {
      const qsizetype n = found.count(name);
      if (n == 0) missing << name;
      if (n > 1) duplicated << name;
    }
    QVERIFY2(missing.isEmpty(), qPrintable("not on the window: " + missing.join(", ")));
    QVERIFY2(duplicated.isEmpty(), qPrintable("carried twice: " + duplicated.join(", ")));
    QStringList unlisted;
    for (const QString& name : found) {
      if (!listed.contains(name)) unlisted << name;
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable("not in the table: " + unlisted.join(", ")));
  }
};

QTEST_MAIN(TestControlNames)
#include "test_control_names.moc"
