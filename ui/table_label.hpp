#pragma once

#include <QFont>
#include <QLabel>
#include <QStaticText>

namespace vornix::ui {

// A QLabel for the table's numbers, which change with every spin. A paint draws a
// laid-out text from a bounded cache shared by all such labels of one font: the same
// numbers recur all over the table, so they are shaped once each instead of
// at every paint. Plain one-line text only, as every bet label and pocket text holds.
//
// A text never loses a part: one wider than the label is drawn in the largest pixel
// size of the label's font at which its ink keeps a clear pixel to every edge it grows
// towards (both for a centred text, the far one for a text held to one side). Which
// face the machine gives for the designed one decides how often that happens.
class TableLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // The font the current text is drawn in: the label's own, or a smaller size of it.
  QFont DrawnFont() const;

  // For a label sized to its text: it grows no wider than `ems` times its font's pixel
  // size, which keeps it inside its room at every zoom; a longer text is drawn smaller.
  // 0 sets no limit.
  void SetWidthLimit(qreal ems);

  // The text's ink and a clear pixel after it, within the width limit.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A new font (the window's zoom) makes the laid-out text stale even when the text
  // stays the same.
  void changeEvent(QEvent* event) override;

 private:
  struct Fitted {
    QString text;
    QRect area;
    Qt::Alignment alignment;
    QFont font;  // as drawn
    QStaticText layout;
    QPoint origin;
    bool valid = false;
  };
  const Fitted& Fit() const;
  // The height QLabel's own size hint gives the text.
  int LineHeight() const;

  mutable Fitted fitted_;
  qreal widthLimitEms_ = 0;
};

}  // namespace vornix::ui
