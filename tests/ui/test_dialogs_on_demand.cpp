// The dialogs and the help window are made the first time they are wanted, not at
// start, and kept from then on: what a start-up loaded shows in them when they are made
// later, and what the user left in them is there at the next showing.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "window_fixture.hpp"

using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::WorkingFolder;

namespace {

QWidget* TopLevel(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}

// Opens the dialog behind `action`; `whileOpen` runs on it, then it is cancelled.
// Returns the dialog that showed.
QDialog* Show(vornix::ui::testing::Table& t, const char* action,
              const std::function<void(QDialog*)>& whileOpen = {}) {
  QDialog* shown = nullptr;
  ModalCatcher catcher(0, [&] {
    shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (shown && whileOpen) whileOpen(shown);
  });
  t.Action(action)->trigger();
  return catcher.dialogs == 1 ? shown : nullptr;
}

}  // namespace

class TestDialogsOnDemand : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName("Vornix"); }

  void init() {
    dir_.emplace();
    QVERIFY(dir_->Enter());
  }

  void cleanup() { dir_.reset(); }

  void noDialogAtStart() {
    auto t = ShowTable();
    QVERIFY(t);
    QVERIFY(t->window.findChildren<QDialog*>().isEmpty());
    QVERIFY(!TopLevel("HelpWindow"));
  }

  // The settings fill the session; the dialog made afterwards shows them.
  void wheelDialogMadeAfterStartShowsTheLoadedSettings() {
    QFile ini("VNX.INI");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(
        "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n1,2,3\r\n4,5\r\nTRUE\r\nFALSE\r\nTRUE\r\n"
        "FALSE\r\n");
    ini.close();
    auto t = ShowTable();
    QVERIFY(t);
    QString customA;
    QString customE;
    std::array<bool, 4> marks{};
    QDialog* wheel = Show(*t, "Roulettewhell1", [&](QDialog* d) {
      customA = d->findChild<QLineEdit*>("ACustom")->text();
      customE = d->findChild<QLineEdit*>("ECustom")->text();
      for (int i = 0; i < 4; ++i) {
        marks[i] = d->findChild<QAbstractButton*>(QString("RadioButton%1").arg(i + 1))->isChecked();
      }
    });
    QVERIFY(wheel);
    QCOMPARE(wheel->objectName(), QString("Whell"));
    QCOMPARE(customA, QString("1,2,3"));
    QCOMPARE(customE, QString("4,5"));
    QCOMPARE(marks, (std::array<bool, 4>{false, false, true, false}));
  }

  void dialogsKeepWhatWasLeftInThem() {
    auto t = ShowTable();
    QVERIFY(t);
    QDialog* delay = Show(*t, "Delay1", [](QDialog* d) {
      auto* edit = d->findChild<QAbstractSpinBox*>("SpinEdit1")->findChild<QLineEdit*>();
      edit->selectAll();
      QTest::keyClicks(edit, "37");
    });
    QVERIFY(delay);
    QString again;
    QCOMPARE(
        Show(*t, "Delay1",
             [&](QDialog* d) { again = d->findChild<QAbstractSpinBox*>("SpinEdit1")->text(); }),
        delay);
    QCOMPARE(again, QString("37"));

    QDialog* wheel = Show(*t, "Roulettewhell1", [](QDialog* d) {
      QTest::keyClicks(d->findChild<QLineEdit*>("ECustom"), "9,8");
    });
    QVERIFY(wheel);
    QString typed;
    QCOMPARE(Show(*t, "Roulettewhell1",
                  [&](QDialog* d) { typed = d->findChild<QLineEdit*>("ECustom")->text(); }),
             wheel);
    QCOMPARE(typed, QString("9,8"));

    QDialog* about = Show(*t, "About1");
    QVERIFY(about);
    QCOMPARE(Show(*t, "About1"), about);
  }

  // Each file dialog is made once; Delete borrows Open's.
  void fileDialogsAreMadeOnceEach() {
    auto t = ShowTable();
    QVERIFY(t);
    QDialog* open = Show(*t, "Open1");
    QVERIFY(open);
    QCOMPARE(open->objectName(), QString("OpenDialog1"));
    QCOMPARE(t->window.findChildren<QFileDialog*>().size(), 1);
    QDialog* save = Show(*t, "Save1");
    QVERIFY(save);
    QCOMPARE(save->objectName(), QString("SaveDialog1"));
    QCOMPARE(Show(*t, "Delete1"), open);
    QCOMPARE(Show(*t, "Open1"), open);
    QCOMPARE(Show(*t, "Save1"), save);
    QCOMPARE(t->window.findChildren<QFileDialog*>().size(), 2);
  }

  void helpWindowIsMadeOnce() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("Contents1")->trigger();
    QWidget* help = TopLevel("HelpWindow");
    QVERIFY(help);
    QVERIFY(help->isVisible());
    help->close();
    t->Action("Contents1")->trigger();
    QCOMPARE(TopLevel("HelpWindow"), help);
    QVERIFY(help->isVisible());
  }

 private:
  std::optional<WorkingFolder> dir_;
};

QTEST_MAIN(TestDialogsOnDemand)
#include "test_dialogs_on_demand.moc"
