/*
 * Lets the user check a pasted list before it is entered. SetText parses the text and hands it to
 * the preview, whose Changed signal decides whether OK can be pressed; after acceptance the caller
 * reads SpinsToEnter().
 */
#include "ui/paste_dialog.hpp"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.hpp"

namespace vornix::ui {

PasteSpinsDialog::PasteSpinsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("PasteDialog");
  setWindowTitle(tr("Paste Spins"));
  preview_ = new SpinListPreview("Paste", SpinListPreview::Places::PieceLineColumn, this);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->setObjectName("PasteButtons");
  QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
  ok->setObjectName("PasteOk");
  // Off until a Changed signal finds the list acceptable: a dialog without text has nothing to
  // enter.
  ok->setEnabled(false);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(preview_, &SpinListPreview::Changed, this,
          [this, ok] { ok->setEnabled(preview_->Acceptable()); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(preview_);
  layout->addWidget(buttons_);
  resize(520, 380);
}

void PasteSpinsDialog::SetText(const QString& text, SpinListPreview::Holds holds,
                               std::size_t room) {
  preview_->Show(ParseSpinList(ToUtf8(text)), std::move(holds), room);
}

}  // namespace vornix::ui
