#include "ui/error_box.hpp"

#include <QApplication>
#include <QMessageBox>

namespace vornix::ui {

QString GeneralErrorText(const QString& text) {
  if (!text.isEmpty() && text.back() > QChar('.')) return text + '.';
  return text;
}

void ShowGeneralError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), GeneralErrorText(text),
                  QMessageBox::Ok, parent);
  box.setObjectName("GeneralErrorBox");
  box.exec();
}

}  // namespace vornix::ui
