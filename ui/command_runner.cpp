#include "ui/command_runner.hpp"

#include <QApplication>
#include <QWidget>
#include <exception>
#include <stdexcept>

#include "errors/bug.hpp"
#include "errors/error.hpp"
#include "table/session.hpp"
#include "ui/error_box.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

CommandRunner::CommandRunner(QWidget* window, std::function<void()> render)
    : window_(window), render_(std::move(render)) {}

bool CommandRunner::Run(const std::function<void()>& command) const {
  return Run(command, render_);
}

bool CommandRunner::Run(const std::function<void()>& command,
                        const std::function<void()>& renderAfter) const {
  QString failure;
  bool failed = true;
  bool fileIo = false;
  try {
    command();
    failed = false;
  } catch (const vornix::Error& error) {
    // An expected failure: its words, translated, in the box its code calls for.
    fileIo = error.failure().code == vornix::FailureCode::FileIo;
    failure = TranslatedText(ErrorText(vornix::FailureText(error.failure()).c_str()));
  } catch (const std::logic_error& error) {
    // A broken invariant is a fault of the program, not a failure to show the user as
    // one: it stops a debug build where it happened and is logged in a release build.
    vornix::ReportBug("logic_error", error.what(), __FILE__, __LINE__);
    throw;
  } catch (const std::exception& error) {
    failure = TranslatedText(ErrorText(error.what()));
  } catch (...) {
    failure = QCoreApplication::translate("Messages", kUnknownErrorText);
  }
  if (!failed) {
    if (renderAfter) renderAfter();
    return true;
  }
  if (failure.isEmpty()) failure = QCoreApplication::translate("Messages", kUnknownErrorText);
  if (render_) render_();
  if (fileIo) {
    ShowFileIoError(BoxParent(), failure);
  } else {
    ShowGeneralError(BoxParent(), failure);
  }
  if (render_) render_();
  return false;
}

QWidget* CommandRunner::BoxParent() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return window_;
}

}  // namespace vornix::ui
