/*
 * Keeps the simulation's running state and draws its spins. Start and Run both set it running, but
 * only Run reseeds the generator first. Tick then returns one spin per call until Stop or Reset,
 * and leaves recording it to the caller.
 */
#include "input/simulation.hpp"

#include <chrono>
#include <ctime>

namespace vornix {

std::uint32_t SystemTimeOfDayMs() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<std::uint32_t>(
      ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

void Simulation::Start() {
  running_ = true;
  stopVisible_ = true;
  indicatorVisible_ = true;
}

void Simulation::Run() {
  indicatorVisible_ = true;
  stopVisible_ = true;
  generator_.seed(clock_());
  running_ = true;
}

void Simulation::Reset() {
  running_ = false;
  stopVisible_ = false;
  indicatorVisible_ = false;
}

int Simulation::DrawPosition(int count) {
  // Rejection keeps every position equally likely: a plain modulo would favour the
  // low positions.
  const auto n = static_cast<std::uint32_t>(count);
  // For n = 38, 2^32 leaves a remainder of 6, so the limit is 4294967289 and the top 6 values are
  // drawn again. count must not be zero.
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % n + 1) % n;
  std::uint32_t x = 0;
  do {
    x = static_cast<std::uint32_t>(generator_());
  } while (x > limit);
  return static_cast<int>(x % n);
}

std::optional<SpinValue> Simulation::Tick(const WheelOrder& order, int pockets) {
  // Returning before the draw keeps stray ticks from advancing the generator.
  if (!running_) return std::nullopt;
  return order[DrawPosition(pockets)];
}

}  // namespace vornix
