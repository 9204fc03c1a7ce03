#pragma once

#include <QDialog>
#include <QString>
#include <cstddef>
#include <vector>

#include "ui/spin_list_preview.hpp"

class QDialogButtonBox;

namespace vornix::ui {

// Edit > Paste Spins: the spins of a pasted text, shown before anything is entered (see
// SpinListPreview); OK is offered only when they can all enter.
class PasteSpinsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PasteSpinsDialog(QWidget* parent = nullptr);

  // The clipboard's text, the wheel in force, and how many spins the record can still take.
  void SetText(const QString& text, SpinListPreview::Holds holds, std::size_t room);

  std::vector<SpinValue> SpinsToEnter() const { return preview_->SpinsToEnter(); }
  bool Acceptable() const { return preview_->Acceptable(); }

 private:
  SpinListPreview* preview_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace vornix::ui
