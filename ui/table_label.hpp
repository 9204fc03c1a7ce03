#pragma once

#include <QLabel>
#include <QStaticText>

namespace vornix::ui {

// A QLabel for the table's numbers, which change with every spin. A paint draws a
// laid-out text from a bounded cache shared by all such labels of one font: the same
// numbers recur all over the table, so they are shaped once each instead of
// at every paint. Plain one-line text only, as every bet label and pocket text holds.
class TableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A new font (the window's zoom) makes the laid-out text stale even when the text
  // stays the same.
  void changeEvent(QEvent* event) override;

 private:
  QString drawn_;
  QStaticText layout_;
};

}  // namespace vornix::ui
