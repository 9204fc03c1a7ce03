#pragma once

#include <string>

namespace vornix {

// How the figures are written wherever a person reads them (tooltips, verdicts, the
// statistics window), so that all of them agree.

// A chance as a percentage: one decimal from 10% up ("53.1%"), two significant digits
// below ("4.2%", "0.35%", "0.0012%"), "< 0.0001%" for less, "0%" and "100%" for the
// exact ends and "> 99.9%" just short of certainty.
std::string PercentText(double chance);

// A figure with at most `decimals` decimals and no trailing zeros: 25 -> "25",
// 18.5 -> "18.5", 2.2353 -> "2.2" (1 decimal).
std::string DecimalText(double value, int decimals = 1);

// A p-value as "0.41", "0.003", "0.0031", "< 0.0001"; near 1 "0.9962" or "> 0.9999" (two
// digits would read "1"), and "1" only for 1 itself.
std::string PValueText(double p);

// The p-value as a sentence states it: "p = 0.41", or "p < 0.0001" and "p > 0.9999", where
// the bare text after "p = " would read "p = < 0.0001".
std::string PValueClause(double p);

}  // namespace vornix
