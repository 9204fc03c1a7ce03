#include "ui/spin_edit.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "ui/qt_text.hpp"
#include "wheel/integer_text.hpp"

namespace vornix::ui {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setAccelerated(false);
}

void SpinEdit::setText(const QString& text) {
  lineEdit()->setText(text);
}

std::int32_t SpinEdit::value() const {
  return vornix::ParseIntegerText(ToUtf8(text())).value_or(0);
}

void SpinEdit::stepBy(int steps) {
  // No bounds of its own; the value stays a whole number that reads back as itself.
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::int64_t next = std::clamp<std::int64_t>(std::int64_t{value()} + steps, kMin, kMax);
  setText(QString::number(next));
  selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::Accepts(QStringView text) const {
  const QString separator = locale().decimalPoint();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-') continue;
    if (text.sliced(i).startsWith(separator)) {
      i += separator.size() - 1;
      continue;
    }
    return false;
  }
  return true;
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
  // Every text of the accepted characters stands as typed; reading it is the value's
  // business, so nothing is ever corrected.
  return Accepts(input) ? QValidator::Acceptable : QValidator::Invalid;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  if (!command && !typed.isEmpty() && typed.at(0).isPrint() && !Accepts(typed)) {
    event->accept();
    emit refused();
    QApplication::beep();
    return;
  }
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    // Steps are of 1 only.
    event->ignore();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace vornix::ui
