#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vornix {

// The power of the bias test over `cells` equally likely numbers (P pockets) against one
// pocket of probability (1 + edge) / P, the others sharing the deficit equally: the least
// number of spins for which Pearson's chi^2 at the 5% level finds it with 80% power. The
// statistic then follows a noncentral chi^2 with df = P - 1 and
// lambda = N sum (p_i - 1/P)^2 / (1/P) = N edge^2 / (P - 1).
std::int64_t SpinsNeeded(int cells, double edge, double level = 0.05, double power = 0.8);

// The power of that test after `spins` spins.
double PowerAt(int cells, double edge, std::int64_t spins, double level = 0.05);

inline constexpr std::array<double, 4> kPowerEdges = {1, 0.5, 0.25, 0.1};

struct PowerLine {
  double edge = 0;
  std::int64_t spinsNeeded = 0;
};
std::array<PowerLine, kPowerEdges.size()> PowerLines(int cells);

// The sentence beside the verdict: "At this record length the test would see a pocket at
// 1.25/37 with 80% power", naming the smallest edge whose spins are reached, or "The test
// would need 190 spins to see a pocket at 2/37 with 80% power" below all of them.
std::string PowerSentence(int cells, std::int64_t spins);

}  // namespace vornix
