#pragma once

#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "files/spin_list.hpp"

class QLabel;
class QListView;
class QPlainTextEdit;
class QRadioButton;

namespace vornix::ui {

// What a list of spins from outside (a pasted text, an imported file) would enter, before
// anything is entered: the spins in the order they enter, their count, the order the source
// is read in (newest first as a spin file has it, or oldest first: the player's choice, kept
// for next time), every piece that names no spin with its place, and why the list cannot
// enter, if it cannot: a number the wheel in force lacks, or more spins than the record has
// room for. The controls are named "<prefix>Count", "<prefix>NewestFirst", … for the tests
// and the help.
class SpinListPreview : public QWidget {
  Q_OBJECT
 public:
  using Holds = std::function<bool(SpinValue)>;

  // Where an unread piece stands: a pasted text's piece, line and column, or an imported
  // file's row and column.
  enum class Places { PieceLineColumn, RowColumn };

  SpinListPreview(const QString& prefix, Places places, QWidget* parent = nullptr);

  void Show(SpinList list, Holds holds, std::size_t room);

  // What OK enters: the spins, oldest first; nothing while the list cannot enter.
  std::vector<SpinValue> SpinsToEnter() const;
  bool Acceptable() const { return acceptable_; }

 signals:
  // Whether the list can enter changed, or the order did.
  void Changed();

 private:
  void Refresh();
  class SpinLines;

  SpinList list_;
  Holds holds_;
  std::size_t room_ = 0;
  bool acceptable_ = false;
  Places places_;

  QLabel* count_ = nullptr;
  QRadioButton* newestFirst_ = nullptr;
  QRadioButton* oldestFirst_ = nullptr;
  SpinLines* lines_ = nullptr;
  QListView* spins_ = nullptr;  // the spins to enter, a line of a few each
  QLabel* unreadCaption_ = nullptr;
  QPlainTextEdit* unread_ = nullptr;
  QLabel* refusal_ = nullptr;
};

}  // namespace vornix::ui
