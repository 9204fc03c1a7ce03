// What holds for every window whatever its designed numbers are: no visible control lies
// over another (but the outline boxes beneath what stands on them), every control lies
// inside its window, every caption fits its control, every shortcut reaches its command
// and no key is taken twice. The main window is checked at every zoom step, in both table
// layouts, with each View family hidden and shown and in the other states that show or
// hide a control; the dialogs, the statistics window and the help window as they open.
// CTest runs the checks that depend on the faces a second time, with only the wide ones
// of fonts-dejavu-core.
// What the design fixes of places, sizes, captions and keys has a test of its own.
//
// Only objectNames and Qt's own API reach the controls, so the checks hold however the
// window's classes are named and split.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "layout_probes.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::EditRoom;
using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::Name;
using vornix::ui::testing::Shown;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WithDialog;
using vornix::ui::testing::WorkingFolder;

namespace {

QString Described(const QWidget* w) {
  const QRect g = w->geometry();
  return QStringLiteral("%1 (%2, %3, %4 x %5)")
      .arg(Name(w))
      .arg(g.x())
      .arg(g.y())
      .arg(g.width())
      .arg(g.height());
}

// The controls a widget holds at places of its own, in stacking order, bottom first.
QList<QWidget*> VisibleChildren(const QWidget* parent) {
  QList<QWidget*> shown;
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && !w->isWindow() && !w->isHidden()) shown << w;
  }
  return shown;
}

// An outline box: a bare frame, with nothing of its own to show, made to lie beneath the
// captions and labels that stand on it.
bool IsOutlineBox(const QWidget* w) {
  return w->metaObject() == &QFrame::staticMetaObject;
}

// Two controls that meet along their edges share a line of pixels (the table's cells do,
// as drawn): as thick as one designed pixel at the zoom in force. More than that on both
// axes is one control over another.
QStringList Overlaps(const QWidget* parent, int edge) {
  QStringList found;
  const QList<QWidget*> shown = VisibleChildren(parent);
  for (int i = 0; i < shown.size(); ++i) {
    for (int j = i + 1; j < shown.size(); ++j) {
      const QRect both = shown[i]->geometry() & shown[j]->geometry();
      if (both.width() <= edge || both.height() <= edge) continue;
      if (IsOutlineBox(shown[i])) continue;  // beneath: it comes first
      found << Described(shown[i]) + " and " + Described(shown[j]);
    }
  }
  return found;
}

QStringList OutsideOf(const QWidget* parent) {
  QStringList found;
  for (QWidget* w : VisibleChildren(parent)) {
    if (!parent->rect().contains(w->geometry())) {
      found << QStringLiteral("%1 outside %2 x %3")
                   .arg(Described(w))
                   .arg(parent->width())
                   .arg(parent->height());
    }
  }
  return found;
}

// The same two properties for every widget of a window laid out by its layouts: each
// widget's children among themselves and inside it, down the tree. Qt's own composite
// widgets place their parts, so only widgets of the program are looked into.
void PlacementProblems(const QWidget* root, QStringList& problems) {
  problems << Overlaps(root, 0) << OutsideOf(root);
  for (QWidget* child : VisibleChildren(root)) {
    if (qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child) ||
        qobject_cast<QAbstractScrollArea*>(child) || qobject_cast<QTabBar*>(child)) {
      continue;
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
      if (QWidget* page = tabs->currentWidget()) PlacementProblems(page, problems);
      continue;
    }
    PlacementProblems(child, problems);
  }
}

QString TooWide(const QWidget* w, const QString& text, qreal needed, qreal room) {
  return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
      .arg(Name(w), text)
      .arg(needed, 0, 'f', 1)
      .arg(room, 0, 'f', 1);
}

