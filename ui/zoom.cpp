/*
 * Holds the zoom arithmetic and applies it to the table's controls. A percentage is first snapped
 * to a fixed step, and designed places, sizes and fonts are then multiplied by it. Capture has to
 * run while the controls still stand at 100%, since Apply works from that record and not from
 * their current geometry; rounding therefore does not build up over repeated zooms.
 */
#include "ui/zoom.hpp"

#include <QAbstractButton>
#include <QFrame>
#include <algorithm>
#include <cstdlib>

#include "ui/own_property.hpp"
#include "ui/preferences.hpp"

namespace vornix::ui {
namespace {

constexpr const char* kSizedToText = "vornixSizedToText";

// Values beyond the ends land on the end steps: 500 gives 200, and 140 gives 150, being 10 away
// from it but 15 from 125.
int NearestStep(int percent) {
  int best = kZoomSteps.front();
  for (int step : kZoomSteps) {
    if (std::abs(step - percent) < std::abs(best - percent)) best = step;
  }
  return best;
}

}  // namespace

Zoom::Zoom(int percent) : percent_(NearestStep(percent)) {}

Zoom Zoom::In() const {
  const auto* next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
  return next == kZoomSteps.end() ? *this : Zoom(*next);
}

Zoom Zoom::Out() const {
  // percent_ is itself a step, so lower_bound finds it and the element before is the next smaller:
  // 150 gives 125.
  const auto* at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
  return at == kZoomSteps.begin() ? *this : Zoom(*(at - 1));
}

int Zoom::Scale(int designed) const {
  const int product = designed * percent_;
  // Integer division truncates toward zero, so the half is added to the magnitude and the sign put
  // back: at 125%, 10 gives 1250, then 13, and -10 gives -13.
  return product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100);
}

QPoint Zoom::Scale(const QPoint& designed) const {
  return {Scale(designed.x()), Scale(designed.y())};
}

QSize Zoom::Scale(const QSize& designed) const {
  return {Scale(designed.width()), Scale(designed.height())};
}

QRect Zoom::Scale(const QRect& designed) const {
  return {Scale(designed.topLeft()), Scale(designed.size())};
}

QFont Zoom::Scale(const QFont& designed) const {
  if (designed.pixelSize() <= 0) return designed;
  QFont font = designed;
  font.setPixelSize(Scale(designed.pixelSize()));
  return font;
}

Zoom LargestZoomThatFits(const QSize& available, const QSize& designedClient, const QSize& around) {
  // Tried from the largest step down, so the first that fits is the answer.
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step) {
    const Zoom zoom(*step);
    const QSize window = zoom.Scale(designedClient) + around;
    if (window.width() <= available.width() && window.height() <= available.height()) return zoom;
  }
  return Zoom(kZoomSteps.front());
}

QPoint PlaceInside(const QRect& frame, const QRect& available) {
  const auto along = [](int at, int length, int first, int room) {
    // Returning early also keeps the clamp's upper bound above its lower one. With room 1000 from
    // 0, a length of 300 at 900 moves to 700.
    if (length >= room) return first;
    return std::clamp(at, first, first + room - length);
  };
  return {along(frame.x(), frame.width(), available.x(), available.width()),
          along(frame.y(), frame.height(), available.y(), available.height())};
}

void ZoomPlacer::SetSizedToText(QWidget* widget, bool sized) {
  // Capture copies this mark into its record, so setting it later changes nothing until the next
  // Capture.
  widget->setProperty(kSizedToText, sized);
}

void ZoomPlacer::Capture(QWidget* client) {
  designed_.clear();
  for (QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    Designed d{
        child, child->geometry(), child->font(), 0, {}, OwnProperty(child, kSizedToText).toBool()};
    if (auto* frame = qobject_cast<QFrame*>(child)) d.lineWidth = frame->lineWidth();
    if (auto* button = qobject_cast<QAbstractButton*>(child)) d.iconSize = button->iconSize();
    designed_.push_back(d);
  }
}

void ZoomPlacer::Apply(const Zoom& zoom) const {
  for (const Designed& d : designed_) {
    QWidget* w = d.widget;
    // The QPointer turns null once its control is destroyed.
    if (!w) continue;
    // The font first: a label sized to its text is measured in it.
    const QFont font = zoom.Scale(d.font);
    if (w->font() != font) w->setFont(font);
    // Capture records a nonzero width only for a QFrame and an icon size only for a button, which
    // is what makes both static casts valid.
    if (d.lineWidth > 0) {
      static_cast<QFrame*>(w)->setLineWidth(std::max(1, zoom.Scale(d.lineWidth)));
    }
    if (!d.iconSize.isEmpty())
      static_cast<QAbstractButton*>(w)->setIconSize(zoom.Scale(d.iconSize));
    if (d.sizedToText) {
      w->adjustSize();
      w->move(zoom.Scale(d.rect.topLeft()));
    } else {
      w->setGeometry(zoom.Scale(d.rect));
    }
  }
}

Zoom StoredZoom() {
  return Zoom(Preferences().ZoomPercent());
}

void StoreZoom(const Zoom& zoom) {
  Preferences().SetZoomPercent(zoom.percent());
}

}  // namespace vornix::ui
