/*
 * Builds the English text shown for one bet, from its catalogue index, its counters and the wheel
 * in force. BetTooltip leads: it takes the bet's name from BetWords, adds its pockets or numbers,
 * then CountersText, then the lines FigureLines makes from freshly computed BetFigures, and last a
 * warning when the miss is unusual. The text is assembled from the arguments and constant tables
 * alone, so calls can come in any order.
 */
#include "analysis/bet_words.hpp"

#include "analysis/figure_text.hpp"
#include "wheel/sectors.hpp"

namespace vornix {
namespace {

// Collects the winners by asking the table rule about each value in turn, so they come out
// ascending with 00 (value 37) last. The rule sees no wheel order, so this suits table bets and
// not sectors.
std::vector<int> Members(int index) {
  const Bet& bet = BetCatalogue()[static_cast<std::size_t>(index)];
  std::vector<int> members;
  for (int v = 0; v < kSpinValueCount; ++v) {
    if (TableBetWins(bet.family, bet.number, static_cast<SpinValue>(v))) members.push_back(v);
  }
  return members;
}

std::string Joined(const std::vector<int>& values, const char* separator) {
  std::string text;
  for (const int v : values) {
    if (!text.empty()) text += separator;
    text += SpinText(v);
  }
  return text;
}

// Dozens count from 1, so the empty entry at 0 only keeps the index equal to the bet number.
constexpr const char* kOrdinals[] = {"", "1st", "2nd", "3rd"};

// `sector` runs from 0 through the sectors of all cuts in one sequence; the first cut whose
// successor starts beyond it is the one that holds it.
int CutIndexOf(int sector) {
  return sector < kCutFirstSector[1] ? 0 : sector < kCutFirstSector[2] ? 1 : 2;
}

}  // namespace

std::string BetWords(int index) {
  const Bet& bet = BetCatalogue()[static_cast<std::size_t>(index)];
  const int k = bet.number;
  switch (bet.family) {
    case BetFamily::Numbers:
      return "Number " + SpinText(k);
    case BetFamily::ZeroPair:
      return "Split 0 / 00";
    case BetFamily::FiveNumbers:
      return "Five numbers 0-00-1-2-3";
    case BetFamily::Doubles:
      return "Split " + Joined(Members(index), " / ");
    case BetFamily::Fours:
      return "Corner " + Joined(Members(index), "-");
    case BetFamily::Columns:
      return "Street " + Joined(Members(index), "-");
    case BetFamily::TwoColumns:
      // Six lines overlap by one street: k = 1 gives 1–6, k = 2 gives 4–9 and k = 5 gives 13–18.
      return "Six line " + std::to_string(3 * k - 2) + "\u2013" + std::to_string(3 * k + 3);
    case BetFamily::Rows: {
      static constexpr const char* kRows[] = {"", "Bottom row", "Middle row", "Top row"};
      return std::string(kRows[k]) + " (2 to 1)";
    }
    case BetFamily::Dozens:
      return std::string(kOrdinals[k]) + " dozen";
    case BetFamily::RedBlack:
      return k == 1 ? "Red" : "Black";
    case BetFamily::OddEven:
      return k == 1 ? "Odd" : "Even";
    case BetFamily::LowHigh:
      return k == 1 ? "Low (1-18)" : "High (19-36)";
    case BetFamily::Sectors: {
      // The catalogue numbers sectors from 1 across all cuts, while the text restarts at 1 in each
      // cut, hence the subtraction of the cut's first sector.
      const int sector = k - 1;
      const int cut = CutIndexOf(sector);
      return "Sector " +
             std::to_string(sector - kCutFirstSector[static_cast<std::size_t>(cut)] + 1) + " of " +
             std::to_string(kCutSectorCount[static_cast<std::size_t>(cut)]);
    }
  }
  return bet.label;
}

std::string NumbersText(const NumberSet& numbers) {
  std::vector<int> values;
  for (int v = 0; v < kSpinValueCount; ++v) {
    if (numbers[static_cast<std::size_t>(v)]) values.push_back(v);
  }
  return Joined(values, " ");
}

std::string CountersText(const BetCounter& counter) {
  return "Miss " + std::to_string(counter.Miss) + ", Max. Miss " + std::to_string(counter.MaxMiss) +
         ", Count " + std::to_string(counter.Count);
}

std::vector<std::string> FigureLines(const BetFigures& figures) {
  // Must come first: expectedGap is set only when p > 0, and it is dereferenced below without a
  // check.
  if (!figures.CanWin()) return {"This bet cannot win on the wheel in force."};
  std::vector<std::string> lines;
  lines.push_back("Expected gap between wins: " + DecimalText(*figures.expectedGap) + " spins");
  const ExpectedCount& e = figures.expected;
  lines.push_back("Count " + std::to_string(figures.counter.Count) + " against " +
                  DecimalText(e.expected) + " expected (95% band " + DecimalText(e.Lower()) +
                  " to " + DecimalText(e.Upper()) + ")");
  lines.push_back("Chance of the current miss: " + PercentText(figures.chanceOfMiss.value_or(0)));
  lines.push_back("Chance of the longest miss: " +
                  PercentText(figures.chanceOfMaxMiss.value_or(0)));
  return lines;
}

std::string BetTooltip(int index, const BetCounter& counter, int totalSpins,
                       const WheelOrder& order, int pocketCount, HighlightLevel level) {
  const Bet& bet = BetCatalogue()[static_cast<std::size_t>(index)];
  // Membership ignores how often a number stands on the wheel; the weights bring that in. A number
  // named twice among 37 pockets makes its single-number bet worth 2/37.
  const NumberSet members = BetMembers(index, order);
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);

  std::string text = BetWords(index);
  if (bet.family == BetFamily::Sectors) {
    const SectorRun run = SectorRunOf(bet.number - 1, pocketCount);
    text += ":" + SectorListing(order, run.first, run.last);
    // A custom wheel that repeats a number gives it to the later sector only.
    NumberSet listed;
    NumberSet winning;
    for (int position = run.first; position <= run.last; ++position) {
      listed.set(static_cast<std::size_t>(order[position]));
    }
    for (int v = 0; v < kSpinValueCount; ++v) {
      const auto value = static_cast<std::size_t>(v);
      // The last sector of a cut also claims values absent from the wheel, so those of weight 0
      // are dropped before comparing with the pockets listed.
      winning[value] = members[value] && weights[value] > 0;
    }
    if (winning != listed) {
      text += "\nWins on: " +
              (winning.none() ? std::string("no number of this wheel") : NumbersText(winning));
    }
  } else if (bet.family != BetFamily::Numbers) {
    // Single numbers skip this, as their name already says it. The members are not filtered by the
    // wheel, so a number it lacks is still named here.
    text += "\nNumbers: " + NumbersText(members);
  }
  text += "\n" + CountersText(counter);

  // This overload runs the longest-miss recurrence, so a tooltip costs time in proportion to
  // totalSpins.
  const BetFigures figures =
      FiguresOf(WinChance(members, weights, pocketCount), counter, totalSpins);
  for (const std::string& line : FigureLines(figures)) text += "\n" + line;
  if (IsUnusualMiss(figures.chanceOfMiss, level)) {
    text += "\nUnusual: below the " + std::string(HighlightLevelName(level)) +
            " level. Each spin is independent: a long miss does not make a win more likely.";
  }
  return text;
}

}  // namespace vornix
