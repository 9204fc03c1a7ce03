#include "ui/window_keys.hpp"

#include <QApplication>
#include <QMainWindow>
#include <QShortcutEvent>
#include <QTimer>
#include <vector>

#include "ui/table_builder.hpp"

namespace vornix::ui {

void SetTabOrder(QMainWindow* window, const TableWidgets& table, const CommandStrip& strip,
                 const Lists& lists) {
  std::vector<QWidget*> order;
  for (int n = 1; n <= 36; ++n) order.push_back(table.numberButtons[static_cast<std::size_t>(n)]);
  order.push_back(table.numberButtons[kDoubleZero]);
  order.push_back(table.numberButtons[0]);
  for (QWidget* widget : {static_cast<QWidget*>(strip.clearAll), static_cast<QWidget*>(strip.exit),
                          static_cast<QWidget*>(lists.history), static_cast<QWidget*>(strip.stop),
                          static_cast<QWidget*>(strip.run), static_cast<QWidget*>(lists.staging)}) {
    order.push_back(widget);
  }
  for (std::size_t i = 1; i < order.size(); ++i) window->setTabOrder(order[i - 1], order[i]);
  // A number button so focused does not take Space (see NumberButton).
  order.front()->setFocus();
}

void ReturnFocusAfter(QMainWindow* window, QObject* hidden) {
  auto* closing = qobject_cast<QWidget*>(hidden);
  if (!closing || closing == window || !closing->isWindow()) return;
  const Qt::WindowType type = closing->windowType();
  if (type != Qt::Dialog && type != Qt::Window && type != Qt::Sheet) return;  // no menus, tips
  // Qt has let go of the closing window's activation by now; another window that holds
  // it (a second dialog, another program's window) keeps it.
  if (QWidget* active = QApplication::activeWindow(); active && active != closing) return;
  // Once the closing is over: a box that a command opens next takes the focus itself.
  QTimer::singleShot(0, window, [window] {
    if (!window->isVisible() || window->isMinimized()) return;
    QWidget* active = QApplication::activeWindow();
    if (active && active != window) return;
    window->activateWindow();
    if (QWidget* last = window->focusWidget()) last->setFocus(Qt::ActiveWindowFocusReason);
  });
}

bool PressButtonOfSharedKey(const CommandStrip& strip, QEvent* event) {
  if (event->type() != QEvent::Shortcut) return false;
  const auto* shortcut = static_cast<QShortcutEvent*>(event);
  if (!shortcut->isAmbiguous()) return false;
  for (QPushButton* button : {strip.clearAll, strip.run, strip.stop, strip.exit}) {
    if (button->isVisible() && QKeySequence::mnemonic(button->text()) == shortcut->key()) {
      button->animateClick();
      return true;
    }
  }
  return false;
}

}  // namespace vornix::ui
