/*
 * Builds the main window's whole menu bar in one pass and returns a pointer to each item in a
 * Menus struct. One helper appends a titled menu to the bar, the other appends an item with its
 * object name and shortcut. Entries are added in display order, so moving a call moves the entry
 * on screen. Nothing is connected here, and every field of Menus is filled before the return.
 */
#include "ui/menu_builder.hpp"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ui/control_names.hpp"

namespace vornix::ui {

Menus BuildMenus(QMainWindow* window) {
  Menus m;
  // menuBar() creates an empty bar when the window has none, so bar is not null. Menus are
  // appended to it: a second call for the same window would add a second set.
  QMenuBar* bar = window->menuBar();
  bar->setObjectName(names::kMenuBar);
  // Menus are drawn in the desktop's menu font, not in the window font.
  bar->setFont(QApplication::font("QMenuBar"));

  // The title shown in the bar is the menu's own QAction, a separate object from the QMenu, so it
  // gets a separate name derived from the menu's. The bar owns the menu.
  auto addMenu = [&](const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(names::MenuTitle(name));
    return menu;
  };
  // The menu owns the new action, so the pointers kept in Menus last only as long as their menus.
  // An item without a shortcut passes an empty QKeySequence, which sets no key.
  auto addItem = [&](QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
  };

  // A free function has no tr(), so the translation context is spelled out. The QT_TRANSLATE_NOOP
  // texts below must use the same "Table", or their lookup would miss.
  QMenu* file = addMenu(names::kFileMenu, QCoreApplication::translate("Table", "&File"));
  m.newSimulation = addItem(file, names::kNewSimulationItem,
                            QCoreApplication::translate("Table", "&New Simulation"),
                            QKeySequence(Qt::CTRL | Qt::Key_N));
  m.open = addItem(file, names::kOpenItem, QCoreApplication::translate("Table", "&Open..."),
                   QKeySequence(Qt::CTRL | Qt::Key_O));
  m.importSpins = addItem(file, names::kImportSpinsItem,
                          QCoreApplication::translate("Table", "&Import Spins..."));
  m.exportFile =
      addItem(file, names::kExportItem, QCoreApplication::translate("Table", "&Export..."));
  m.save = addItem(file, names::kSaveItem, QCoreApplication::translate("Table", "&Save"),
                   QKeySequence(Qt::CTRL | Qt::Key_S));
  m.deleteFile = addItem(file, names::kDeleteItem, QCoreApplication::translate("Table", "&Delete"),
                         QKeySequence(Qt::CTRL | Qt::Key_D));
  file->addSeparator()->setObjectName(names::kTablesSeparator);
  m.newTable =
      addItem(file, names::kNewTableItem, QCoreApplication::translate("Table", "New &Table"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  m.closeTable =
      addItem(file, names::kCloseTableItem, QCoreApplication::translate("Table", "&Close Table"),
              QKeySequence(Qt::CTRL | Qt::Key_W));
  // "Reopen Closed &Table" would share its letter with New Table.
  m.reopenTable = addItem(file, names::kReopenTableItem,
                          QCoreApplication::translate("Table", "&Reopen Closed Table"));
  file->addSeparator()->setObjectName(names::kFileSeparator);
  // Ctrl+X quits here, so no other item of the window can take it: Qt triggers neither action when
  // two enabled ones share a key.
  m.exit = addItem(file, names::kExitItem, QCoreApplication::translate("Table", "E&xit"),
                   QKeySequence(Qt::CTRL | Qt::Key_X));

  // Alt+E is the Exit button's key, and a button's key wins over a menu title's: the
  // Edit menu takes Alt+D, so Alt+E never quits when the Edit menu was meant.
  QMenu* edit = addMenu(names::kEditMenu, QCoreApplication::translate("Table", "E&dit"));
  m.undo = addItem(edit, names::kUndoItem, QCoreApplication::translate("Table", "&Undo"),
                   QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Redo has two keys, which addItem cannot take, so setShortcuts fills the list afterwards. The
  // first entry, Ctrl+Shift+Z, is the one shown beside the caption.
  m.redo = addItem(edit, names::kRedoItem, QCoreApplication::translate("Table", "&Redo"));
  m.redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addSeparator();
  m.removeSpin =
      addItem(edit, names::kRemoveSpinItem, QCoreApplication::translate("Table", "Re&move spin"),
              QKeySequence(Qt::Key_Delete));
  m.correctSpin = addItem(edit, names::kCorrectSpinItem,
                          QCoreApplication::translate("Table", "&Correct spin..."));
  edit->addSeparator();
  // The main window has no text field, so Ctrl+V is free for the list of spins; a dialog's
  // field keeps its own paste.
  m.pasteSpins =
      addItem(edit, names::kPasteSpinsItem, QCoreApplication::translate("Table", "&Paste Spins"),
              QKeySequence(Qt::CTRL | Qt::Key_V));

  struct Item {
    const char* name;
    const char* caption;
    Qt::Key key;
  };
  // QT_TRANSLATE_NOOP only marks the text for the translation tools; the loop below translates it
  // at run time. Row i becomes families[i], so the rows must keep the order that array promises.
  const Item kViewItems[] = {
      {names::kFamilyItems[0], QT_TRANSLATE_NOOP("Table", "Show/Hide Numbers"), Qt::Key_F2},
      {names::kFamilyItems[1], QT_TRANSLATE_NOOP("Table", "Show/Hide Double"), Qt::Key_F3},
      {names::kFamilyItems[2], QT_TRANSLATE_NOOP("Table", "Show/Hide Four"), Qt::Key_F4},
      {names::kFamilyItems[3], QT_TRANSLATE_NOOP("Table", "Show/Hide Columns"), Qt::Key_F5},
      {names::kFamilyItems[4], QT_TRANSLATE_NOOP("Table", "Show/Hide Two Columns"), Qt::Key_F6},
  };
  QMenu* view = addMenu(names::kViewMenu, QCoreApplication::translate("Table", "&View"));
  // The table's five rows match the five slots of m.families: a row added here needs a larger
  // array there, or the loop would write past its end.
  for (std::size_t i = 0; i < std::size(kViewItems); ++i) {
    QAction* action = addItem(view, kViewItems[i].name,
                              QCoreApplication::translate("Table", kViewItems[i].caption),
                              QKeySequence(kViewItems[i].key));
    action->setCheckable(true);
    // Checked before the caller can connect anything, so this first toggle reaches no command.
    action->setChecked(true);
    m.families[i] = action;
  }
  view->addSeparator()->setObjectName(names::kStatisticsSeparator);
  m.statistics =
      addItem(view, names::kStatisticsItem, QCoreApplication::translate("Table", "&Statistics..."),
              QKeySequence(Qt::CTRL | Qt::Key_T));

  // Row i pairs with kCounterModes[i], which decides the first check mark below; reorder both
  // together.
  const Item kCounterItems[] = {
      {names::kCounterItems[0], QT_TRANSLATE_NOOP("Table", "Show Miss"), Qt::Key_F7},
      {names::kCounterItems[1], QT_TRANSLATE_NOOP("Table", "Show Max. Miss"), Qt::Key_F8},
      {names::kCounterItems[2], QT_TRANSLATE_NOOP("Table", "Show Count"), Qt::Key_F9},
  };
  // The zoom scales the table, so it sits with the commands that show and hide it. "+"
  // needs Shift on many keyboards: Ctrl+= zooms in as well.
  view->addSeparator()->setObjectName(names::kZoomSeparator);
  m.zoomIn = addItem(view, names::kZoomInItem, QCoreApplication::translate("Table", "Zoom &In"));
  // The last entry is the plus of the numeric keypad, which Qt reports with KeypadModifier set.
  // Minus and zero below follow the same pattern.
  m.zoomIn->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))});
  m.zoomOut = addItem(view, names::kZoomOutItem, QCoreApplication::translate("Table", "Zoom &Out"));
  m.zoomOut->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Minus),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))});
  m.actualSize =
      addItem(view, names::kActualSizeItem, QCoreApplication::translate("Table", "&Actual Size"));
  m.actualSize->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_0),
       QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0))});

  QMenu* counter = addMenu(names::kCounterMenu, QCoreApplication::translate("Table", "&Counter"));
  for (std::size_t i = 0; i < std::size(kCounterItems); ++i) {
    QAction* action = addItem(counter, kCounterItems[i].name,
                              QCoreApplication::translate("Table", kCounterItems[i].caption),
                              QKeySequence(kCounterItems[i].key));
    action->setCheckable(true);
    // kCounterModes[0] is Miss, so F7's item starts checked and those of F8 and F9 do not. These
    // items share no action group, so Qt does not clear one when another is checked.
    action->setChecked(kCounterModes[i] == DisplayMode::Miss);
    m.counter[i] = action;
  }

  QMenu* options = addMenu(names::kOptionsMenu, QCoreApplication::translate("Table", "&Options"));
  m.wheel =
      addItem(options, names::kWheelItem, QCoreApplication::translate("Table", "Roulette wheel"));
  m.speed = addItem(options, names::kSpeedItem, QCoreApplication::translate("Table", "&Speed"));
  // Built by hand because addMenu would hang it on the bar rather than inside Options.
  QMenu* highlight =
      options->addMenu(QCoreApplication::translate("Table", "&Highlight unusual misses"));
  highlight->setObjectName(names::kHighlightMenu);
  highlight->menuAction()->setObjectName(names::MenuTitle(names::kHighlightMenu));
  // The group makes the levels exclusive: checking 1% unchecks 5%. The submenu is its parent and
  // deletes it.
  auto* levels = new QActionGroup(highlight);
  levels->setExclusive(true);
  const char* const kHighlightItems[][2] = {
      {names::kHighlightItems[0], QT_TRANSLATE_NOOP("Table", "&Off")},
      {names::kHighlightItems[1], QT_TRANSLATE_NOOP("Table", "&5%")},
      {names::kHighlightItems[2], QT_TRANSLATE_NOOP("Table", "&1%")},
      {names::kHighlightItems[3], QT_TRANSLATE_NOOP("Table", "&0.1%")}};
  for (std::size_t i = 0; i < m.highlight.size(); ++i) {
    QAction* action = addItem(highlight, kHighlightItems[i][0],
                              QCoreApplication::translate("Table", kHighlightItems[i][1]));
    action->setCheckable(true);
    // Only i = 0, Off, starts checked, so the exclusive group begins with exactly one choice.
    action->setChecked(i == 0);
    levels->addAction(action);
    m.highlight[i] = action;
  }
  m.sequentialMonitoring = addItem(options, names::kSequentialMonitoringItem,
                                   QCoreApplication::translate("Table", "Sequential &monitoring"));
  // Left unchecked; SequentialAlarms sets the stored state on the item it is given.
  m.sequentialMonitoring->setCheckable(true);
  options->addSeparator();
  m.restoreRecord = addItem(options, names::kRestoreRecordItem,
                            QCoreApplication::translate("Table", "&Restore the record at start"));
  m.restoreRecord->setCheckable(true);
  // The same default as Preferences::RestoreRecord() gives when nothing is stored.
  m.restoreRecord->setChecked(true);

  QMenu* help = addMenu(names::kHelpMenu, QCoreApplication::translate("Table", "&Help"));
  m.contents =
      addItem(help, names::kContentsItem, QCoreApplication::translate("Table", "&Contents"));
  m.about = addItem(help, names::kAboutItem, QCoreApplication::translate("Table", "&About..."));
  return m;
}

}  // namespace vornix::ui
