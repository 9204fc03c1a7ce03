#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

namespace vornix::ui {

// A numeric edit with up and down arrows and no bounds. It takes digits, "+", "-" and
// the locale's decimal separator and refuses every other printable character with a
// beep. Its value is its text read as a whole number (0 when the text is none); the
// arrows and the Up and Down keys add or subtract 1.
class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  void setText(const QString& text);
  std::int32_t value() const;

  void stepBy(int steps) override;

 signals:
  // A typed character was refused (the beep has sounded).
  void refused();

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Accepts(QStringView text) const;
};

}  // namespace vornix::ui
