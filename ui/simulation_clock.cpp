#include "ui/simulation_clock.hpp"

#include <QTimer>
#include <climits>

#include "ui/control_names.hpp"

namespace vornix::ui {
namespace {

// QTimer counts in int milliseconds: a longer delay waits as long as it can.
int TimerInterval(std::uint32_t ms) {
  return ms > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
}

}  // namespace

TimerClock::TimerClock(std::uint32_t intervalMs, QObject* parent)
    : SimulationClock(parent), timer_(new QTimer(this)), intervalMs_(intervalMs) {
  timer_->setObjectName(names::kSimulationTimer);
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->setInterval(TimerInterval(intervalMs));
  connect(timer_, &QTimer::timeout, this, &SimulationClock::ticked);
}

void TimerClock::SetIntervalMs(std::uint32_t ms) {
  intervalMs_ = ms;
  // Setting the interval restarts a running timer.
  timer_->setInterval(TimerInterval(ms));
}

void TimerClock::Start() {
  timer_->start();
}

void TimerClock::Stop() {
  timer_->stop();
}

bool TimerClock::Running() const {
  return timer_->isActive();
}

}  // namespace vornix::ui
