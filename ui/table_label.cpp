#include "ui/table_label.hpp"

#include <QEvent>
#include <QHash>
#include <QPainter>

namespace vornix::ui {
namespace {

// Laid-out texts by font and text. Bounded: numbers up to the spin limit in a few
// fonts, and the sector listings.
const QStaticText& LaidOut(const QFont& font, const QString& text) {
  static QHash<int, QHash<QString, QStaticText>> cache;
  // The table's label fonts differ only in these.
  const int key = font.pixelSize() * 4 + (font.bold() ? 2 : 0) + (font.italic() ? 1 : 0);
  QHash<QString, QStaticText>& texts = cache[key];
  auto it = texts.find(text);
  if (it == texts.end()) {
    if (texts.size() >= 40000) texts.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    it = texts.insert(text, laidOut);
  }
  return *it;
}

}  // namespace

void TableLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    drawn_.clear();
    layout_ = QStaticText();
  }
  QLabel::changeEvent(event);
}

void TableLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  const QString current = text();
  if (current.isEmpty()) return;
  if (current != drawn_ || layout_.text().isEmpty()) {
    drawn_ = current;
    layout_ = LaidOut(font(), current);
  }
  painter.setFont(font());
  const QRect area = contentsRect();
  const QSizeF size = layout_.size();
  const Qt::Alignment align = alignment();
  qreal x = area.left();
  if (align & Qt::AlignHCenter) {
    x += (area.width() - size.width()) / 2;
  } else if (align & Qt::AlignRight) {
    x += area.width() - size.width();
  }
  qreal y = area.top();
  if (align & Qt::AlignVCenter) {
    y += (area.height() - size.height()) / 2;
  } else if (align & Qt::AlignBottom) {
    y += area.height() - size.height();
  }
  painter.setPen(palette().color(foregroundRole()));
  painter.drawStaticText(QPointF(qRound(x), qRound(y)), layout_);
}

}  // namespace vornix::ui
