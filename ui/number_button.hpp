#pragma once

#include <QPushButton>

#include "ui/table_layout.hpp"

namespace vornix::ui {

// A number button. It takes the focus from Tab only, never from a click, so a click
// leaves the focus where it was; Space presses it only while it holds a focus that
// came from Tab or Backtab, and that focus shows as a dotted frame.
//
// The button of the last recorded spin carries a mark: a gold band along its edge,
// drawn over the button so that nothing around it moves or changes size. A number in
// monitoring alarm carries another: a dark blue corner at the top right, inside the band.
class NumberButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  bool FocusedByTab() const { return focusedByTab_; }

  bool Marked() const { return marked_; }
  void SetMarked(bool marked);
  // The band's width in pixels; it grows with the window's zoom.
  void SetMarkWidth(int width);

  bool Alarmed() const { return alarmed_; }
  void SetAlarmed(bool alarmed);
  // Where the alarm's corner is drawn: the square whose upper right half it fills.
  QRect AlarmMarkRect() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool focusedByTab_ = false;
  bool marked_ = false;
  bool alarmed_ = false;
  int markWidth_ = kLastSpinMarkWidth;
};

}  // namespace vornix::ui
