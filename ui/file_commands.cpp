#include "ui/file_commands.hpp"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "history/session.hpp"
#include "ui/error_box.hpp"

namespace vornix::ui {

namespace {

QFileDialog* MakeFileDialog(QWidget* window, const char* name, const QString& title,
                            QFileDialog::AcceptMode mode, const QStringList& filters) {
  auto* dialog = new QFileDialog(window);
  dialog->setObjectName(name);
  dialog->setWindowTitle(title);
  // Qt's own dialog, so that the behaviour is the same on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // No question before replacing a file, and no demand that the chosen file exists.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAcceptMode(mode);
  dialog->setNameFilters(filters);
  dialog->setDefaultSuffix("vns");
  dialog->setDirectory(QDir::currentPath());
  return dialog;
}

// File names cross to the session in the file system's own encoding; its messages,
// which name those files, come back the same way.
std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}
QString MessageText(const vornix::Error& error) {
  return QString::fromLocal8Bit(error.what());
}

}  // namespace

// Filters: "VNS files|*.vns|All files|*.*" for opening, "VNS files|*.VNS|All files|*.*"
// for saving. "*.*" matches every name, also one without a dot, which is Qt's "*"; Qt
// matches the patterns regardless of letter case, as the pattern "*.VNS" expects.
FileCommands::FileCommands(vornix::Session& session, QWidget* window)
    : QObject(window), session_(session), window_(window) {
  openDialog_ = MakeFileDialog(window, "OpenDialog1", "Open file", QFileDialog::AcceptOpen,
                               {"VNS files (*.vns)", "All files (*)"});
  saveDialog_ = MakeFileDialog(window, "SaveDialog1", "Save file", QFileDialog::AcceptSave,
                               {"VNS files (*.VNS)", "All files (*)"});
}

std::optional<QString> FileCommands::Choose(QFileDialog* dialog, QString& lastName) {
  // The dialogs open in the working directory, which the last choice moved.
  dialog->setDirectory(QDir::currentPath());
  if (!lastName.isEmpty()) dialog->selectFile(lastName);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  const QFileInfo chosen(files.first());
  lastName = chosen.fileName();
  QDir::setCurrent(chosen.absolutePath());
  return chosen.absoluteFilePath();
}

void FileCommands::Open() {
  openDialog_->setWindowTitle("Open file");
  const auto path = Choose(openDialog_, openName_);
  if (!path) return;
  try {
    session_.Open(PathBytes(*path));
  } catch (const vornix::Error& error) {
    ShowGeneralError(window_, MessageText(error));
  }
}

void FileCommands::Save() {
  const auto path = Choose(saveDialog_, saveName_);
  if (!path) return;
  try {
    session_.Save(PathBytes(*path));
  } catch (const vornix::Error& error) {
    ShowGeneralError(window_, MessageText(error));
  }
}

void FileCommands::ShowFileIoError() {
  QMessageBox box(QMessageBox::Critical, "Error", "File I/O error.", QMessageBox::Ok, window_);
  box.setObjectName("FileIoErrorBox");
  box.exec();
}

void FileCommands::Delete() {
  openDialog_->setWindowTitle("Delete File");
  const auto path = Choose(openDialog_, openName_);
  if (!path) return;
  const std::string bytes = PathBytes(*path);
  try {
    session_.CheckDeletable(bytes);

    QMessageBox question(QMessageBox::Question, "Confirm", "Erase " + *path + "?",
                         QMessageBox::Yes | QMessageBox::No, window_);
    question.setObjectName("ConfirmBox");
    question.setDefaultButton(QMessageBox::Yes);
    question.setEscapeButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;

    session_.Delete(bytes);
  } catch (const vornix::FileIoError&) {
    ShowFileIoError();
  } catch (const vornix::Error& error) {
    ShowGeneralError(window_, MessageText(error));
  }
}

}  // namespace vornix::ui