// What of a control's text its control would cut off: measured from the ink of the text
// in the room the style leaves it. The table's labels draw their texts themselves and
// have a check of their own, ink on edges in every mode up to the widest count.
QStringList ClippedTexts(const QWidget* root, const QWidget* skipLabelsOn) {
  QStringList found;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (w->window() != root->window() || !w->isVisibleTo(root->window())) continue;
    if (auto* button = qobject_cast<QPushButton*>(w)) {
      if (button->text().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      option.icon = button->icon();
      option.iconSize = button->iconSize();
      const QRect room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const QString text = Shown(button->text());
      const QRectF ink = QFontMetricsF(button->font()).tightBoundingRect(text);
      // The style draws an icon left of the caption with 4 pixels between them.
      const qreal needed =
          ink.width() + (button->icon().isNull() ? 0 : option.iconSize.width() + 4);
      if (needed > room.width()) found << TooWide(button, text, needed, room.width());
      if (ink.height() > room.height()) found << TooWide(button, text, ink.height(), room.height());
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      QStyleOptionButton option;
      option.initFrom(radio);
      option.text = radio->text();
      const QRect room =
          radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
      const QString text = Shown(radio->text());
      const qreal needed = QFontMetricsF(radio->font()).horizontalAdvance(text);
      if (needed > room.width()) found << TooWide(radio, text, needed, room.width());
      const QRectF ink = QFontMetricsF(radio->font()).tightBoundingRect(text);
      if (ink.height() > room.height()) found << TooWide(radio, text, ink.height(), room.height());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->parentWidget() == skipLabelsOn || label->text().isEmpty()) continue;
      QString text = label->text();
      const bool rich = label->textFormat() == Qt::RichText ||
                        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
      const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
      QSizeF needed;
      if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setHtml(text);
        document.setDocumentMargin(0);
        if (label->wordWrap()) document.setTextWidth(room.width());
        needed = document.size();
        text = document.toPlainText();
      } else {
        if (label->buddy()) text = Shown(text);
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        needed = QFontMetricsF(label->font()).boundingRect(QRectF(room), flags, text).size();
      }
      if (std::ceil(needed.width() - 0.01) > room.width() ||
          std::ceil(needed.height() - 0.01) > room.height()) {
        found << QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                     .arg(Name(label), text.left(60))
                     .arg(needed.width(), 0, 'f', 1)
                     .arg(needed.height(), 0, 'f', 1)
                     .arg(room.width())
                     .arg(room.height());
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      // An edit the user types into scrolls its text; one that only shows a text shows
      // all of it.
      if (!edit->isReadOnly() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) continue;
      const qreal room = EditRoom(edit);
      const qreal needed = QFontMetricsF(edit->font()).horizontalAdvance(edit->text());
      if (needed > room) found << TooWide(edit, edit->text().left(30) + "...", needed, room);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, combo);
      for (int i = 0; i < combo->count(); ++i) {
        const qreal needed = QFontMetricsF(combo->font()).horizontalAdvance(combo->itemText(i));
        if (needed > room.width())
          found << TooWide(combo, combo->itemText(i), needed, room.width());
      }
    }
  }
  return found;
}

// A wheel chosen as the user chooses it: its button in the wheel dialog.
bool ChooseWheel(Table& t, const char* radio) {
  return WithDialog(t.Action("Roulettewhell1"), [radio](QDialog* dialog) {
    if (auto* button = dialog->findChild<QAbstractButton*>(radio)) button->click();
  });
}

// The View menu's commands that show and hide a family: its ticked items with a key.
QList<QAction*> FamilyToggles(const Table& t) {
  QList<QAction*> toggles;
  for (QAction* a : t.Find<QMenu>("View1")->actions()) {
    if (a->isCheckable() && !a->shortcut().isEmpty()) toggles << a;
  }
  return toggles;
}

// Every action with a key, its menu's or its own.
QList<QAction*> KeyedActions(const Table& t) {
  QList<QAction*> keyed;
  for (QAction* a : t.window.findChildren<QAction*>()) {
    if (!a->shortcuts().isEmpty()) keyed << a;
  }
  return keyed;
}

}  // namespace

