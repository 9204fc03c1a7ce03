#pragma once

#include <QObject>

class QKeyEvent;
class QMainWindow;
class QTimer;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;

// Spins typed on the keyboard: the digits, Enter or Space to commit, Backspace, Esc,
// and the pause after a first digit that commits it. The keys go to the session's typed
// entry while the window is active and no edit, dialog or menu takes them.
class TypedKeys : public QObject {
  Q_OBJECT
 public:
  TypedKeys(QMainWindow* window, vornix::Session& session, const CommandRunner& runner);

  // A key pressed on one of the window's widgets; whether it was taken.
  bool KeyPressed(QObject* watched, QKeyEvent* key);
  // Esc: drops a waiting digit; whether there was one.
  bool Escape();

 private:
  void Pause();
  void AfterKey(bool refused);

  QMainWindow* window_;
  vornix::Session& session_;
  const CommandRunner& runner_;
  QTimer* pause_;  // the pause that commits a waiting typed digit
};

}  // namespace vornix::ui
