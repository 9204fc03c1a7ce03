#pragma once

// Property checks shared by the fuzz targets. A broken property aborts with a line that
// says which, so libFuzzer keeps the input as a crash.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "statistics/bet_catalogue.hpp"
#include "statistics/statistics_store.hpp"
#include "tests/statistics/bet_members.hpp"
#include "wheel/sectors.hpp"
#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix::fuzz {

[[noreturn]] inline void Broken(const char* file, int line, const char* what) {
  std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
  std::abort();
}

// The checks themselves are no part of what is fuzzed: no coverage for them.
#define FUZZ_CHECKER __attribute__((no_sanitize("coverage")))

#define FUZZ_REQUIRE(cond) ((cond) ? void(0) : ::vornix::fuzz::Broken(__FILE__, __LINE__, #cond))

// How many of the counted spins had each value.
using SpinTally = std::array<long, kSpinValueCount>;

FUZZ_CHECKER inline SpinTally Tally(const std::vector<SpinValue>& spins) {
  SpinTally tally{};
  for (const SpinValue s : spins) {
    FUZZ_REQUIRE(IsSpinValue(s));
    ++tally[static_cast<std::size_t>(s)];
  }
  return tally;
}

// Which spins win each table bet, worked out once per process from the member sets
// the tests write out from the betting table, not from the program's own rules.
FUZZ_CHECKER inline const std::array<std::array<bool, kSpinValueCount>, kTableBetCount>&
TableWins() {
  static const auto wins = [] {
    std::array<std::array<bool, kSpinValueCount>, kTableBetCount> w{};
    for (int i = 0; i < kTableBetCount; ++i) {
      const Bet& bet = BetCatalogue()[static_cast<std::size_t>(i)];
      for (int v = 0; v < kSpinValueCount; ++v) {
        w[static_cast<std::size_t>(i)][static_cast<std::size_t>(v)] =
            testing_members::Wins(bet.label, v);
      }
    }
    return w;
  }();
  return wins;
}

// What must hold of the store after it counted exactly the spins of `tally` against
// `order`: every counter within the total, and each family's wins adding up to what
// its member sets say.
FUZZ_CHECKER inline void CheckStore(const StatisticsStore& store, const SpinTally& tally,
                                    const WheelOrder& order) {
  long total = 0;
  for (const long n : tally) total += n;
  FUZZ_REQUIRE(store.TotalSpins() == total);
  FUZZ_REQUIRE(total <= StatisticsStore::SpinLimit);
  const long zeros = tally[0] + tally[kDoubleZero];

  const auto& bets = BetCatalogue();
  std::array<long, 13> familyCount{};
  std::array<long, kCutCount> cutCount{};
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = bets[static_cast<std::size_t>(i)];
    const BetCounter c = store.Counter(i);
    FUZZ_REQUIRE(0 <= c.Miss && c.Miss <= c.MaxMiss && c.MaxMiss <= store.TotalSpins());
    FUZZ_REQUIRE(0 <= c.Count && c.Count <= store.TotalSpins());
    // The longest losing run and the wins are different spins.
    FUZZ_REQUIRE(c.Count + c.MaxMiss <= store.TotalSpins());
    familyCount[static_cast<std::size_t>(bet.family)] += c.Count;

    long expected = 0;
    if (bet.family == BetFamily::Sectors) {
      const int sector = i - kTableBetCount;
      const int cut = CutOfSector(sector);
      cutCount[static_cast<std::size_t>(cut)] += c.Count;
      for (int v = 0; v < kSpinValueCount; ++v) {
        if (order.SectorOf(cut, static_cast<SpinValue>(v)) == sector) {
          expected += tally[static_cast<std::size_t>(v)];
        }
      }
    } else {
      for (int v = 0; v < kSpinValueCount; ++v) {
        if (TableWins()[static_cast<std::size_t>(i)][static_cast<std::size_t>(v)]) {
          expected += tally[static_cast<std::size_t>(v)];
        }
      }
    }
    FUZZ_REQUIRE(c.Count == expected);
  }

  auto sum = [&](BetFamily f) { return familyCount[static_cast<std::size_t>(f)]; };
  // Families that split the wheel: every spin (or every spin but the zeros) wins
  // exactly one of their bets.
  FUZZ_REQUIRE(sum(BetFamily::Numbers) == total);
  FUZZ_REQUIRE(sum(BetFamily::ZeroPair) == zeros);
  for (const BetFamily f : {BetFamily::Columns, BetFamily::Rows, BetFamily::Dozens,
                            BetFamily::RedBlack, BetFamily::OddEven, BetFamily::LowHigh}) {
    FUZZ_REQUIRE(sum(f) == total - zeros);
  }
  for (const long n : cutCount) FUZZ_REQUIRE(n == total);
}

// A sector text is " v1 v2 ..." with the run's entries in ascending order.
FUZZ_CHECKER inline void CheckSectorTexts(const std::array<std::string, kSectorCount>& texts,
                                          const WheelOrder& order, int pocketCount) {
  for (int s = 0; s < kSectorCount; ++s) {
    const SectorRun run = SectorRunOf(s, pocketCount);
    FUZZ_REQUIRE(0 <= run.first && run.first <= run.last && run.last < pocketCount);
    std::vector<int> listed;
    std::string_view text = texts[static_cast<std::size_t>(s)];
    while (!text.empty()) {
      FUZZ_REQUIRE(text.front() == ' ');
      text.remove_prefix(1);
      const std::size_t end = text.find(' ');
      const std::string_view item = text.substr(0, end);
      text.remove_prefix(item.size());
      FUZZ_REQUIRE(!item.empty() && item.size() <= 2);
      int value = 0;
      if (item == "00") {
        value = kDoubleZero;
      } else {
        FUZZ_REQUIRE(item.size() == 1 || item[0] != '0');
        for (const char c : item) {
          FUZZ_REQUIRE(c >= '0' && c <= '9');
          value = value * 10 + (c - '0');
        }
        FUZZ_REQUIRE(value <= 36);
      }
      listed.push_back(value);
    }
    std::vector<int> entries;
    for (int p = run.first; p <= run.last; ++p) entries.push_back(order[p]);
    std::sort(entries.begin(), entries.end());
    FUZZ_REQUIRE(listed == entries);
  }
}

FUZZ_CHECKER inline void CheckEntriesArePockets(const WheelOrder& order) {
  for (const std::int16_t e : order.entries()) FUZZ_REQUIRE(IsSpinValue(e));
}

}  // namespace vornix::fuzz
