#pragma once

#include <QObject>
#include <string>

#include "table/typed_spins.hpp"

class QKeyEvent;
class QMainWindow;
class QTimer;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;

// Spins typed on the keyboard: the digits, Enter or Space to commit, Backspace, Esc,
// and the pause after a first digit that commits it. The keys go to the typed
// spins while the window is active and no edit, dialog or menu takes them.
class TypedKeys : public QObject {
  Q_OBJECT
 public:
  TypedKeys(QMainWindow* window, vornix::Session& session, const CommandRunner& runner);

  // A key pressed on one of the window's widgets; whether it was taken.
  bool KeyPressed(QObject* watched, QKeyEvent* key);
  // Esc: drops a waiting digit; whether there was one.
  bool Escape();
  // The digit that waits for its pause or a second digit, as the strip shows it.
  std::string Pending() const { return typed_.Pending(); }

 private:
  void Pause();
  void AfterKey(bool refused);

  QMainWindow* window_;
  vornix::TypedSpins typed_;
  const CommandRunner& runner_;
  QTimer* pause_;  // the pause that commits a waiting typed digit
};

}  // namespace vornix::ui
