#include "ui/file_commands.hpp"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QStyle>

#include "errors/error.hpp"
#include "errors/result.hpp"
#include "files/file_io.hpp"
#include "files/spin_export.hpp"
#include "report/figures_csv.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/command_runner.hpp"
#include "ui/import_dialog.hpp"
#include "ui/table_view_state.hpp"

namespace vornix::ui {

namespace {

// Icons and type names from a file's name and kind only. Qt's own provider asks the MIME
// database, which reads a file's first bytes when its name says too little; reading
// /proc/kmsg blocks for ever, and with it the dialog and the whole program.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override {
    QStyle* style = QApplication::style();
    switch (type) {
      case Computer:
        return style->standardIcon(QStyle::SP_ComputerIcon);
      case Desktop:
        return style->standardIcon(QStyle::SP_DesktopIcon);
      case Trashcan:
        return style->standardIcon(QStyle::SP_TrashIcon);
      case Network:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
      case Drive:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
      case Folder:
        return style->standardIcon(QStyle::SP_DirIcon);
      case File:
        break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
  }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
  }
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QCoreApplication::translate("FileCommands", "Drive");
    if (info.isDir()) return QCoreApplication::translate("FileCommands", "Folder");
    const QMimeType mime =
        database_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    if (mime.isDefault()) return QCoreApplication::translate("FileCommands", "File");
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  QMimeDatabase database_;
};

// QFileDialog does not take ownership of its icon provider. A dialog's provider lives in
// this object, which joins the dialog's children after the dialog's own (its file model
// among them) and so is destroyed after them: the model's folder reader may ask its
// provider until it stops.
class OwnedIconProvider : public QObject {
 public:
  using QObject::QObject;
  NameOnlyIconProvider provider;
};

void CloseCompletionPopups(QFileDialog* dialog) {
  for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
    if (QAbstractItemView* popup = completer->popup(); popup && popup->isVisible()) popup->hide();
  }
}

QFileDialog* MakeFileDialog(QWidget* window, const char* name, const QString& title,
                            QFileDialog::AcceptMode mode, const QStringList& filters) {
  auto* dialog = new QFileDialog(window);
  dialog->setObjectName(name);
  dialog->setWindowTitle(title);
  // Qt's own dialog, so that the behaviour is the same on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // A link chosen is named as the link, not as what it points at, so that Save refuses it
  // rather than writing to the link's target.
  dialog->setOption(QFileDialog::DontResolveSymlinks);
  // Set before anything is listed: the dialog's model takes its provider when it first
  // gathers a folder.
  dialog->setIconProvider(&(new OwnedIconProvider(dialog))->provider);
  // No question before replacing a file, and no demand that the chosen file exists.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setAcceptMode(mode);
  dialog->setNameFilters(filters);
  dialog->setDefaultSuffix("vns");
  dialog->setDirectory(QDir::currentPath());
  // A name typed and confirmed with Enter can leave the completion popup drawn over the
  // window, where it takes the next key; it must not outlive its dialog.
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
    CloseCompletionPopups(dialog);
    QMetaObject::invokeMethod(
        dialog, [dialog] { CloseCompletionPopups(dialog); }, Qt::QueuedConnection);
  });
  return dialog;
}

// File names cross to the session in the file system's own encoding; its messages,
// which name those files, come back through the runner's one conversion.
std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

// Filters: "VNS files|*.vns|All files|*.*" for opening, "VNS files|*.VNS|All files|*.*"
// for saving. "*.*" matches every name, also one without a dot, which is Qt's "*"; Qt
// matches the patterns regardless of letter case, as the pattern "*.VNS" expects.
FileCommands::FileCommands(vornix::Session& session, TableViewState& view,
                           const CommandRunner& runner, QWidget* window)
    : QObject(window), session_(session), view_(view), runner_(runner), window_(window) {}

// Made when first wanted, not with the window: a file dialog loads its icons and lists
// the folder it last showed as it is built, which would cost every start, and it
// rewrites Qt's shared settings as it goes.
QFileDialog* FileCommands::OpenDialog() {
  if (!openDialog_) {
    openDialog_ = MakeFileDialog(window_, "OpenDialog1", tr("Open file"), QFileDialog::AcceptOpen,
                                 {tr("VNS files (*.vns)"), tr("All files (*)")});
    openAcceptLabel_ = openDialog_->labelText(QFileDialog::Accept);
  }
  return openDialog_;
}

QFileDialog* FileCommands::ImportFileDialog() {
  if (!importFileDialog_) {
    importFileDialog_ =
        MakeFileDialog(window_, "ImportDialog1", tr("Import spins"), QFileDialog::AcceptOpen,
                       {tr("Text and CSV files (*.txt *.csv)"), tr("All files (*)")});
    importFileDialog_->setDefaultSuffix(QString());
  }
  return importFileDialog_;
}

QFileDialog* FileCommands::ExportDialog() {
  if (!exportDialog_) {
    exportDialog_ =
        MakeFileDialog(window_, "ExportDialog1", tr("Export"), QFileDialog::AcceptSave,
                       {tr("Spins (CSV) (*.csv)"), tr("Figures of the labels (CSV) (*.csv)")});
    exportDialog_->setDefaultSuffix("csv");
  }
  return exportDialog_;
}

QFileDialog* FileCommands::SaveDialog() {
  if (!saveDialog_) {
    saveDialog_ = MakeFileDialog(window_, "SaveDialog1", tr("Save file"), QFileDialog::AcceptSave,
                                 {tr("VNS files (*.VNS)"), tr("All files (*)")});
  }
  return saveDialog_;
}

