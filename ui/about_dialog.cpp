/*
 * Builds the About box in its constructor: a centred line with the version, and an OK button that
 * accepts the dialog.
 */
#include "ui/about_dialog.hpp"

#include <QLabel>
#include <QPushButton>

#include "ui/accessibility.hpp"
#include "ui/control_names.hpp"
#include "ui/dialog_look.hpp"
#include "ui/table_layout.hpp"
#include "vornix/version.hpp"

namespace vornix::ui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(names::kAboutDialog);
  setWindowTitle(tr("About"));
  setFont(TableFont(11, false));
  SetOuterSize(this, 283, 143);
  move(326, 242);

  auto* product = new QLabel(tr("Vornix V %1").arg(vornix::kVersion), this);
  product->setObjectName("ProductName");
  product->setFont(TableFont(16, true));
  // The label must take the size of its text first, since the centring below uses its width.
  product->adjustSize();
  product->move((width() - product->width()) / 2, 8);

  auto* ok = MakeOkButton(this, 92, 80);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
  // Comes last because it looks the controls up by object name.
  DescribeDialog(this);
}

}  // namespace vornix::ui
