#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace vornix {
class Session;
struct OpenLeftOut;
}  // namespace vornix

namespace vornix::ui {

class CommandRunner;
class ImportSpinsDialog;
class TableViewState;

// The File menu's Open, Save and Delete with their kept-alive file dialogs. Each runs
// to its end (dialog, question, errors in their boxes) through the window's command
// runner, which renders the session afterwards.
//
// The dialogs never read a file to show it: an icon and a type come from the name alone,
// so a folder such as /proc, whose files can block a reader for ever, shows like any
// other. A dialog's name-completion popup closes with it.
class FileCommands : public QObject {
  Q_OBJECT
 public:
  FileCommands(vornix::Session& session, TableViewState& view, const CommandRunner& runner,
               QWidget* window);

  void Open();  // Open1Click
  // Opens a file named without the dialog (on the command line, or dropped on the
  // window): the same replay, checks and messages as Open, but the working directory,
  // where the settings file lives, stays where it is.
  void OpenNamed(const QString& path);
  void Save();    // Save1Click
  void Delete();  // Delete1Click
  // File > Import Spins: a text or CSV file chosen in its own dialog, one of its columns
  // shown before its spins enter as one change.
  void ImportSpins();
  // File > Export: the spins (order, number, wheel, time of entry) or the figures of the
  // labels (as vornix-report --format csv writes them) as CSV, chosen by the dialog's filter,
  // written as Save writes (never through a link, never onto a FIFO).
  void Export();

  // OpenDialog1 and SaveDialog1, each made the first time it is wanted and kept.
  QFileDialog* OpenDialog();
  QFileDialog* SaveDialog();
  // ImportDialog1, the file dialog of Import Spins, and the dialog that shows the file;
  // each made the first time it is wanted (null until then) and kept.
  QFileDialog* ImportFileDialog();
  ImportSpinsDialog* ImportDialog() const { return importDialog_; }
  // ExportDialog1, made the first time it is wanted and kept: its first filter writes the
  // spins, its second the figures.
  QFileDialog* ExportDialog();

 signals:
  // A short note for the window's notice line, such as the bytes an Open left unread.
  void notice(const QString& text);

 private:
  // Shows a dialog in the working directory with the name chosen last; returns the
  // chosen file's absolute path.
  std::optional<QString> Choose(QFileDialog* dialog, QString& lastName);
  // Runs `command` on the chosen file; once it went through, the working directory moves
  // to the file's folder, where the dialogs open next. A failed command leaves it.
  void RunOnFile(const QString& path, const std::function<void()>& command);
  void NoteLeftOut(const OpenLeftOut& opened);

  vornix::Session& session_;
  TableViewState& view_;
  const CommandRunner& runner_;
  QWidget* window_;
  QFileDialog* openDialog_ = nullptr;
  QFileDialog* saveDialog_ = nullptr;
  QFileDialog* importFileDialog_ = nullptr;
  ImportSpinsDialog* importDialog_ = nullptr;
  QFileDialog* exportDialog_ = nullptr;
  QString exportName_;
  QString importName_;
  QString openName_;  // shared by Open and Delete
  QString saveName_;
  QString openAcceptLabel_;  // the Open dialog's own accept caption, lent to Delete
};

}  // namespace vornix::ui