std::optional<QString> FileCommands::Choose(QFileDialog* dialog, QString& lastName) {
  // The dialogs open in the working directory, which the last good choice moved.
  dialog->setDirectory(QDir::currentPath());
  if (!lastName.isEmpty()) dialog->selectFile(lastName);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  const QFileInfo chosen(files.first());
  lastName = chosen.fileName();
  return chosen.absoluteFilePath();
}

void FileCommands::RunOnFile(const QString& path, const std::function<void()>& command) {
  if (runner_.Run(command)) QDir::setCurrent(QFileInfo(path).absolutePath());
}

void FileCommands::Open() {
  QFileDialog* dialog = OpenDialog();
  dialog->setWindowTitle(tr("Open file"));
  dialog->setLabelText(QFileDialog::Accept, openAcceptLabel_);
  const auto path = Choose(dialog, openName_);
  if (!path) return;
  OpenLeftOut opened;
  RunOnFile(*path, [this, &opened, bytes = PathBytes(*path)] {
    opened = vornix::ui::Open(session_, view_, bytes);
  });
  NoteLeftOut(opened);
}

void FileCommands::NoteLeftOut(const OpenLeftOut& opened) {
  // What the Open did stands; the user learns what part of the file it left out: the
  // bytes after a NUL, and the newest spins past the table's limit (the oldest 32767
  // are kept). The notice line holds a few words, so each is a note of its own, the
  // spins last, since they change the figures.
  if (const std::uint64_t n = opened.ignoredBytes; n > 0) {
    emit notice(tr("Ignored %1 bytes after a NUL").arg(n));
  }
  if (const std::size_t n = opened.spinsLeftOut; n > 0) {
    emit notice(n == 1 ? tr("Left out the newest spin") : tr("Left out %1 newest spins").arg(n));
  }
}

void FileCommands::OpenNamed(const QString& path) {
  OpenLeftOut opened;
  runner_.Run([this, &opened, bytes = PathBytes(QFileInfo(path).absoluteFilePath())] {
    opened = vornix::ui::Open(session_, view_, bytes);
  });
  NoteLeftOut(opened);
}

void FileCommands::ImportSpins() {
  if (session_.Simulation().Running()) return;
  const auto path = Choose(ImportFileDialog(), importName_);
  if (!path) return;
  // Read whole (a file of a few columns for every spin of a full record is far below the
  // limit) and shown before anything enters; the file itself is never written.
  std::string bytes;
  const bool read = runner_.Run([&] {
    const std::string full = PathBytes(*path);
    Result<std::string> file = ReadWholeFile(full, kImportFileLimit);
    if (!file) {
      Failure failure = std::move(file.error());
      if (failure.code == FailureCode::ReadFailed) failure.code = FailureCode::CannotOpen;
      failure.path = full;
      throw Error(std::move(failure));
    }
    bytes = std::move(*file);
  });
  if (!read) return;
  if (!importDialog_) importDialog_ = new ImportSpinsDialog(window_);
  const vornix::Session& s = session_;
  importDialog_->SetFile(
      std::move(bytes), [&s](SpinValue spin) { return s.Wheel().Holds(spin); }, SpinRoom(s));
  if (importDialog_->exec() != QDialog::Accepted || !importDialog_->Acceptable()) return;
  const std::vector<SpinValue> spins = importDialog_->SpinsToEnter();
  RunOnFile(*path, [this, spins] { session_.PasteSpins(spins); });
}

void FileCommands::Export() {
  QFileDialog* dialog = ExportDialog();
  const auto path = Choose(dialog, exportName_);
  if (!path) return;
  const bool figures = dialog->selectedNameFilter() == dialog->nameFilters().value(1);
  RunOnFile(*path, [this, figures, bytes = PathBytes(*path)] {
    // The figures through the report's own writer, over the store the labels show.
    const std::string csv =
        figures ? FiguresCsv(session_.Scored().Store()) : SpinsCsv(session_.Scored().Record());
    if (Status failure = WriteChosenFile(bytes, csv)) throw Error(std::move(*failure));
  });
}

void FileCommands::Save() {
  const auto path = Choose(SaveDialog(), saveName_);
  if (!path) return;
  RunOnFile(*path, [this, bytes = PathBytes(*path)] { SaveHistoryFile(session_, bytes); });
}

void FileCommands::Delete() {
  QFileDialog* dialog = OpenDialog();
  dialog->setWindowTitle(tr("Delete File"));
  dialog->setLabelText(QFileDialog::Accept, tr("Delete"));
  const auto path = Choose(dialog, openName_);
  dialog->setLabelText(QFileDialog::Accept, openAcceptLabel_);
  if (!path) return;
  // Its file errors show in Delete's own box (the FileIo failure), others in the
  // general one.
  RunOnFile(*path, [this, path = *path, bytes = PathBytes(*path)] {
    CheckDeletable(bytes);

    QMessageBox question(QMessageBox::Question, tr("Confirm"), tr("Erase %1?").arg(path),
                         QMessageBox::Yes | QMessageBox::No, window_);
    question.setObjectName("ConfirmBox");
    question.setDefaultButton(QMessageBox::Yes);
    question.setEscapeButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return;

    DeleteHistoryFile(bytes);
  });
}

}  // namespace vornix::ui
