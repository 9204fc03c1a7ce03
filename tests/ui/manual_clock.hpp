#pragma once

#include <cstdint>

#include "ui/simulation_clock.hpp"

namespace vornix::ui::testing {

// A simulation clock that ticks when the test says so: a whole simulation runs as fast
// as the spins can be counted, with no timer and no waiting.
class ManualClock final : public SimulationClock {
 public:
  void SetIntervalMs(std::uint32_t ms) override { intervalMs_ = ms; }
  std::uint32_t IntervalMs() const override { return intervalMs_; }
  void Start() override { running_ = true; }
  void Stop() override { running_ = false; }
  bool Running() const override { return running_; }

  // Up to `n` ticks, as long as the clock runs; how many it gave.
  int Tick(int n = 1) {
    int given = 0;
    for (; given < n && running_; ++given) emit ticked();
    return given;
  }

 private:
  std::uint32_t intervalMs_ = 1000;
  bool running_ = false;
};

}  // namespace vornix::ui::testing
