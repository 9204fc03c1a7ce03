// Finds the CUSUM alarm threshold h that kCusumThreshold37/38 (analysis/cusum.hpp) keep:
// the h at which a fair wheel raises its first false alarm on some pocket after 10,000
// spins on average. For each trial h it runs 20,000 fair wheels (std::mt19937_64, seed 1)
// through CusumMonitor until the first alarm (at most 200,000 spins each) and bisects h on
// the mean run length. Run it from a release build:
//   build/release/bench/vornix_cusum_threshold
// and put the printed h (rounded to two decimals) into analysis/cusum.hpp.
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

#include "analysis/cusum.hpp"
#include "wheel/wheel_order.hpp"

namespace {

vornix::WheelOrder Order(std::string_view text) {
  vornix::WheelOrder order;
  order = vornix::ParseWheelString(text).value();
  return order;
}

// The mean spins to the first alarm of any pocket, with every pocket run at threshold h.
double MeanRunLength(const vornix::WheelOrder& order, int pockets, double h, int runs) {
  std::mt19937_64 engine(1);
  std::uniform_int_distribution<int> position(0, pockets - 1);
  double total = 0;
  for (int r = 0; r < runs; ++r) {
    vornix::CusumMonitor monitor(order, pockets, h);
    std::int64_t spins = 0;
    while (spins < 200000) {
      ++spins;
      if (monitor.Feed(order[position(engine)])) break;
    }
    total += static_cast<double>(spins);
  }
  return total / runs;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::stoi(argv[1]) : 20000;
  struct Wheel {
    const char* name;
    std::string_view text;
    int pockets;
  };
  for (const Wheel& wheel : {Wheel{"european", vornix::kEuropeanWheelString, 37},
                             Wheel{"american", vornix::kAmericanWheelString, 38}}) {
    const char* name = wheel.name;
    const int pockets = wheel.pockets;
    const std::string_view text = wheel.text;
    const vornix::WheelOrder order = Order(text);
    double low = 2, high = 9;
    for (int step = 0; step < 14; ++step) {
      const double mid = (low + high) / 2;
      const double arl = MeanRunLength(order, pockets, mid, runs);
      std::printf("%s: h = %.4f, mean spins to a false alarm %.0f\n", name, mid, arl);
      (arl < 10000 ? low : high) = mid;
    }
    const double h = (low + high) / 2;
    std::printf("%s (%d pockets): h = %.2f, mean run length %.0f\n", name, pockets, h,
                MeanRunLength(order, pockets, h, runs));
  }
  return 0;
}
