#include "ui/command_runner.hpp"

#include <QApplication>
#include <QWidget>
#include <exception>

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
  } catch (const vornix::FileIoError& error) {
    fileIo = true;
    failure = TranslatedText(ErrorText(error.what()));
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
