#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/frame_pacer.hpp"
#include "ui/paint_cost.hpp"

class QTimer;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;
class SimulationClock;

// The simulation's ticks and the window's frames behind them. Each tick of the clock is
// a simulated spin; the window renders after it unless ticks come faster than it can
// follow, in which case the frame comes a little later, when FramePacer says it is due.
class SimulationPacing : public QObject {
  Q_OBJECT
 public:
  // `render` renders the window; `frameCost` tells what the last frame cost after its
  // render (painting other than the window's own, laying out the lists).
  SimulationPacing(vornix::Session& session, const CommandRunner& runner,
                   std::unique_ptr<SimulationClock> clock, std::function<void()> render,
                   std::function<std::int64_t()> frameCost, QObject* parent);

  SimulationClock& Clock() const { return *clock_; }
  // The main window's own paint, which its event() measures here.
  PaintCost& WindowPaint() { return windowPaint_; }

  // One tick: a simulated spin, and the frame now or when it is due.
  void OnSimulationTick();
  // The clock follows the session's simulation: its interval, running or not.
  void FollowSession();
  // A new simulation starts the clock afresh: its first tick is a full interval away.
  void Restart();
  // The window has just rendered; the render took `renderNs`. What painting and layout
  // cost before it belonged to earlier frames: the caller drops its own.
  void Rendered(std::int64_t renderNs);

 private:
  void RenderWhenDue();
  std::int64_t NowMs() const { return since_.elapsed(); }

  vornix::Session& session_;
  const CommandRunner& runner_;
  SimulationClock* clock_;  // a child of this
  std::function<void()> render_;
  std::function<std::int64_t()> frameCost_;
  QTimer* frameTimer_;  // the deferred frame
  FramePacer pacer_;
  QElapsedTimer since_;
  PaintCost windowPaint_;
};

}  // namespace vornix::ui
