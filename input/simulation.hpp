#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// Milliseconds since midnight, local time: what Run reseeds the simulation from.
using TimeOfDayClock = std::function<std::uint32_t()>;
std::uint32_t SystemTimeOfDayMs();

// The simulation's state and its draws: whether it runs, how often it ticks, whether the
// Stop button and the running indicator show, and the generator it draws spins with. The
// window's timer calls Tick; nothing here waits, so tests drive it without an event loop.
class Simulation {
 public:
  static constexpr std::uint32_t kInitialIntervalMs = 1000;

  explicit Simulation(TimeOfDayClock clock = SystemTimeOfDayMs) : clock_(std::move(clock)) {}
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  bool Running() const { return running_; }
  std::uint32_t IntervalMs() const { return intervalMs_; }
  // 0 ticks as fast as the timer allows: 1 ms.
  void SetIntervalMs(std::uint32_t ms) { intervalMs_ = ms == 0 ? 1 : ms; }
  bool StopVisible() const { return stopVisible_; }
  bool IndicatorVisible() const { return indicatorVisible_; }

  // New Simulation: runs on with the generator as it is.
  void Start();
  // Run: reseeds from the time of day, then runs.
  void Run();
  // Stop: the ticks end; Stop and the indicator still show.
  void Stop() { running_ = false; }
  // Clear all, Open: stopped, with Stop and the indicator hidden.
  void Reset();

  // One tick: a spin drawn from the first `pockets` entries of `order`, each equally
  // likely; nothing while stopped.
  std::optional<SpinValue> Tick(const WheelOrder& order, int pockets);

 private:
  int DrawPosition(int count);

  TimeOfDayClock clock_;
  std::mt19937 generator_;  // default-seeded: the same draws at every start
  bool running_ = false;
  std::uint32_t intervalMs_ = kInitialIntervalMs;
  bool stopVisible_ = false;
  bool indicatorVisible_ = false;
};

}  // namespace vornix
