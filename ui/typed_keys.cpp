/*
 * Feeds key presses and a pause timer into the typed spins and reports whether each key was taken.
 * Each input goes through the command runner, after which AfterKey beeps on a refusal and sets the
 * timer by the deadline that the typed spins report. When the timer runs out, Pause takes the same
 * path.
 */
#include "ui/typed_keys.hpp"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <climits>

#include "table/session.hpp"
#include "ui/command_runner.hpp"
#include "ui/control_names.hpp"

namespace vornix::ui {

using Key = vornix::TypedSpins::Key;
using KeyResult = vornix::TypedSpins::KeyResult;

TypedKeys::TypedKeys(QMainWindow* window, vornix::Session& session, const CommandRunner& runner)
    : QObject(window),
      window_(window),
      typed_(session, session.SteadyClock()),
      runner_(runner),
      pause_(new QTimer(this)) {
  pause_->setObjectName(names::kTypedEntryTimer);
  pause_->setSingleShot(true);
  connect(pause_, &QTimer::timeout, this, &TypedKeys::Pause);
}

bool TypedKeys::KeyPressed(QObject* watched, QKeyEvent* key) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_ || !window_->isActiveWindow()) return false;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  QWidget* focus = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) ||
      qobject_cast<QTextEdit*>(focus)) {
    return false;
  }
  // The keypad flag is let through so that keypad digits count; Ctrl, Alt, Shift or Meta leaves
  // the key to others.
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  Key typedKey = Key::Digit;
  int digit = 0;
  if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
    // Qt numbers the digit keys in sequence, so Key_7 - Key_0 is 7.
    digit = key->key() - Qt::Key_0;
  } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_Space) {
    typedKey = Key::Commit;
  } else if (key->key() == Qt::Key_Backspace) {
    typedKey = Key::Backspace;
  } else {
    return false;
  }
  KeyResult typed;
  // The result comes out through the captured local, so the runner has to call the function before
  // Run returns.
  runner_.Run([&] { typed = typed_.Type(typedKey, digit); });
  AfterKey(typed.refused);
  return typed.consumed;
}

bool TypedKeys::Escape() {
  KeyResult typed;
  runner_.Run([&] { typed = typed_.Type(Key::Escape); });
  AfterKey(typed.refused);
  return typed.consumed;
}

void TypedKeys::Pause() {
  KeyResult typed;
  runner_.Run([&] { typed = typed_.Pause(); });
  AfterKey(typed.refused);
}

void TypedKeys::AfterKey(bool refused) {
  if (refused) QApplication::beep();
  // Starting a running timer restarts it, so only the latest deadline counts. The deadline is
  // capped because QTimer takes an int of milliseconds.
  if (const auto left = typed_.DeadlineMs()) {
    pause_->start(static_cast<int>(std::min<std::int64_t>(*left, INT_MAX)));
  } else {
    pause_->stop();
  }
}

}  // namespace vornix::ui
