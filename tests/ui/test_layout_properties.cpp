// What holds for every window whatever its designed numbers are: no visible control lies
// over another (but the outline boxes beneath what stands on them), every control lies
// inside its window, every caption fits its control, every shortcut reaches its command
// and no key is taken twice. The main window is checked at every zoom step, in both table
// layouts, with each View family hidden and shown and in the other states that show or
// hide a control; the dialogs, the statistics window and the help window as they open.
// CTest runs the checks that depend on the faces a second time, with only the wide ones
// of fonts-dejavu-core.
//
// The places, sizes, captions and keys that the design fixes are checked against its own
// figures after that, written as the design gives them: formulas where it gives formulas,
// its tables where it gives tables.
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

#include "window_fixture.hpp"

using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;

namespace {

QString Name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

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

QString Shown(const QString& caption) {
  QString shown = caption;
  shown.replace(QLatin1String("&&"), QLatin1String("\x01"));
  shown.remove('&');
  shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return shown;
}

QString TooWide(const QWidget* w, const QString& text, qreal needed, qreal room) {
  return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
      .arg(Name(w), text)
      .arg(needed, 0, 'f', 1)
      .arg(room, 0, 'f', 1);
}

// The width in which an edit draws its text: Qt's edit keeps 2 pixels free on either
// side of its contents.
int EditRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QMargins margins = edit->textMargins();
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
         margins.left() - margins.right() - 4;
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

// Runs `whileOpen` on the modal dialog that `action` opens, then closes the dialog.
bool WithDialog(QAction* action, const std::function<void(QDialog*)>& whileOpen) {
  bool seen = false;
  QTimer::singleShot(0, action, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen = true;
    whileOpen(dialog);
    dialog->reject();
  });
  action->trigger();
  return seen;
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
      check(at + ", the simulation paused");
      t->Click("BtnClear");
      t->Key(Qt::Key_3);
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

  // Each key on a window of its own, in a state where every command can run: spins to
  // undo and to redo, a history row selected, a zoom to go out of. The command runs
  // (its dialogs are closed as they open).
  void everyKeyReachesItsCommand() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    auto t = ShowTable();
    QVERIFY(t);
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

  // ---- What the design fixes

  // The client area at 100%: the designed outer size of 928 x 493 less the classic
  // 96-dpi frame of 4 pixels a side, a caption bar of 19 and a menu bar of 20.
  void clientAreaAtActualSize() { QCOMPARE(designedClient_, QSize(928 - 8, 493 - 8 - 19 - 20)); }

  // The number cells: column c = (n - 1) / 3 and row r = (n - 1) % 3 of the numbers 1..36
  // at left 56 + 64c, the button's top 176 - 64r, its label 32 lower; 00 and 0 in their
  // outlined cells on the left, each label 40 below its button. Captions bold 19 px: the
  // red numbers in a red, the others black, 0 and 00 green.
  void numberCellsAsDesigned() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    const std::set<int> red = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    auto isRed = [](const QColor& c) { return c.red() > 150 && c.green() < 60 && c.blue() < 60; };
    auto isGreen = [](const QColor& c) { return c.green() > 80 && c.red() < 40 && c.blue() < 40; };
    auto isBlack = [](const QColor& c) { return c.lightness() < 40; };
    for (int n = 0; n <= 37; ++n) {
      const int c = (n - 1) / 3;
      const int r = (n - 1) % 3;
      QPoint button(56 + 64 * c, 176 - 64 * r);
      QPoint label = button + QPoint(0, 32);
      if (n == 37) button = {16, 56}, label = {16, 96};
      if (n == 0) button = {16, 144}, label = {16, 184};
      QPushButton* b = t->Button(QStringLiteral("Btn%1").arg(n));
      QVERIFY(b);
      QCOMPARE(b->geometry(), QRect(button, QSize(33, 33)));
      QCOMPARE(t->Label(QStringLiteral("Ln%1").arg(n))->geometry(), QRect(label, QSize(33, 17)));
      QCOMPARE(b->text(), n == 37 ? QString("00") : QString::number(n));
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
    QCOMPARE(t->Find("Shape13")->geometry(), QRect(8, 48, 49, 73));
    QCOMPARE(t->Find("Shape14")->geometry(), QRect(8, 136, 49, 73));
  }

