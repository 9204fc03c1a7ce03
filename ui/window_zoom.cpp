#include "ui/window_zoom.hpp"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <climits>

#include "ui/menu_builder.hpp"
#include "ui/table_layout.hpp"

namespace vornix::ui {

WindowZoom::WindowZoom(QMainWindow* window, const Menus& menus,
                       std::function<void(const Zoom&)> applied)
    : QObject(window), window_(window), menus_(menus), applied_(std::move(applied)) {
  connect(menus_.zoomIn, &QAction::triggered, this, [this] {
    if (zoom_.In().percent() <= LargestZoom().percent()) ZoomTo(zoom_.In());
  });
  connect(menus_.zoomOut, &QAction::triggered, this, [this] { ZoomTo(zoom_.Out()); });
  connect(menus_.actualSize, &QAction::triggered, this, [this] { ZoomTo(Zoom()); });
}

void WindowZoom::Start(QWidget* client) {
  // Everything is built at its designed place: that is the table at 100%.
  placer_.Capture(client);
  // A zoom stored on a larger screen gives way to the largest that fits this one.
  const Zoom stored = StoredZoom();
  const Zoom largest = LargestZoom();
  Apply(stored.percent() > largest.percent() ? largest : stored);
}

void WindowZoom::FollowScreen() {
  if (QWindow* handle = window_->windowHandle()) {
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* shownOn) {
      WatchScreen(shownOn);
      FitToScreen();
    });
    WatchScreen(handle->screen());
  }
  FitToScreen();
}

void WindowZoom::Apply(const Zoom& zoom) {
  zoom_ = zoom;
  placer_.Apply(zoom_);
  menus_.zoomIn->setEnabled(zoom_.CanZoomIn() && zoom_.In().percent() <= LargestZoom().percent());
  menus_.zoomOut->setEnabled(zoom_.CanZoomOut());
  // The placer put the 0 cell where the American layout has it; the render moves it to
  // the layout in force.
  applied_(zoom_);
  window_->resize(zoom_.Scale(kClientWidth), zoom_.Scale(kClientHeight) + HeightAbove());
  PlaceInsideScreen();
}

void WindowZoom::PlaceInsideScreen() {
  if (!window_->isVisible()) return;
  const QPoint inside = PlaceInside(FrameRect(), ScreenSpace());
  if (inside != window_->pos()) window_->move(inside);
}

void WindowZoom::SetScreenSpace(std::function<QRect()> space) {
  screenSpace_ = std::move(space);
  FitToScreen();
}

QRect WindowZoom::ScreenSpace() const {
  if (screenSpace_) return screenSpace_();
  const QScreen* shownOn = window_->screen();
  return shownOn ? shownOn->availableGeometry() : QRect(0, 0, INT_MAX / 2, INT_MAX / 2);
}

QRect WindowZoom::FrameRect() const {
  // A frame not yet drawn, or drawn by no window manager, is allowed for as a usual
  // title bar and border.
  constexpr QSize kUsualFrame(8, 32);
  const QRect frame = window_->frameGeometry();
  if (window_->isVisible() && frame.size() != window_->size()) return frame;
  return {window_->pos(), window_->size() + kUsualFrame};
}

Zoom WindowZoom::LargestZoom() const {
  const QSize frame = FrameRect().size() - window_->size();
  const QSize around(frame.width(), frame.height() + HeightAbove());
  return LargestZoomThatFits(ScreenSpace().size(), QSize(kClientWidth, kClientHeight), around);
}

int WindowZoom::HeightAbove() const {
  const int band = band_ && !band_->isHidden() ? band_->sizeHint().height() : 0;
  return window_->menuBar()->sizeHint().height() + band;
}

void WindowZoom::FitToScreen() {
  const Zoom largest = LargestZoom();
  if (zoom_.percent() > largest.percent()) {
    Apply(largest);  // places the window too
    return;
  }
  menus_.zoomIn->setEnabled(zoom_.CanZoomIn() && zoom_.In().percent() <= largest.percent());
  PlaceInsideScreen();
}

void WindowZoom::WatchScreen(QScreen* shownOn) {
  disconnect(screenWatch_);
  if (shownOn) {
    screenWatch_ =
        connect(shownOn, &QScreen::availableGeometryChanged, this, &WindowZoom::FitToScreen);
  }
}

void WindowZoom::ZoomTo(const Zoom& zoom) {
  if (zoom == zoom_) return;
  Apply(zoom);
  StoreZoom(zoom_);
}

}  // namespace vornix::ui
