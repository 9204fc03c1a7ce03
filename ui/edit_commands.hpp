#pragma once

#include <QObject>

class QWidget;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;
class ListBox;
class PasteSpinsDialog;
struct Menus;

// The Edit menu: Undo and Redo with the captions of what they would undo and redo, and
// Remove spin and Correct spin on the row selected in the history list (Enter or a
// double-click on a row corrects it too), and Paste Spins, which shows the clipboard's list
// of spins before it enters them as one change.
class EditCommands : public QObject {
  Q_OBJECT
 public:
  EditCommands(QWidget* window, vornix::Session& session, const CommandRunner& runner,
               const Menus& menus, ListBox* history);

  // Brings the items' captions and enabled states in line with the session and the
  // selection.
  void Update();

  // Edit > Paste Spins: the preview of the clipboard's text, then, after OK, its spins.
  void PasteSpins();
  // Its dialog, made the first time it is wanted and kept; null until then.
  PasteSpinsDialog* PasteDialog() const { return pasteDialog_; }

 private:
  // The selected row of the history list, -1 when none.
  int SelectedRow() const;
  void CorrectSpin();

  QWidget* window_;
  vornix::Session& session_;
  const CommandRunner& runner_;
  const Menus& menus_;
  ListBox* history_;
  PasteSpinsDialog* pasteDialog_ = nullptr;
};

}  // namespace vornix::ui
