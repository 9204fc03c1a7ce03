#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace vornix::ui {

// The one way a widget event runs a command on the session.
//
// Run() calls the command and catches whatever it throws: a vornix::FileIoError is shown
// in Delete's own "File I/O error." box, any other exception (std::exception or not) in
// the general error box with its text. Whatever the command changed before it failed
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
