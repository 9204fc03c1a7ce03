#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace vornix {
class Session;
}

namespace vornix::ui {

// The File menu's Open, Save and Delete with their kept-alive file dialogs. Each runs
// to its end (dialog, question, errors in their boxes); the window renders the session
// afterwards.
class FileCommands : public QObject {
  Q_OBJECT
 public:
  FileCommands(vornix::Session& session, QWidget* window);

  void Open();    // Open1Click
  void Save();    // Save1Click
  void Delete();  // Delete1Click

  QFileDialog* OpenDialog() const { return openDialog_; }  // OpenDialog1
  QFileDialog* SaveDialog() const { return saveDialog_; }  // SaveDialog1

 private:
  // Shows a dialog in the working directory with the name chosen last; on a choice,
  // moves the working directory to the file's folder and returns the file's path.
  std::optional<QString> Choose(QFileDialog* dialog, QString& lastName);
  void ShowFileIoError();

  vornix::Session& session_;
  QWidget* window_;
  QFileDialog* openDialog_ = nullptr;
  QFileDialog* saveDialog_ = nullptr;
  QString openName_;  // shared by Open and Delete
  QString saveName_;
};

}  // namespace vornix::ui
