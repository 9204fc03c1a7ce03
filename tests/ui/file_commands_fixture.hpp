/*
 * Builds the objects behind the file commands anew for each test, runs one command against queued
 * dialog answers, and reads back what the dialogs and files hold. Start() enters the folder, then
 * hands session, view, runner and window to the commands, and Stop() takes them down with the
 * folder last. Steps go on the ModalDriver before Run(), since they act while the command's
 * dialogs are open.
 */
#pragma once

// Shared by the file commands' test programs: Open, Save and Delete over a session and its
// view, in a fresh working folder for each test, and readers of their dialogs and files.

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "folder_fixture.hpp"
#include "modal_driver.hpp"
#include "table/session.hpp"
#include "ui/command_runner.hpp"
#include "ui/file_commands.hpp"
#include "ui/table_view_state.hpp"

namespace vornix::ui::testing {

inline QByteArray Bytes(const QString& path) {
  QFile file(path);
  // Keeps a file that cannot be opened apart from an empty one, which gives an empty array.
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

inline QString FileNameText(QWidget* dialog) {
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  return edit ? edit->text() : QString("<no edit>");
}

inline std::vector<std::string> HistoryTexts(const Session& session) {
  std::vector<std::string> texts;
  for (const auto spin : session.Scored().History().NewestFirst())
    texts.push_back(vornix::SpinText(spin));
  return texts;
}

inline QString AcceptCaption(QWidget* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  if (!buttons) return "<no buttons>";
  for (QAbstractButton* button : buttons->buttons()) {
    // The first accepting button wins, and its text still holds any & access-key mark.
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) return button->text();
  }
  return "<no accept button>";
}

// Every popup window on screen, such as a completer's list.
inline QStringList VisiblePopups() {
  QStringList popups;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // An exact match on the window type, so dialogs and tooltips are not listed.
    if (w->isVisible() && w->windowType() == Qt::Popup) popups << w->metaObject()->className();
  }
  return popups;
}

// StartAll() once before the tests, Start() before each and Stop() after it.
class FileCommandsFixture {
 protected:
  void StartAll();
  void Start();
  void Stop();

  void Run(void (FileCommands::*command)(), vornix::test::ModalDriver& driver);

  std::unique_ptr<WorkingFolder> dir_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Session> session_;
  vornix::ui::TableViewState view_;
  std::unique_ptr<vornix::ui::CommandRunner> runner_;
  std::unique_ptr<FileCommands> commands_;
};

inline void FileCommandsFixture::StartAll() {
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setApplicationName("Vornix");
}

inline void FileCommandsFixture::Start() {
  dir_ = std::make_unique<WorkingFolder>();
  QVERIFY(dir_->Enter());
  window_ = std::make_unique<QWidget>();
  session_ = std::make_unique<Session>();
  // The view is a plain member that outlives each test, so its state is cleared here.
  view_ = {};
  session_->SelectWheel(vornix::WheelKind::American);
  runner_ = std::make_unique<vornix::ui::CommandRunner>(window_.get(), [] {});
  commands_ = std::make_unique<FileCommands>(*session_, view_, *runner_, window_.get());
}

inline void FileCommandsFixture::Stop() {
  // The commands go first because they were built on the objects released below.
  commands_.reset();
  runner_.reset();
  window_.reset();
  session_.reset();
  // Moves the working directory out before the folder is deleted.
  dir_.reset();
}

inline void FileCommandsFixture::Run(void (FileCommands::*command)(),
                                     vornix::test::ModalDriver& driver) {
  (commands_.get()->*command)();
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  // A failed driver drops its remaining steps, so Done() alone would also hold after a failure.
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
}

}  // namespace vornix::ui::testing