class TestLayoutProperties : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    QVERIFY(dir_.Enter());
    // The designed client area, against which each zoom step is measured.
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    designedClient_ = t->window.centralWidget()->size();
    // A run under other faces checks nothing new unless its fontconfig took.
    const QString face = qEnvironmentVariable("VORNIX_EXPECTED_FACE");
    if (!face.isEmpty()) QCOMPARE(QFontInfo(t->Button("BtnClear")->font()).family(), face);
  }

  // ---- The main window

  void tableControlsNeitherOverlapNorLeaveTheWindow_data() {
    QTest::addColumn<QString>("wheel");
    QTest::newRow("American") << "RadioButton1";
    QTest::newRow("European") << "RadioButton2";
  }

  void tableControlsNeitherOverlapNorLeaveTheWindow() {
    QFETCH(QString, wheel);
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    QVERIFY(ChooseWheel(*t, qPrintable(wheel)));
    // The window takes the keys again once the dialog has gone.
    QTRY_COMPARE(QApplication::activeWindow(), &t->window);
    QWidget* client = t->window.centralWidget();
    const QList<QAction*> toggles = FamilyToggles(*t);
    QVERIFY(toggles.size() >= 5);
    QAction* zoomIn = t->Action("ZoomIn1");

    // Each fault once, with the first state that shows it.
    std::map<QString, QStringList> problems;
    auto check = [&](const QString& when) {
      const qreal factor = qreal(client->width()) / designedClient_.width();
      QStringList found = Overlaps(client, int(std::ceil(factor)));
      found << OutsideOf(client);
      if (!t->window.rect().contains(client->geometry()) ||
          client->geometry().intersects(t->window.menuBar()->geometry())) {
        found << "the client area " + Described(client) + " is not below the menu bar";
      }
      for (const QString& f : found) problems[f] << when;
    };

    QLabel* notice = t->Label("RestoreNotice");
    QVERIFY(notice);
    for (int step = 0;; ++step) {
      const QString at = QStringLiteral("zoom step %1").arg(step);
      // As a start that restored a full record shows it for a while.
      notice->setText(QStringLiteral("Restored 32767 spins"));
      notice->show();
      check(at);
      for (QAction* toggle : toggles) {
        toggle->trigger();
        check(at + ", " + toggle->objectName() + " hidden");
        toggle->trigger();
      }
      for (QAction* toggle : toggles) toggle->trigger();
      check(at + ", every family hidden");
      for (QAction* toggle : toggles) toggle->trigger();
      // The captions of the other modes, the simulation's strip, a typed digit waiting.
      for (const char* mode : {"ShowMaxMiss", "ShowCount", "ShowMiss"}) {
        t->Action(mode)->trigger();
        check(at + ", " + mode);
      }
      t->Key(Qt::Key_N, Qt::ControlModifier);
      t->Key(Qt::Key_Escape);
      QVERIFY(t->Find("BtnStop")->isVisible() && t->Find("StaticText1")->isVisible());
      check(at + ", the simulation paused");
      t->Click("BtnClear");
      t->Key(Qt::Key_3);
      QVERIFY(t->Find("TypedPending")->isVisible());
      check(at + ", a digit typed");
      t->Key(Qt::Key_Escape);
      if (!zoomIn->isEnabled()) break;
      zoomIn->trigger();
      QVERIFY(client->width() > designedClient_.width());
    }
    t->Action("ActualSize1")->trigger();
    QStringList report;
    for (const auto& [problem, states] : problems) {
      report << QStringLiteral("%1 (at %2, in %3 states)")
                    .arg(problem, states.first())
                    .arg(states.size());
    }
    QVERIFY2(report.isEmpty(), qPrintable(report.join("\n")));
  }

  // The table's own texts have their check in the fit test; here the buttons' captions,
  // and the history's widest row beside the scroll bar of a list longer than it shows.
  void tableButtonCaptionsAndRowsFit() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    QWidget* client = t->window.centralWidget();
    t->Find("BtnStop")->show();
    for (int i = 0; i < 40; ++i) t->Click(i % 2 ? "Btn37" : "Btn36");
    QListView* history = t->List("ListBox1");
    QStringList problems;
    for (int step = 0;; ++step) {
      for (const QString& p : ClippedTexts(client, client)) {
        problems << QStringLiteral("zoom step %1: %2").arg(step).arg(p);
      }
      QApplication::processEvents();  // the list lays its rows out again
      QVERIFY(history->verticalScrollBar()->isVisible());
      for (int row = 0; row < 2; ++row) {
        const QModelIndex index = history->model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(history);
        option.font = history->font();
        option.fontMetrics = history->fontMetrics();
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = index.data().toString();
        const int needed = history->itemDelegate()->sizeHint(option, index).width();
        if (needed > history->viewport()->width()) {
          problems << QStringLiteral("zoom step %1: ListBox1 row \"%2\" needs %3 px, has %4")
                          .arg(step)
                          .arg(option.text)
                          .arg(needed)
                          .arg(history->viewport()->width());
        }
      }
      if (!t->Action("ZoomIn1")->isEnabled()) break;
      t->Action("ZoomIn1")->trigger();
    }
    t->Action("ActualSize1")->trigger();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // ---- The dialogs and the statistics window

  void dialogControlsFitTheirDialog_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("wheel") << "Roulettewhell1";
    QTest::newRow("speed") << "Delay1";
    QTest::newRow("about") << "About1";
    QTest::newRow("correct spin") << "CorrectSpin1";
  }

  void dialogControlsFitTheirDialog() {
    QFETCH(QString, command);
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn17");
    QListView* history = t->List("ListBox1");
    history->setCurrentIndex(history->model()->index(0, 0));
    QStringList problems;
    const bool opened = WithDialog(t->Action(command), [&](QDialog* dialog) {
      if (dialog->layout()) {
        PlacementProblems(dialog, problems);
      } else {
        problems << Overlaps(dialog, 1) << OutsideOf(dialog);
      }
      problems << ClippedTexts(dialog, nullptr);
    });
    QVERIFY2(opened, qPrintable(command + " opened no dialog"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // The windows of their own that the menus open, each page of them.
  void windowsOfTheirOwnFit_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("statistics") << "Statistics1"
                                << "StatisticsForm";
    QTest::newRow("help") << "Contents1"
                          << "HelpWindow";
  }

  void windowsOfTheirOwnFit() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    auto t = ShowTable();
    QVERIFY(t);
    for (const char* b : {"Btn17", "Btn5", "Btn0", "Btn17"}) t->Click(b);
    t->Action(command)->trigger();
    QWidget* opened = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == window && w->isVisible()) opened = w;
    }
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    auto* pages = opened->findChild<QTabWidget*>();
    QStringList problems;
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
      if (pages) pages->setCurrentIndex(page);
      QApplication::processEvents();
      QStringList found;
      PlacementProblems(opened, found);
      found << ClippedTexts(opened, nullptr);
      for (const QString& f : found) problems << (pages ? pages->tabText(page) + ": " : "") + f;
    }
    opened->close();
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // ---- Keys

  void noKeyIsTakenTwice() {
    auto t = ShowTable();
    QVERIFY(t);
    std::map<QString, QStringList> byKey;
    for (QAction* a : KeyedActions(*t)) {
      for (const QKeySequence& key : a->shortcuts()) byKey[key.toString()] << a->objectName();
    }
    for (QShortcut* s : t->window.findChildren<QShortcut*>()) {
      byKey[s->key().toString()] << s->objectName();
    }
    QStringList twice;
    for (const auto& [key, names] : byKey) {
      if (names.size() > 1) twice << key + ": " + names.join(", ");
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join("; ")));
    QVERIFY(byKey.size() >= 20);  // the menus' keys were found at all
  }

  // Alt and a letter open a menu title; in an open menu the letter alone picks its item.
  // A letter taken twice in one of them picks nothing: it only moves between the two.
  void noMenuTakesALetterTwice() {
    auto t = ShowTable();
    QVERIFY(t);
    QStringList twice;
    auto check = [&twice](const QString& where, const QList<QAction*>& items) {
      std::map<QString, QStringList> byLetter;
      for (QAction* a : items) {
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (!key.isEmpty()) byLetter[key.toString()] << a->text();
      }
      for (const auto& [key, captions] : byLetter) {
        if (captions.size() > 1) twice << where + " " + key + ": " + captions.join(", ");
      }
    };
    check("menu bar", t->window.menuBar()->actions());
    int menus = 0;
    for (QMenu* menu : t->window.findChildren<QMenu*>()) {
      check(menu->objectName(), menu->actions());
      ++menus;
    }
    QVERIFY(menus >= 6);
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join("; ")));
  }

  void everyKeyReachesItsCommand_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("key");
    auto t = ShowTable();
    QVERIFY(t);
    for (QAction* a : KeyedActions(*t)) {
      for (const QKeySequence& key : a->shortcuts()) {
        QTest::addRow("%s %s", qPrintable(a->objectName()), qPrintable(key.toString()))
            << a->objectName() << key;
      }
    }
  }

  // Each key on a window of its own, in a state where every command can run: a second
  // table in front, which can be closed, spins to undo and to redo, a history row
  // selected, a zoom to go out of. The command runs (its dialogs are closed as they open).
  void everyKeyReachesItsCommand() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("NewTable1")->trigger();
    t->Action("ActualSize1")->trigger();
    t->Action("ZoomIn1")->trigger();
    for (const char* b : {"Btn17", "Btn5", "Btn8"}) t->Click(b);
    t->Action("Undo1")->trigger();
    QListView* history = t->List("ListBox1");
    history->setCurrentIndex(history->model()->index(0, 0));
    QAction* command = t->Action(action);
    QVERIFY(command);
    QVERIFY2(command->isEnabled(), "disabled: give it a state in which it runs");
    QSignalSpy triggered(command, &QAction::triggered);
    {
      ModalCatcher catcher;
      QTest::keySequence(&t->window, key);
      QTRY_COMPARE(triggered.count(), 1);
    }
    if (auto* zoom = t->Action("ActualSize1"); zoom->isEnabled()) zoom->trigger();
  }

 private:
  WorkingFolder dir_;
  QSize designedClient_;
};

QTEST_MAIN(TestLayoutProperties)
#include "test_layout_properties.moc"
