#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <cstdint>

namespace vornix::ui {

// What painting a window has cost: a window's event() hands each event here with its
// base class's handler, and the update requests (Qt's whole paint of the window, every
// child included) are timed. The table's pacing counts the cost as part of a frame.
class PaintCost {
 public:
  template <typename Base>
  bool Handle(QEvent* event, Base&& handle) {
    if (event->type() != QEvent::UpdateRequest) return handle(event);
    QElapsedTimer paint;
    paint.start();
    const bool handled = handle(event);
    ns_ += paint.nsecsElapsed();
    return handled;
  }

  // The cost since the last call.
  std::int64_t Take() {
    const std::int64_t ns = ns_;
    ns_ = 0;
    return ns;
  }

 private:
  std::int64_t ns_ = 0;
};

}  // namespace vornix::ui
