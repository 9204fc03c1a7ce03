#pragma once

#include <QObject>
#include <QRect>
#include <functional>

#include "ui/zoom.hpp"

class QMainWindow;
class QScreen;

namespace vornix::ui {

struct Menus;

// The table's zoom and the window's fit to its screen: View > Zoom In, Zoom Out and
// Actual Size, the zoom kept for the next start, and the largest zoom that fits the
// screen the window is on, which a zoom that no longer fits gives way to.
class WindowZoom : public QObject {
  Q_OBJECT
 public:
  // `applied` brings what the placer does not place in line with a new zoom, and renders.
  WindowZoom(QMainWindow* window, const Menus& menus, std::function<void(const Zoom&)> applied);

  const Zoom& Current() const { return zoom_; }

  // Takes the client's controls as built as the design, and places them at the stored
  // zoom, or at the largest that fits when the stored one does not.
  void Start(QWidget* client);
  // From the first showing on: the screen the window is on, and any it is moved to,
  // decide the zoom it can take.
  void FollowScreen();
  // The room the window may take on its screen, in device-independent pixels: the
  // screen's available geometry unless set here (tests mock a screen with it).
  void SetScreenSpace(std::function<QRect()> space);
  // A band between the menu bar and the table (the tables' tab bar), when it is shown:
  // the window grows by its height, the table keeps its size.
  void SetBandAbove(QWidget* band) { band_ = band; }
  // Sizes the window again, after the band was shown or hidden.
  void Refit() { Apply(zoom_); }

 private:
  // The height of the menu bar and of the band, when shown, above the table.
  int HeightAbove() const;
  // Places the table at `zoom` and sizes the window to it.
  void Apply(const Zoom& zoom);
  // A zoom chosen in the View menu, kept for the next start.
  void ZoomTo(const Zoom& zoom);
  QRect ScreenSpace() const;
  // The window with its frame, or with a usual frame while its own is not known.
  QRect FrameRect() const;
  // The largest zoom at which the window, frame and menu bar included, fits its screen.
  Zoom LargestZoom() const;
  // Takes the zoom down to the largest that fits, if it no longer fits, and moves the
  // window into its screen's room; the stored zoom stays as the user chose it.
  void FitToScreen();
  void WatchScreen(QScreen* screen);
  void PlaceInsideScreen();

  QMainWindow* window_;
  const Menus& menus_;
  std::function<void(const Zoom&)> applied_;
  ZoomPlacer placer_;
  Zoom zoom_;
  std::function<QRect()> screenSpace_;  // empty: the screen's available geometry
  QMetaObject::Connection screenWatch_;
  QWidget* band_ = nullptr;
};

}  // namespace vornix::ui
