#pragma once

class QEvent;
class QMainWindow;
class QObject;

namespace vornix::ui {

struct CommandStrip;
struct Lists;
struct TableWidgets;

// The main window's keyboard: the Tab order, the focus handed back when a dialog
// closes, and the access keys that the buttons share with the menu bar.

// Number buttons 1..36, 00, 0, then the command strip and the lists; the first holds
// the focus when the window opens.
void SetTabOrder(QMainWindow* window, const TableWidgets& table, const CommandStrip& strip,
                 const Lists& lists);

// Activates the window again after one of the program's dialogs or windows that had the
// focus is hidden: without a window manager nothing hands the focus back, and typed
// spins and shortcuts would go nowhere until a click.
void ReturnFocusAfter(QMainWindow* window, QObject* hidden);

// An access key both a visible button of the strip and the menu bar claim goes to the
// button, as a button's does over the menu bar's; whether `event` was one.
bool PressButtonOfSharedKey(const CommandStrip& strip, QEvent* event);

}  // namespace vornix::ui
