#include "ui/table_label.hpp"

#include <QCache>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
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

// A text shaped in one font: its layout, and where its ink lies from the pen's start.
struct Shaped {
  QStaticText layout;
  qreal advance = 0;
  qreal inkLeft = 0;
  qreal inkRight = 0;
};

const Shaped& ShapeText(const QFont& font, const QString& text) {
  static std::unordered_map<int, std::unique_ptr<QCache<QString, Shaped>>> cache;
  // The table's label fonts differ only in these.
  const int key = font.pixelSize() * 4 + (font.bold() ? 2 : 0) + (font.italic() ? 1 : 0);
  auto& slot = cache[key];
  if (!slot) slot = std::make_unique<QCache<QString, Shaped>>(kTextsPerFont);
  QCache<QString, Shaped>& texts = *slot;
  if (const Shaped* known = texts.object(text)) return *known;
  auto* shaped = new Shaped;
  shaped->layout.setText(text);
  shaped->layout.setTextFormat(Qt::PlainText);
  shaped->layout.prepare(QTransform(), font);
  shaped->advance = shaped->layout.size().width();
  // A space has no ink, but the metrics count it in at the pen where it starts: the
  // ink is that of the text between its first and last visible characters.
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].isSpace()) ++first;
  while (last > first && text[last - 1].isSpace()) --last;
  // In a line of Latin text no glyph between the ends reaches past them, so the ends'
  // bearings give the ink: two look-ups instead of shaping the text once more.
  if (first < last) {
    const QFontMetricsF metrics(font);
    const qreal lead = first > 0 ? metrics.horizontalAdvance(text.left(first)) : 0;
    const qreal trail = last < text.size() ? metrics.horizontalAdvance(text.mid(last)) : 0;
    shaped->inkLeft = lead + metrics.leftBearing(text[first]);
    shaped->inkRight = shaped->advance - trail - metrics.rightBearing(text[last - 1]);
  }
  texts.insert(text, shaped);  // kept: the newest entry is never the one dropped
  return *shaped;
}

// Where the pen starts for a text of `size` in `area`, as the alignment asks.
QPoint Origin(const QRect& area, Qt::Alignment align, const QSizeF& size) {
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
  return {qRound(x), qRound(y)};
}

bool HeldLeft(Qt::Alignment align) {
  return !(align & (Qt::AlignHCenter | Qt::AlignRight));
}
bool HeldRight(Qt::Alignment align) {
  return (align & Qt::AlignRight) && !(align & Qt::AlignHCenter);
}

// Where the pen starts for `shaped` in `area`: as the alignment asks, except that a text
// held to one side starts its ink, not its pen, at that side, should a glyph reach out
// past the pen.
QPoint Origin(const QRect& area, Qt::Alignment align, const Shaped& shaped) {
  QPoint origin = Origin(area, align, shaped.layout.size());
  if (HeldLeft(align) && shaped.inkLeft < 0) {
    origin.rx() += static_cast<int>(std::ceil(-shaped.inkLeft));
  } else if (HeldRight(align) && shaped.inkRight > shaped.advance) {
    origin.rx() -= static_cast<int>(std::ceil(shaped.inkRight - shaped.advance));
  }
  return origin;
}

// Whether the ink, drawn from `x`, keeps a clear pixel to each edge the text grows
// towards and stays inside the other.
bool InkFits(const Shaped& shaped, int x, const QRect& area, Qt::Alignment align) {
  const qreal left = area.left() + (HeldLeft(align) ? 0 : 1);
  const qreal right = area.left() + area.width() - (HeldRight(align) ? 0 : 1);
  return x + shaped.inkLeft >= left && x + shaped.inkRight <= right;
}

}  // namespace

const TableLabel::Fitted& TableLabel::Fit() const {
  const QString current = text();
  const QRect area = contentsRect();
  const Qt::Alignment align = alignment();
  if (fitted_.valid && fitted_.text == current && fitted_.area == area &&
      fitted_.alignment == align) {
    return fitted_;
  }
  QFont drawn = font();
  const Shaped* shaped = &ShapeText(drawn, current);
  QPoint origin = Origin(area, align, *shaped);
  int px = drawn.pixelSize();
  if (px > 0 && !InkFits(*shaped, origin.x(), area, align)) {
    // Fonts grow nearly in proportion: start from the size that the ink's share of the
    // room suggests, then step down until the ink fits.
    const qreal span = std::max(shaped->advance, shaped->inkRight) - std::min(0.0, shaped->inkLeft);
    const qreal room = std::max(1, area.width() - 2);
    px = std::clamp(static_cast<int>(std::floor(px * room / std::max(span, 1.0))), 1, px - 1);
    for (;; --px) {
      drawn.setPixelSize(px);
      shaped = &ShapeText(drawn, current);
      origin = Origin(area, align, *shaped);
      if (px == 1 || InkFits(*shaped, origin.x(), area, align)) break;
    }
  }
  fitted_ = {current, area, align, drawn, shaped->layout, origin, true};
  return fitted_;
}

QFont TableLabel::DrawnFont() const {
  return text().isEmpty() ? font() : Fit().font;
}

void TableLabel::SetWidthLimit(qreal ems) {
  widthLimitEms_ = ems;
  updateGeometry();
}

int TableLabel::LineHeight() const {
  // QLabel lays the text out three times to tell its height. For one line of plain
  // text in a label without frame, margin or indent that height is the line's, rounded
  // up to whole pixels: the font's ascent and descent, as the line's layout takes them.
  const QString& shown = text();
  if (frameWidth() != 0 || margin() != 0 || indent() >= 0 || wordWrap() ||
      textFormat() == Qt::RichText || shown.contains(QChar('\n')) ||
      shown.contains(QChar::LineSeparator) ||
      (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))) {
    return QLabel::sizeHint().height();
  }
  const QFontMetricsF metrics(font());
  const QMargins margins = contentsMargins();
  const int line = static_cast<int>(std::ceil(metrics.ascent() + metrics.descent()));
  return std::max(line + margins.top() + margins.bottom(), minimumHeight());
}

QSize TableLabel::sizeHint() const {
  if (text().isEmpty()) return QLabel::sizeHint();
  const Shaped& shaped = ShapeText(font(), text());
  const int frame = width() - contentsRect().width();
  const qreal span = std::max(shaped.advance, shaped.inkRight) - std::min(0.0, shaped.inkLeft);
  int w = frame + static_cast<int>(std::ceil(span)) + 1;
  if (widthLimitEms_ > 0 && font().pixelSize() > 0) {
    w = std::min(w, static_cast<int>(std::floor(widthLimitEms_ * font().pixelSize())));
  }
  return {w, LineHeight()};
}

void TableLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitted_ = Fitted();
  QLabel::changeEvent(event);
}

void TableLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  if (text().isEmpty()) return;
  const Fitted& fitted = Fit();
  painter.setFont(fitted.font);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawStaticText(fitted.origin, fitted.layout);
}

}  // namespace vornix::ui
