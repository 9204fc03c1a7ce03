#pragma once

#include <string>
#include <vector>

#include "analysis/bet_chances.hpp"
#include "analysis/highlight.hpp"

namespace vornix {

// The bet of a catalogue entry in words: "Number 17", "Split 17 / 20", "Corner 1-2-4-5",
// "Street 13-14-15", "Six line 13–18", "Bottom row (2 to 1)", "2nd dozen", "Red",
// "Sector 2 of 3". UTF-8 (the six lines use an en dash).
std::string BetWords(int index);

// Spin values in ascending order ("00" after 36), separated by spaces.
std::string NumbersText(const NumberSet& numbers);

// "Miss 12, Max. Miss 60, Count 30"
std::string CountersText(const BetCounter& counter);

// The lines about what a bet's counters mean: the expected gap, Count against its
// expectation and band, and both chances; one line saying so for a bet that cannot win.
std::vector<std::string> FigureLines(const BetFigures& figures);

// The tooltip of a bet's label: the bet in words (a sector with its pockets), its numbers,
// its counters and the figure lines, one per line. When `level` marks the bet's current
// miss as unusual, a last line says so and that each spin is independent.
std::string BetTooltip(int index, const BetCounter& counter, int totalSpins,
                       const WheelOrder& order, int pocketCount,
                       HighlightLevel level = HighlightLevel::Off);

}  // namespace vornix
