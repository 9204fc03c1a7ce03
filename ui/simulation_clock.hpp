#pragma once

#include <QObject>
#include <cstdint>

class QTimer;

namespace vornix::ui {

// What paces the simulation's spins: it ticks every interval while it runs. The window
// gets a real timer; a test hands it a clock of its own and ticks it by hand, so that a
// whole simulation runs as fast as the spins can be counted.
class SimulationClock : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // A running clock's next tick is a full interval after this.
  virtual void SetIntervalMs(std::uint32_t ms) = 0;
  virtual std::uint32_t IntervalMs() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool Running() const = 0;

 signals:
  void ticked();
};

// The clock of the program: a precise QTimer, named as the designed timer is.
class TimerClock final : public SimulationClock {
 public:
  explicit TimerClock(std::uint32_t intervalMs, QObject* parent = nullptr);

  void SetIntervalMs(std::uint32_t ms) override;
  std::uint32_t IntervalMs() const override { return intervalMs_; }
  void Start() override;
  void Stop() override;
  bool Running() const override;

 private:
  QTimer* timer_;
  std::uint32_t intervalMs_;
};

}  // namespace vornix::ui
