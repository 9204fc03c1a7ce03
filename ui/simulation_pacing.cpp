/*
 * Runs one session tick for each clock tick and decides when the window draws the result.
 * OnSimulationTick goes through the command runner, then RenderWhenDue renders at once or starts a
 * single-shot timer. Rendered reports the finished render to the pacer, and FollowSession brings
 * the clock in line with the session.
 */
#include "ui/simulation_pacing.hpp"

#include <QTimer>

#include "table/session.hpp"
#include "ui/command_runner.hpp"
#include "ui/simulation_clock.hpp"

namespace vornix::ui {

SimulationPacing::SimulationPacing(vornix::Session& session, const CommandRunner& runner,
                                   std::unique_ptr<SimulationClock> clock,
                                   std::function<void()> render,
                                   std::function<std::int64_t()> frameCost, QObject* parent)
    : QObject(parent),
      session_(session),
      runner_(runner),
      clock_(clock.release()),
      render_(std::move(render)),
      frameCost_(std::move(frameCost)),
      frameTimer_(new QTimer(this)) {
  since_.start();
  // The release in the initializer list gave up ownership; as a child, the clock is now deleted
  // with this object.
  clock_->setParent(this);
  frameTimer_->setSingleShot(true);
  connect(clock_, &SimulationClock::ticked, this, &SimulationPacing::OnSimulationTick);
  connect(frameTimer_, &QTimer::timeout, this, &SimulationPacing::RenderWhenDue);
}

void SimulationPacing::OnSimulationTick() {
  runner_.Run([this] { session_.Tick(); },
              [this] {
                // A pending frame serves the ticks that come before it; its timeout asks the pacer
                // again, so it may wait once more.
                if (!frameTimer_->isActive()) RenderWhenDue();
              });
}

void SimulationPacing::RenderWhenDue() {
  pacer_.AddFrameCost(windowPaint_.Take() + frameCost_());
  const std::int64_t delay = pacer_.DelayBeforeRender(NowMs());
  if (delay == 0) {
    render_();
  } else {
    frameTimer_->start(static_cast<int>(delay));
  }
}

void SimulationPacing::FollowSession() {
  // A new interval restarts a running clock: its next tick is a full interval away.
  const std::uint32_t interval = session_.Simulation().IntervalMs();
  if (interval != clock_->IntervalMs()) clock_->SetIntervalMs(interval);
  if (session_.Simulation().Running() != clock_->Running()) {
    if (session_.Simulation().Running()) {
      clock_->Start();
    } else {
      clock_->Stop();
    }
  }
}

void SimulationPacing::Restart() {
  // FollowSession starts it again once it finds the session's simulation running.
  clock_->Stop();
}

void SimulationPacing::Rendered(std::int64_t renderNs) {
  frameTimer_->stop();
  pacer_.Rendered(NowMs(), renderNs);
  windowPaint_.Take();
}

}  // namespace vornix::ui
