#include "ui/number_button.hpp"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "ui/table_layout.hpp"

namespace vornix::ui {

void NumberButton::focusInEvent(QFocusEvent* event) {
  focusedByTab_ =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  QPushButton::focusInEvent(event);
}

void NumberButton::focusOutEvent(QFocusEvent* event) {
  focusedByTab_ = false;
  QPushButton::focusOutEvent(event);
}

void NumberButton::keyPressEvent(QKeyEvent* event) {
  // The focus that the window hands out when it opens is not a choice of the user's.
  if (event->key() == Qt::Key_Space && !focusedByTab_) {
    event->ignore();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void NumberButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !focusedByTab_) {
    event->ignore();
    return;
  }
  QPushButton::keyReleaseEvent(event);
}

void NumberButton::SetMarked(bool marked) {
  if (marked == marked_) return;
  marked_ = marked;
  update();
}

void NumberButton::SetMarkWidth(int width) {
  if (width == markWidth_) return;
  markWidth_ = width;
  update();
}

void NumberButton::SetAlarmed(bool alarmed) {
  if (alarmed == alarmed_) return;
  alarmed_ = alarmed;
  update();
}

QRect NumberButton::AlarmMarkRect() const {
  // A quarter of the button's height: above the caption's digits at every zoom.
  const int side = std::max(4, height() / 4);
  const QRect r = rect();
  return QRect(r.right() - markWidth_ - side + 1, r.top() + markWidth_, side, side);
}

void NumberButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  const bool focusShown = focusedByTab_ && hasFocus();
  if (!focusShown && !marked_ && !alarmed_) return;
  QPainter painter(this);
  if (marked_) {
    // Four filled bands rather than a pen: a wide pen straddles the edge, and half of it
    // would fall outside the button.
    const QRect r = rect();
    const int w = markWidth_;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), kLastSpinMark);
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), kLastSpinMark);
    painter.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), kLastSpinMark);
    painter.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), kLastSpinMark);
  }
  if (alarmed_) {
    // A corner rather than a colour of the whole face: the caption's red, black or green
    // ink keeps its ground, and the last spin's band stays around it.
    const QRect square = AlarmMarkRect();
    const QPoint corner[] = {square.topLeft(), square.topRight() + QPoint(1, 0),
                             square.bottomRight() + QPoint(1, 1)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAlarmMark);
    painter.drawPolygon(corner, 3);
  }
  if (focusShown) {
    // Drawn here rather than left to the style: some styles show no focus on a button.
    // It lies just inside the mark's band, which grows with the zoom.
    const int inset = markWidth_ + 1;
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
}

}  // namespace vornix::ui
