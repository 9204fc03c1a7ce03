// Placeholder bodies so the window builds before the dialogs are written; replaced by
// wheel_dialog.cpp, delay_dialog.cpp, about_dialog.cpp, help_window.cpp and
// file_commands.cpp.
#include <QFileDialog>

#include "history/session.hpp"
#include "ui/about_dialog.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/file_commands.hpp"
#include "ui/help_window.hpp"
#include "ui/wheel_dialog.hpp"

namespace vornix::ui {

// The object name is the one names::kWheelDialog holds, so a lookup by name finds this dialog too.
WheelDialog::WheelDialog(vornix::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("Whell");
}
void WheelDialog::SyncFromSession() {}

DelayDialog::DelayDialog(vornix::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("Delay");
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) { setObjectName("Form3"); }

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent) {}
void HelpWindow::ShowContents() {}

// The window is the parent of this object and of both file dialogs, so all three are deleted with
// it.
FileCommands::FileCommands(vornix::Session& session, QWidget* window)
    : QObject(window), session_(session), window_(window) {
  openDialog_ = new QFileDialog(window);
  openDialog_->setObjectName("OpenDialog1");
  saveDialog_ = new QFileDialog(window);
  saveDialog_->setObjectName("SaveDialog1");
}
// Open, Save and Delete return at once: neither file dialog is shown and the session is not
// touched.
void FileCommands::Open() {}
void FileCommands::Save() {}
void FileCommands::Delete() {}

}  // namespace vornix::ui
