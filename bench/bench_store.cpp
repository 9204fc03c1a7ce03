// RecordSpin: the cost of one recorded spin (all 163 counters) and of one refused spin.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "statistics/statistics_store.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

WheelOrder American() {
  WheelOrder order;
  order = ParseWheelString(kAmericanWheelString).value();
  return order;
}

// The fixed seed yields the same sequence in every run, and drawing it ahead of the timed loop
// keeps the generator's cost out of the figures.
std::vector<SpinValue> RandomSpins(std::size_t n) {
  std::mt19937 rng(42);
  std::vector<SpinValue> spins(n);
  for (auto& s : spins) s = static_cast<SpinValue>(rng() % kSpinValueCount);
  return spins;
}

void BM_RecordSpin(benchmark::State& state) {
  const WheelOrder order = American();
  const std::vector<SpinValue> spins = RandomSpins(4096);
  StatisticsStore store;
  std::size_t i = 0;
  for (auto _ : state) {
    // A full store refuses: start again before it is full (once every 32766 spins).
    if (store.TotalSpins() == StatisticsStore::SpinLimit) store.ClearStore();
    // The mask wraps the index over the 4096 spins, which works because that length is a power of
    // two: i = 4096 gives 4096 & 4095 = 0.
    benchmark::DoNotOptimize(store.RecordSpin(spins[i++ & 4095], order));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordSpin);

void BM_RecordSpinRefused(benchmark::State& state) {
  const WheelOrder order = American();
  const std::vector<SpinValue> spins = RandomSpins(4096);
  StatisticsStore store;
  // Filled to the limit before timing starts, so the timed calls below meet a full store; unlike
  // the benchmark above, nothing clears it.
  for (int n = 0; n < StatisticsStore::SpinLimit; ++n) store.RecordSpin(spins[n & 4095], order);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.RecordSpin(spins[i++ & 4095], order));
    benchmark::ClobberMemory();
  }
  // An accepted spin would move the total off the limit, and the time measured would not be a
  // refusal's.
  if (store.TotalSpins() != StatisticsStore::SpinLimit)
    state.SkipWithError("the store took a spin");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordSpinRefused);

}  // namespace
}  // namespace vornix
