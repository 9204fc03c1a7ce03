#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "wheel/wheel_order.hpp"

namespace vornix {

// Sequential monitoring: re-reading a p-value after every spin raises false alarms far
// more often than its level says, so each pocket runs a Bernoulli CUSUM instead. For a
// pocket of in-control chance p0 (1/P) against p1 = 2 p0, after each spin
//   S = max(0, S + x ln(p1/p0) + (1 - x) ln((1 - p1)/(1 - p0)))
// (x = 1 when the pocket came), and the pocket is in alarm while S >= h.
//
// h is chosen so that a fair wheel raises a false alarm on some pocket about once in
// 10,000 spins (the in-control average run length to the first alarm of any pocket). It
// was found offline by simulation, with vornix_cusum_threshold (bench/cusum_threshold.cpp:
// 20,000 fair runs per trial h, std::mt19937_64 seed 1, h bisected 14 times between 2 and 9),
// and is kept as a constant: at the rounded h the runs averaged 9,996 spins to the first false
// alarm on 37 pockets and 10,000 on 38. Each pocket alone alarms far more rarely.
inline constexpr double kCusumThreshold37 = 7.80;
inline constexpr double kCusumThreshold38 = 7.79;
double CusumThreshold(int pocketCount);

struct CusumPocket {
  int number = 0;
  double statistic = 0;     // S after the last spin
  double maxStatistic = 0;  // the largest S the record reached
  bool alarm = false;       // S >= h now
};

// The monitor of every number on the wheel (p > 0), fed spins oldest first. Each spin
// costs O(1): a pocket's misses are settled when it next comes (S only falls between its
// wins, by the same step, down to 0).
class CusumMonitor {
 public:
  CusumMonitor(const WheelOrder& order, int pocketCount);
  // With another threshold: what the offline search for h tries.
  CusumMonitor(const WheelOrder& order, int pocketCount, double threshold);
  // True when this spin puts its pocket in alarm (S reaches h).
  bool Feed(SpinValue spin);
  // Every spin of a run, as Feed one at a time gives it, but without the alarms' news.
  void FeedAll(std::span<const SpinValue> spins);
  void FeedAll(std::span<const std::uint8_t> spins);  // one byte a spin
  std::vector<CusumPocket> Pockets() const;
  // Whether `number` is in alarm now; never for a number off the wheel. O(1).
  bool InAlarm(SpinValue number) const;
  double Threshold() const { return threshold_; }
  std::int64_t Spins() const { return spins_; }

 private:
  template <typename Spin>
  void FeedSpans(std::span<const Spin> spins);

  struct State {
    bool onWheel = false;
    double hit = 0;   // ln(p1/p0)
    double miss = 0;  // ln((1 - p1)/(1 - p0)), negative
    double s = 0;
    double max = 0;
    std::int64_t settled = 0;  // the spins S has taken account of
  };
  double Settled(const State& state) const;
  std::array<State, kSpinValueCount> states_{};
  double threshold_ = 0;
  std::int64_t spins_ = 0;
};

struct CusumResult {
  std::vector<CusumPocket> pockets;  // in spin-value order
  double threshold = 0;
};
CusumResult CusumOf(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount);
CusumResult CusumOf(std::span<const std::uint8_t> spins, const WheelOrder& order, int pocketCount);

}  // namespace vornix
