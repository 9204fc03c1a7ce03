// The meaning of the figures at a full record: one tooltip (the exact longest-miss chance
// is O(spins)), the figures of all 163 bets, and the bias test, each against replaying the
// record into a store in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "analysis/analysis.hpp"
#include "statistics/statistics_store.hpp"

namespace {

using vornix::SpinValue;
using vornix::StatisticsStore;

const vornix::WheelOrder& American() {
  static const vornix::WheelOrder order = [] {
    vornix::WheelOrder o;
    o = vornix::ParseWheelString(vornix::kAmericanWheelString).value();
    return o;
  }();
  return order;
}

const std::vector<SpinValue>& Record() {
  static const std::vector<SpinValue> spins = [] {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> pocket(0, 37);
    std::vector<SpinValue> s(StatisticsStore::SpinLimit);
    for (auto& spin : s) spin = static_cast<SpinValue>(pocket(random));
    return s;
  }();
  return spins;
}

const StatisticsStore& FullStore() {
  static const StatisticsStore store = vornix::CountersOver(Record(), American());
  return store;
}

using Clock = std::chrono::steady_clock;

// Seconds for one replay of the record (RecordSpin x 32767), the anchor of every ratio:
// the median of 21 replays after 5 to warm up.
double ReplaySeconds() {
  std::vector<double> times;
  for (int round = 0; round < 26; ++round) {
    const auto start = Clock::now();
    StatisticsStore store;
    for (const SpinValue spin : Record()) store.RecordSpin(spin, American());
    benchmark::DoNotOptimize(store.TotalSpins());
    if (round >= 5) times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + 10, times.end());
  return times[10];
}

// Measures the anchor right before the benchmark's loop, times the loop on the wall clock
// and gives its mean as a multiple of the anchor.
class Ratio {
 public:
  explicit Ratio(benchmark::State& state) : state_(state), anchor_(ReplaySeconds()) {}
  ~Ratio() {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const double n = static_cast<double>(state_.iterations());
    state_.counters["x_replay"] = n > 0 ? seconds / n / anchor_ : 0;
    state_.counters["replay_us"] = anchor_ * 1e6;
  }

 private:
  benchmark::State& state_;
  double anchor_;
  Clock::time_point start_ = Clock::now();
};

void BM_ReplayRecordAnchor(benchmark::State& state) {
  const Ratio ratio(state);
  for (auto _ : state) {
    StatisticsStore store;
    for (const SpinValue spin : Record()) store.RecordSpin(spin, American());
    benchmark::DoNotOptimize(store.TotalSpins());
  }
}
BENCHMARK(BM_ReplayRecordAnchor)->Unit(benchmark::kMicrosecond);

// The tooltip of one label at 32767 spins: Ln17 (the longest run of a number is a few
// hundred spins), Lred (a run of about 15) and LSec4_4.
void BM_TooltipAtFullRecord(benchmark::State& state, const char* label) {
  const int index = *vornix::CatalogueIndexOfLabel(label);
  const StatisticsStore& store = FullStore();
  state.counters["max_miss"] = store.Counter(index).MaxMiss;
  const Ratio ratio(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        vornix::BetTooltip(index, store.Counter(index), store.TotalSpins(), American(), 38));
  }
}
BENCHMARK_CAPTURE(BM_TooltipAtFullRecord, Ln17, "Ln17")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TooltipAtFullRecord, Lred, "Lred")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TooltipAtFullRecord, LSec4_4, "LSec4_4")->Unit(benchmark::kMicrosecond);

// What vornix-report --stats adds: the figures of every bet and the bias test.
void BM_AllBetFiguresAtFullRecord(benchmark::State& state) {
  FullStore();
  const Ratio ratio(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::FiguresOf(FullStore(), American(), 38));
  }
}
BENCHMARK(BM_AllBetFiguresAtFullRecord)->Unit(benchmark::kMicrosecond);

void BM_BiasTestsAtFullRecord(benchmark::State& state) {
  const auto tally = vornix::SpinTally::Of(FullStore());
  const Ratio ratio(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::NumberBiasTest(tally, American(), 38));
    for (int cut = 2; cut <= 4; ++cut) {
      benchmark::DoNotOptimize(vornix::SectorBiasTest(tally, American(), 38, cut));
    }
  }
}
BENCHMARK(BM_BiasTestsAtFullRecord)->Unit(benchmark::kMicrosecond);

// The statistics window's other tables over the whole record.
void BM_NamedAndNeighbourBetsAtFullRecord(benchmark::State& state) {
  std::vector<vornix::NumberBet> bets = vornix::ClassicNamedBets();
  const auto neighbours = vornix::NeighbourBets(American(), 38);
  bets.insert(bets.end(), neighbours.begin(), neighbours.end());
  const Ratio ratio(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::FiguresOver(bets, Record(), American(), 38));
  }
}
BENCHMARK(BM_NamedAndNeighbourBetsAtFullRecord)->Unit(benchmark::kMillisecond);

void BM_GapsAtFullRecord(benchmark::State& state) {
  Record();
  const Ratio ratio(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::GapsBetweenWins(Record(), American(), 38, 200));
  }
}
BENCHMARK(BM_GapsAtFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