  // The inside labels by the formulas of their places, c counting the table's columns.
  void insideLabelsAsDesigned() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("ActualSize1")->trigger();
    std::map<QString, QRect> places;
    for (int c = 0; c <= 11; ++c) {
      places[QStringLiteral("Ln2_%1").arg(5 * c + 1)] = {56 + 64 * c, 160, 33, 17};
      places[QStringLiteral("Ln2_%1").arg(5 * c + 2)] = {56 + 64 * c, 96, 33, 17};
      places[QStringLiteral("L%1c").arg(c + 1)] = {56 + 64 * c, 32, 33, 17};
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
    QCOMPARE(places.size(), std::size_t(57 + 1 + 1 + 22 + 12 + 11));
    const QPalette palette = QApplication::palette();
    for (const auto& [name, rect] : places) {
      QLabel* label = t->Label(name);
      QVERIFY2(label, qPrintable(name));
      QCOMPARE(label->geometry(), rect);
      QCOMPARE(label->font().pixelSize(), 11);
      QVERIFY(!label->font().bold());
      QColor fill = palette.color(QPalette::ToolTipBase);  // Doubles, ZeroPair, FiveNumbers
      if (name.startsWith("L4_")) fill = QColor(255, 255, 0);
      if (name.endsWith("c")) fill = QColor(130, 228, 105);
      if (name.startsWith("L2_")) fill = QColor(128, 255, 255);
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
      QCOMPARE(caption->font().pixelSize(), 16);
      QVERIFY(caption->font().bold());
      const QColor ink = caption->palette().color(QPalette::WindowText);
      QCOMPARE(ink.red() > 150 && ink.green() < 60, caption->text() == "red");
      QLabel* label = t->Label(box.label);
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
    const Line lines[] = {
        {"Label1", {8, 296}, {196, 604}, {32, 432}, {393, 24}},
        {"Label2", {8, 344}, {128, 400, 688}, {8, 292, 576}, {277, 24}},
        {"Label3", {8, 392}, {88, 300, 516, 724}, {4, 220, 436, 652}, {209, 25}},
    };
    for (int cut = 2; cut <= 4; ++cut) {
      const Line& line = lines[cut - 2];
      QLabel* caption = t->Label(line.caption);
      QCOMPARE(caption->pos(), line.captionAt);
      QCOMPARE(caption->text(), QStringLiteral("%1 Sectors").arg(cut));
      QVERIFY(!caption->autoFillBackground());  // on the green cloth
      for (int k = 1; k <= cut; ++k) {
        const int top = line.captionAt.y();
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
      if (f.rect.isEmpty()) {
        QCOMPARE(w->pos(), f.rect.topLeft());
      } else {
        QCOMPARE(w->geometry(), f.rect);
      }
      if (auto* button = qobject_cast<QAbstractButton*>(w)) QCOMPARE(button->text(), f.text);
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
      QCOMPARE(action->shortcut(), QKeySequence(item.key));
      QCOMPARE(action->isCheckable(), item.tick >= 0);
      if (item.tick >= 0) QCOMPARE(action->isChecked(), item.tick == 1);
    }
    // The designed items keep their order in their menus, the File menu's line before Exit.
    const QList<QAction*> file = t->Find<QMenu>("File1")->actions();
    QCOMPARE(file.indexOf(t->Action("Exit1")) - 1, file.indexOf(t->Find<QAction>("N2")));
    QVERIFY(t->Find<QAction>("N2")->isSeparator());
  }

  // The three dialogs' controls as designed: place, size (none: sized to the text), text,
  // face. A radio button's caption too wide for its room in the designed face is drawn
  // smaller, and only then.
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
    const bool opened = WithDialog(table_->Action(command), [&](QDialog* dialog) {
      auto* w = dialog->findChild<QWidget*>(control);
      QVERIFY2(w, qPrintable(control));
      QCOMPARE(w->pos(), place.topLeft());
      QCOMPARE(w->size(), place.isEmpty() ? w->sizeHint() : place.size());
      if (w->font().pixelSize() < px) {
        // Drawn smaller, and only because the designed size would cut the text.
        QFont designed = w->font();
        designed.setPixelSize(px);
        const QFontMetrics metrics(designed);
        qreal needed = 0;
        qreal room = 0;
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
          QStyleOptionButton option;
          option.initFrom(radio);
          option.text = radio->text();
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
      if (text.isNull()) return;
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

  void cleanupTestCase() { table_.reset(); }

 private:
  WorkingFolder dir_;
  QSize designedClient_;
  std::unique_ptr<Table> table_;  // one window for the rows of a table of cases
};

QTEST_MAIN(TestLayoutProperties)
#include "test_layout_properties.moc"
