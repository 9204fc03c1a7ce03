/*
 * Connects the Edit menu and the history list to the session's edits: undo, redo, remove, correct
 * and paste. Each change goes through the command runner, which renders the window and shows
 * failures. Update() derives the captions and the enabled state of the actions from the session
 * and the selected row; pasting and correcting call it first and then go by the action's state, so
 * that the rules for when an edit is allowed stand in one place.
 */
#include "ui/edit_commands.hpp"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputDialog>

#include "table/session.hpp"
#include "ui/command_runner.hpp"
#include "ui/control_names.hpp"
#include "ui/list_box.hpp"
#include "ui/menu_builder.hpp"
#include "ui/paste_dialog.hpp"
#include "ui/qt_text.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

// The history list must have its model before this runs and keep it: setModel() gives a view a new
// selection model, and the connections made below would stay with the old one.
EditCommands::EditCommands(QWidget* window, vornix::Session& session, const CommandRunner& runner,
                           const Menus& menus, ListBox* history)
    : QObject(window),
      window_(window),
      session_(session),
      runner_(runner),
      menus_(menus),
      history_(history) {
  connect(menus_.undo, &QAction::triggered, this,
          [this] { runner_.Run([this] { session_.Undo(); }); });
  connect(menus_.redo, &QAction::triggered, this,
          [this] { runner_.Run([this] { session_.Redo(); }); });
  connect(menus_.removeSpin, &QAction::triggered, this, [this] {
    const int row = SelectedRow();
    // A row of -1 must not reach the cast, which would turn it into a huge index.
    if (row >= 0) runner_.Run([this, row] { session_.RemoveSpin(static_cast<std::size_t>(row)); });
  });
  connect(menus_.correctSpin, &QAction::triggered, this, &EditCommands::CorrectSpin);
  connect(menus_.pasteSpins, &QAction::triggered, this, &EditCommands::PasteSpins);
  // Enter or a double-click on a history row.
  connect(history_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    // SelectedRow() reads the list's current row, so the activated row is made current before
    // CorrectSpin() asks for it.
    history_->setCurrentIndex(index);
    CorrectSpin();
  });
  // A click makes a row current before it selects it: Remove and Correct follow the
  // selection too, or a single click would leave them disabled.
  connect(history_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &EditCommands::Update);
  connect(history_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &EditCommands::Update);
}

// Gives the row that is both current and selected, or -1. A row without a spin behind it counts as
// none: with 3 spins in the history, rows 0 to 2 pass and row 3 gives -1, so callers may use the
// result as an index.
int EditCommands::SelectedRow() const {
  const QModelIndex current = history_->currentIndex();
  if (!current.isValid() || !history_->selectionModel()->isSelected(current)) return -1;
  if (static_cast<std::size_t>(current.row()) >= session_.Scored().History().size()) return -1;
  return current.row();
}

void EditCommands::Update() {
  const vornix::Session& s = session_;
  // The "&" is added after translation, so the shortcut is the first letter of the translated
  // caption.
  const QString undo = "&" + TranslatedText(FromUtf8(UndoCaption(s)));
  if (menus_.undo->text() != undo) menus_.undo->setText(undo);
  const QString redo = "&" + TranslatedText(FromUtf8(RedoCaption(s)));
  if (menus_.redo->text() != redo) menus_.redo->setText(redo);
  menus_.undo->setEnabled(CanUndo(s));
  menus_.redo->setEnabled(CanRedo(s));
  const bool row = CanEditSpins(s) && SelectedRow() >= 0;
  menus_.removeSpin->setEnabled(row);
  menus_.correctSpin->setEnabled(row);
  // Like the other edits of the record, not while the simulation runs.
  menus_.pasteSpins->setEnabled(!s.Simulation().Running());
}

void EditCommands::PasteSpins() {
  Update();
  if (!menus_.pasteSpins->isEnabled()) return;
  // Made at the first paste and used again later; SetText() refills it from the clipboard each
  // time.
  if (!pasteDialog_) pasteDialog_ = new PasteSpinsDialog(window_);
  const vornix::Session& s = session_;
  pasteDialog_->SetText(
      QGuiApplication::clipboard()->text(), [&s](SpinValue spin) { return s.Wheel().Holds(spin); },
      SpinRoom(s));
  if (pasteDialog_->exec() != QDialog::Accepted || !pasteDialog_->Acceptable()) return;
  // Taken from the dialog before the command starts, and captured by value.
  const std::vector<SpinValue> spins = pasteDialog_->SpinsToEnter();
  runner_.Run([this, spins] { session_.PasteSpins(spins); });
}

void EditCommands::CorrectSpin() {
  // A double-click comes here without passing through the menu, so the action's state is brought
  // up to date before it is relied on.
  Update();
  if (!menus_.correctSpin->isEnabled()) return;
  const int row = SelectedRow();
  const QString now = FromUtf8(session_.Scored().History().Text(static_cast<std::size_t>(row)));
  QInputDialog prompt(window_);
  prompt.setObjectName(names::kCorrectSpinDialog);
  // The prompt's words were the main window's first, and keep its translations.
  prompt.setWindowTitle(QCoreApplication::translate("vornix::ui::MainWindow", "Correct spin"));
  prompt.setLabelText(
      QCoreApplication::translate("vornix::ui::MainWindow", "The right number for %1:").arg(now));
  prompt.setTextValue(now);
  if (prompt.exec() != QDialog::Accepted) return;
  const std::string text = ToUtf8(prompt.textValue().trimmed());
  // The text goes to the session as typed, apart from the trimming; an error thrown there ends in
  // the runner's box. Capturing it by reference works because Run() calls the command before it
  // returns.
  runner_.Run([this, row, &text] { session_.CorrectSpin(static_cast<std::size_t>(row), text); });
}

}  // namespace vornix::ui
