#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace vornix::ui {

// The one way a widget event runs a command on the session.
//
// Run() calls the command and catches the failures it throws: a vornix::Error shows
// FailureText of its Failure, in Delete's own box captioned "Error" for the FileIo code
// and in the general error box otherwise; any other exception (std::exception or not)
// shows in the general box too. A std::logic_error is a fault of the program, not a
// failure: it is reported as a bug (a debug build stops) and passed on, never shown as
// an ordinary box. Whatever the command changed before it failed
// stays, as after any failed command. The window is rendered after the command, and
// once more after the box, because a running simulation goes on ticking while a box is
// open. Every click, key, menu command, timer tick and dialog button that changes the
// session goes through here; new commands should too:
//
//   runner.Run([&] { session.EnterSpin(17); });
//
// The boxes open over the modal dialog in front, if any, else over the window.
class CommandRunner {
 public:
  CommandRunner(QWidget* window, std::function<void()> render);

  // Runs `command`, then renders; whether it went through without an exception.
  bool Run(const std::function<void()>& command) const;
  // The same, with `renderAfter` in place of the full render when the command went
  // through (the simulation's tick renders at its own pace); a failure renders in full.
  bool Run(const std::function<void()>& command, const std::function<void()>& renderAfter) const;

 private:
  QWidget* BoxParent() const;

  QWidget* window_;
  std::function<void()> render_;
};

// The text shown for a failed command whose exception carries no text of its own.
inline constexpr const char* kUnknownErrorText = QT_TRANSLATE_NOOP("Messages", "Unexpected error");

}  // namespace vornix::ui
