/*
 * Shows error messages in modal boxes built on the stack, so the caller goes on only once exec()
 * returns after the user closes the box.
 */
#include "ui/error_box.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QStringDecoder>
#include <cstring>

namespace vornix::ui {

QString GeneralErrorText(const QString& text) {
  // "Disk full" gains a full stop, while "Done!" stays as it is because '!' sorts before '.'.
  if (!text.isEmpty() && text.back() > QChar('.')) return text + '.';
  return text;
}

void ShowGeneralError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), GeneralErrorText(text),
                  QMessageBox::Ok, parent);
  box.setObjectName("GeneralErrorBox");
  box.exec();
}

void ShowFileIoError(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ErrorBox", "Error"), text,
                  QMessageBox::Ok, parent);
  box.setObjectName("FileIoErrorBox");
  box.exec();
}

QString ErrorText(const char* bytes) {
  if (bytes == nullptr) return {};
  const QByteArrayView view(bytes, static_cast<qsizetype>(std::strlen(bytes)));
  // Stateless makes a sequence cut off at the end count as an error, so such text is read as
  // Latin-1 too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(view);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(view);
}

}  // namespace vornix::ui
