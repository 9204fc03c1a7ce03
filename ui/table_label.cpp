#include "ui/table_label.hpp"

#include <QCache>
#include <QEvent>
#include <QPainter>
#include <memory>
#include <unordered_map>

namespace vornix::ui {
namespace {

// The laid-out texts last drawn, by font and text, each font's kept to the most recently
// used few thousand. The table shows under two hundred texts at once, so that covers the
// texts of many frames, while a long Count-mode run, which draws every number up to the
// spin limit in turn, no longer keeps all of them. A label holds on to the text it
// draws, so dropping one here costs a label nothing.
constexpr qsizetype kTextsPerFont = 4096;

const QStaticText& LaidOut(const QFont& font, const QString& text) {
  static std::unordered_map<int, std::unique_ptr<QCache<QString, QStaticText>>> cache;
  // The table's label fonts differ only in these.
  const int key = font.pixelSize() * 4 + (font.bold() ? 2 : 0) + (font.italic() ? 1 : 0);
  auto& slot = cache[key];
  if (!slot) slot = std::make_unique<QCache<QString, QStaticText>>(kTextsPerFont);
  QCache<QString, QStaticText>& texts = *slot;
  if (const QStaticText* known = texts.object(text)) return *known;
  auto* laidOut = new QStaticText(text);
  laidOut->setTextFormat(Qt::PlainText);
  laidOut->prepare(QTransform(), font);
  texts.insert(text, laidOut);  // kept: the newest entry is never the one dropped
  return *laidOut;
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
