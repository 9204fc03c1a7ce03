#pragma once

#include <QFont>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <vector>

namespace vornix::ui {

// The main window's zoom, in percent of its designed size. Every place, size and pixel
// font height of the table is multiplied by it when placed; 100 is the design itself.
inline constexpr std::array<int, 5> kZoomSteps = {100, 125, 150, 175, 200};

class Zoom {
 public:
  // Any percent is taken to the nearest step, so a hand-edited preference cannot make
  // the table unusably small or large.
  explicit Zoom(int percent = 100);

  int percent() const { return percent_; }
  bool operator==(const Zoom& other) const = default;

  // The next step up or down; the same zoom at either end.
  Zoom In() const;
  Zoom Out() const;
  bool CanZoomIn() const { return percent_ < kZoomSteps.back(); }
  bool CanZoomOut() const { return percent_ > kZoomSteps.front(); }

  // Each coordinate and length on its own, rounded half away from zero: a designed
  // value always lands on the same pixel whatever it belongs to.
  int Scale(int designed) const;
  QPoint Scale(const QPoint& designed) const;
  QSize Scale(const QSize& designed) const;
  QRect Scale(const QRect& designed) const;
  // The font at its scaled pixel height; a font without one is returned as it is.
  QFont Scale(const QFont& designed) const;

 private:
  int percent_ = 100;
};

// The largest step at which the window fits `available`, the room its screen offers (its
// available geometry, in device-independent pixels): the table of `designedClient` at
// 100%, zoomed, plus `around` (the frame and the menu bar, which do not zoom). The
// smallest step when none fits.
Zoom LargestZoomThatFits(const QSize& available, const QSize& designedClient, const QSize& around);

// The top-left corner that keeps a window of `frame` inside `available`, moved as little
// as it can be: where it is if it is inside; at the left or top edge if it is larger.
QPoint PlaceInside(const QRect& frame, const QRect& available);

// The controls of the table at their designed places, and the same controls at a zoom.
// The design is read from the controls themselves once they are built, so every
// control placed from the tables is zoomed without a second list of places.
class ZoomPlacer {
 public:
  // Marks a label that is sized to its text: at a zoom it takes the size of its text in
  // the zoomed font rather than a multiple of its designed size.
  static void SetSizedToText(QWidget* widget, bool sized);

  // Takes every direct child of `client` as it stands now as the design, at 100%.
  void Capture(QWidget* client);
  // Places, sizes and fonts of all captured controls at `zoom`.
  void Apply(const Zoom& zoom) const;

 private:
  struct Designed {
    QPointer<QWidget> widget;
    QRect rect;
    QFont font;
    int lineWidth;   // of a frame, else 0
    QSize iconSize;  // of a button, else empty
    bool sizedToText;
  };
  std::vector<Designed> designed_;
};

// The zoom kept for the next start, in the user's preferences; 100% when none is
// stored or what is stored is no number.
Zoom StoredZoom();
void StoreZoom(const Zoom& zoom);

}  // namespace vornix::ui
