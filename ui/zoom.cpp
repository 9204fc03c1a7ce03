#include "ui/zoom.hpp"

#include <QSettings>
#include <algorithm>
#include <cstdlib>

namespace vornix::ui {
namespace {

constexpr const char* kZoomKey = "window/zoomPercent";

int NearestStep(int percent) {
  int best = kZoomSteps.front();
  for (int step : kZoomSteps) {
    if (std::abs(step - percent) < std::abs(best - percent)) best = step;
  }
  return best;
}

// The program's own preferences file, whatever organisation name the application
// object carries.
QSettings Preferences() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Vornix", "Vornix");
}

}  // namespace

Zoom::Zoom(int percent) : percent_(NearestStep(percent)) {}

Zoom Zoom::In() const {
  const auto* next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
  return next == kZoomSteps.end() ? *this : Zoom(*next);
}

Zoom Zoom::Out() const {
  const auto* at = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent_);
  return at == kZoomSteps.begin() ? *this : Zoom(*(at - 1));
}

int Zoom::Scale(int designed) const {
  const int product = designed * percent_;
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

Zoom StoredZoom() {
  bool ok = false;
  const int percent = Preferences().value(kZoomKey).toInt(&ok);
  return Zoom(ok ? percent : kZoomSteps.front());
}

void StoreZoom(const Zoom& zoom) {
  QSettings settings = Preferences();
  settings.setValue(kZoomKey, zoom.percent());
}

}  // namespace vornix::ui
