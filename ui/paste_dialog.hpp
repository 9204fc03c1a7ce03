#pragma once

#include <QDialog>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "files/spin_list.hpp"

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace vornix::ui {

// Edit > Paste Spins: what a pasted text holds, before anything is entered. It shows the
// spins in the order they will enter, their count, the order the text is read in (newest
// first as a spin file has it, or oldest first: the player's choice, kept for next time)
// and every piece it cannot read, with its place. OK is offered only when every spin is a
// number of the wheel in force and the record has room for them all.
class PasteSpinsDialog : public QDialog {
  Q_OBJECT
 public:
  using Holds = std::function<bool(SpinValue)>;

  explicit PasteSpinsDialog(QWidget* parent = nullptr);

  // The clipboard's text, the wheel in force, and how many spins the record can still take.
  void SetText(const QString& text, Holds holds, std::size_t room);

  // What OK enters: the spins, oldest first.
  std::vector<SpinValue> SpinsToEnter() const;
  bool Acceptable() const { return acceptable_; }

 private:
  void Refresh();

  SpinList list_;
  Holds holds_;
  std::size_t room_ = 0;
  bool acceptable_ = false;

  QLabel* count_ = nullptr;
  QRadioButton* newestFirst_ = nullptr;
  QRadioButton* oldestFirst_ = nullptr;
  QPlainTextEdit* preview_ = nullptr;
  QLabel* unreadCaption_ = nullptr;
  QPlainTextEdit* unread_ = nullptr;
  QLabel* refusal_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace vornix::ui
