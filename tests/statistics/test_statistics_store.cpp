/*
 * Checks a store of per-bet counters in two ways: on short spin lists with results worked out
 * beforehand, and on thousands of seeded random spins. A spin goes in through RecordSpin together
 * with the wheel order that decides its sectors, and the counters are read back and compared as
 * whole BetCounter values. The hand-worked tests share a fixture holding one store and two parsed
 * wheels. Of the two random tests, one runs a slow, plain model in step with the store and
 * compares both after each spin, while the other compares the store before and after each spin
 * with the list of bets it says the spin wins.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bet_members.hpp"
#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "statistics/statistics_store.hpp"
#include "tests/common/parsed_wheel.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_wheel::Parsed;

// Looks a counter up by its catalogue label. A label missing from the catalogue throws, so a
// misspelt one fails the test instead of reading some other bet.
BetCounter Of(const StatisticsStore& store, std::string_view label) {
  const auto index = CatalogueIndexOfLabel(label);
  if (!index) throw std::logic_error("no label " + std::string(label));
  return store.Counter(*index);
}

// Copies all counters out by value, so a snapshot taken before a call keeps the old state and can
// be compared with the store afterwards.
std::array<BetCounter, kBetCount> Snapshot(const StatisticsStore& store) {
  std::array<BetCounter, kBetCount> all;
  for (int i = 0; i < kBetCount; ++i) all[static_cast<std::size_t>(i)] = store.Counter(i);
  return all;
}

// GoogleTest builds a new fixture for each TEST_F, so each test starts with its own store and no
// counts carry over from another.
class StoreTest : public testing::Test {
 protected:
  // Records the spins in the order listed, on the American wheel. A refused spin ends this helper
  // at once, but the test body that called it goes on.
  void Record(std::initializer_list<int> spins) {
    for (int s : spins) ASSERT_TRUE(store_.RecordSpin(static_cast<SpinValue>(s), american_));
  }
  // Adds random spins, 0 to 37, until the total is reached. The fixed seed gives the same spins on
  // each run, and the ASSERT also ends the loop if the store refuses a spin, since the total would
  // then stop growing.
  void FillTo(int total) {
    std::mt19937 rng(7);
    while (store_.TotalSpins() < total) {
      ASSERT_TRUE(store_.RecordSpin(static_cast<SpinValue>(rng() % 38), american_));
    }
  }

  WheelOrder american_ = Parsed(kAmericanWheelString);
  WheelOrder european_ = Parsed(kEuropeanWheelString);
  StatisticsStore store_;
};

TEST_F(StoreTest, StartsEmpty) {
  EXPECT_EQ(store_.TotalSpins(), 0);
  EXPECT_EQ(StatisticsStore::SpinLimit, 32767);
  for (int i = 0; i < kBetCount; ++i) EXPECT_EQ(store_.Counter(i), BetCounter{}) << i;
}

TEST_F(StoreTest, FirstSpinSeventeen) {
  Record({17});
  EXPECT_EQ(store_.TotalSpins(), 1);
  for (int n = 0; n <= 37; ++n) {
    // The values stand in the order Miss, MaxMiss, Count. A first win gives 0, 0, 1; a first loss
    // starts a run of one, which is also the longest so far, hence 1, 1, 0.
    const BetCounter expected = n == 17 ? BetCounter{0, 0, 1} : BetCounter{1, 1, 0};
    EXPECT_EQ(store_.Counter(BetFamily::Numbers, n), expected) << "Ln" << n;
  }
  // On the American wheel 17 lies at position 27.
  for (const char* won : {"LSec2_2", "LSec3_3", "LSec4_3"}) {
    // Position 27 is past 18, so it falls in the second half; past 24, so in the last third; and
    // it is the last position of the third quarter, 19 to 27, so a bound off by one would show in
    // LSec4_3.
    EXPECT_EQ(Of(store_, won), (BetCounter{0, 0, 1})) << won;
  }
  for (const char* lost : {"LSec2_1", "LSec3_1", "LSec3_2", "LSec4_1", "LSec4_2", "LSec4_4"}) {
    EXPECT_EQ(Of(store_, lost), (BetCounter{1, 1, 0})) << lost;
  }
}

TEST_F(StoreTest, RunsOfMissesAndWinsOfOneNumber) {
  Record({5, 1, 2, 3, 5});
  // Number 5 wins, misses three times and wins again: the second win sets Miss back to 0 but
  // leaves MaxMiss at 3. Number 36 misses all five spins.
  EXPECT_EQ(store_.Counter(BetFamily::Numbers, 5), (BetCounter{0, 3, 2}));
  EXPECT_EQ(store_.Counter(BetFamily::Numbers, 36), (BetCounter{5, 5, 0}));
}

TEST_F(StoreTest, DoubleZeroLosesEveryBetButItsOwnThree) {
  Record({37});
  // Stops before the sectors, where one sector of each cut wins on any spin, 00 included.
  for (int i = 0; i < kTableBetCount; ++i) {
    const Bet& bet = BetCatalogue()[static_cast<std::size_t>(i)];
    const bool won = bet.label == "Ln37" || bet.label == "Ln2_0" || bet.label == "Ln12345";
    EXPECT_EQ(store_.Counter(i), (won ? BetCounter{0, 0, 1} : BetCounter{1, 1, 0})) << bet.label;
  }
}

TEST_F(StoreTest, ALongRunOfZerosThenAWinKeepsTheLongestRun) {
  for (int i = 0; i < 11; ++i) Record({0});
  // Zero counts as a miss for odd and for even alike. After eleven zeros the 1 ends the run of
  // Lodd at 11, while Leven goes on to 12.
  EXPECT_EQ(Of(store_, "Lodd"), (BetCounter{11, 11, 0}));
  Record({1});
  EXPECT_EQ(Of(store_, "Lodd"), (BetCounter{0, 11, 1}));
  EXPECT_EQ(Of(store_, "Leven"), (BetCounter{12, 12, 0}));
}

TEST_F(StoreTest, TwoNumbersOfOneColourInARowWinThatColourTwice) {
  // 10 and 11, 28 and 29, and below 18 and 19 are neighbours of different parity but one colour,
  // so a colour worked out from odd and even alone would fail here.
  Record({10, 11, 28, 29});
  EXPECT_EQ(Of(store_, "Lblack"), (BetCounter{0, 0, 4}));
  EXPECT_EQ(Of(store_, "Lred"), (BetCounter{4, 4, 0}));
  // Without this the second half would start from the four red misses above, and Lred would end
  // with a MaxMiss of 4.
  store_.ClearStore();
  Record({18, 19});
  EXPECT_EQ(Of(store_, "Lred"), (BetCounter{0, 0, 2}));
  EXPECT_EQ(Of(store_, "Lblack"), (BetCounter{2, 2, 0}));
}

TEST_F(StoreTest, SectorsFollowTheOrderOfEachSpin) {
  // 0 lies at position 19 on the American wheel and at 18 on the European one.
  Record({0});
  // Position 19 is the first one of the second half and of the third quarter, and lies in the
  // middle third, 13 to 24.
  EXPECT_EQ(Of(store_, "LSec2_2").Count, 1);
  EXPECT_EQ(Of(store_, "LSec3_2").Count, 1);
  EXPECT_EQ(Of(store_, "LSec4_3").Count, 1);
  ASSERT_TRUE(store_.RecordSpin(0, european_));
  // The same 0 now lies at 18, the last position of the first half and of the second quarter.
  // LSec2_1 has therefore missed once and then won, and LSec2_2 the reverse, while the middle
  // third holds both positions and wins twice. Counters gathered under the first wheel stay as
  // they were.
  EXPECT_EQ(Of(store_, "LSec2_1"), (BetCounter{0, 1, 1}));
  EXPECT_EQ(Of(store_, "LSec2_2"), (BetCounter{1, 1, 1}));
  EXPECT_EQ(Of(store_, "LSec3_2"), (BetCounter{0, 0, 2}));
  EXPECT_EQ(Of(store_, "LSec4_2"), (BetCounter{0, 1, 1}));
  EXPECT_EQ(Of(store_, "LSec4_3"), (BetCounter{1, 1, 1}));
  // 00 is not on the European wheel: the last sector of every cut takes it.
  ASSERT_TRUE(store_.RecordSpin(kDoubleZero, european_));
  EXPECT_EQ(Of(store_, "LSec2_2").Count, 2);
  EXPECT_EQ(Of(store_, "LSec3_3").Count, 1);
  EXPECT_EQ(Of(store_, "LSec4_4").Count, 1);
}

TEST_F(StoreTest, ReadAccessByFamilyAndNumberByIndexAndByField) {
  // Spins 5, 17, 0, 00, 36, 12 on the American wheel, counted by hand.
  Record({5, 17, 0, 37, 36, 12});
  struct Row {
    BetFamily family;
    // Counts within the family, from 0 for Numbers and from 1 for the others; it is not the
    // catalogue index, which is looked up from the label.
    int number;
    const char* label;
    BetCounter counter;  // Miss, MaxMiss, Count
  };
  // Ln37, for example, misses 5, 17 and 0, wins on 37, then misses 36 and 12: Miss 2, MaxMiss 3,
  // Count 1. L12c wins only on 36, after four misses, and then misses 12.
  const Row rows[] = {
      {BetFamily::Numbers, 5, "Ln5", {5, 5, 1}},    {BetFamily::Numbers, 37, "Ln37", {2, 3, 1}},
      {BetFamily::ZeroPair, 1, "Ln2_0", {2, 2, 2}}, {BetFamily::Doubles, 1, "Ln2_1", {6, 6, 0}},
      {BetFamily::Columns, 12, "L12c", {1, 4, 1}},  {BetFamily::Dozens, 1, "L1rd", {0, 4, 2}},
      {BetFamily::RedBlack, 1, "Lred", {0, 3, 3}},  {BetFamily::Sectors, 1, "LSec2_1", {0, 2, 3}},
  };
  for (const Row& row : rows) {
    // The three ways of reading must agree: by family and number, by catalogue index, and field by
    // field.
    EXPECT_EQ(store_.Counter(row.family, row.number), row.counter) << row.label;
    const int index = *CatalogueIndexOfLabel(row.label);
    EXPECT_EQ(store_.Counter(index), row.counter) << row.label;
    EXPECT_EQ(store_.Field(index, DisplayMode::Miss), row.counter.Miss) << row.label;
    EXPECT_EQ(store_.Field(index, DisplayMode::MaxMiss), row.counter.MaxMiss) << row.label;
    EXPECT_EQ(store_.Field(index, DisplayMode::Count), row.counter.Count) << row.label;
  }
}

TEST_F(StoreTest, ReadAccessRefusesABetThatDoesNotExist) {
  // Each number is one step outside its family: Numbers run from 0 to 37, Doubles from 1 to 57,
  // and Sectors from 1 to 9, which is 2 + 3 + 4 for the three cuts.
  EXPECT_THROW(store_.Counter(BetFamily::Numbers, 38), std::out_of_range);
  EXPECT_THROW(store_.Counter(BetFamily::Doubles, 0), std::out_of_range);
  EXPECT_THROW(store_.Counter(BetFamily::Doubles, 58), std::out_of_range);
  EXPECT_THROW(store_.Counter(BetFamily::Sectors, 10), std::out_of_range);
}

TEST_F(StoreTest, TheLastSpinBelowTheLimitIsAcceptedAndTheNextChangesNothing) {
  // Leaves room for exactly one more spin, so the next one must be accepted and bring the total to
  // the limit itself.
  FillTo(StatisticsStore::SpinLimit - 1);
  ASSERT_TRUE(store_.RecordSpin(17, american_));
  EXPECT_EQ(store_.TotalSpins(), 32767);
  EXPECT_EQ(store_.Counter(BetFamily::Numbers, 17).Miss, 0);

  const auto full = Snapshot(store_);
  // Tries each spin value under both wheels, as the refusal must depend on the total alone. The
  // snapshot then shows that no counter moved before the refusal.
  for (int spin = 0; spin < kSpinValueCount; ++spin) {
    EXPECT_FALSE(store_.RecordSpin(static_cast<SpinValue>(spin), american_)) << spin;
    EXPECT_FALSE(store_.RecordSpin(static_cast<SpinValue>(spin), european_)) << spin;
  }
  EXPECT_EQ(store_.TotalSpins(), 32767);
  EXPECT_EQ(Snapshot(store_), full);

  // Every counter is still within its 16-bit range, and stays so up to the limit.
  for (const BetCounter& c : full) {
    // A signed 16-bit value that wrapped past 32767 would turn negative, which the lower bounds
    // catch.
    EXPECT_GE(c.Miss, 0);
    EXPECT_LE(c.Miss, c.MaxMiss);
    EXPECT_GE(c.Count, 0);
  }

  store_.ClearStore();
  ASSERT_TRUE(store_.RecordSpin(17, american_));
  EXPECT_EQ(store_.TotalSpins(), 1);
  EXPECT_EQ(store_.Counter(BetFamily::Numbers, 17), (BetCounter{0, 0, 1}));
}

TEST_F(StoreTest, OneNumberOverAFullStoreReachesTheTopOfTheRange) {
  // Every spin is a 5, so Count of that number and the run of misses of the others climb together
  // to 32767, the highest value either can reach.
  for (int i = 0; i < StatisticsStore::SpinLimit; ++i) {
    ASSERT_TRUE(store_.RecordSpin(5, american_));
  }
  EXPECT_FALSE(store_.RecordSpin(5, american_));
  EXPECT_EQ(store_.Counter(BetFamily::Numbers, 5), (BetCounter{0, 0, 32767}));
  EXPECT_EQ(store_.Counter(BetFamily::Numbers, 6), (BetCounter{32767, 32767, 0}));
  // This bet loses on 5 even though its label ends in that digit; 37 is among the spins that win
  // it.
  EXPECT_EQ(Of(store_, "Ln12345"), (BetCounter{32767, 32767, 0}));
}

TEST_F(StoreTest, AValueThatIsNoSpinIsRefusedWithNothingChanged) {
  // Two spins go in first, so that the counters are not all zero and a refusal that cleared them
  // would be noticed.
  Record({3, 37});
  const auto before = Snapshot(store_);
  // Takes the nearest values on both sides of the valid 0 to 37, then some far away.
  for (int v : {-1, 38, 39, 100, -32768, 32767}) {
    EXPECT_FALSE(store_.RecordSpin(static_cast<SpinValue>(v), american_)) << v;
  }
  EXPECT_EQ(store_.TotalSpins(), 2);
  EXPECT_EQ(Snapshot(store_), before);
}

TEST_F(StoreTest, ClearStoreEmptiesEveryCounterAndTheTotal) {
  FillTo(500);
  store_.ClearStore();
  EXPECT_EQ(store_.TotalSpins(), 0);
  for (int i = 0; i < kBetCount; ++i) EXPECT_EQ(store_.Counter(i), BetCounter{}) << i;
  // The longest run is measured afresh.
  Record({1});
  // One miss after the clear must give a MaxMiss of 1; a longer run kept from the 500 spins would
  // show here.
  EXPECT_EQ(Of(store_, "Leven"), (BetCounter{1, 1, 0}));
}

TEST_F(StoreTest, ClearStoreOnAnEmptyStoreLeavesItEmpty) {
  store_.ClearStore();
  store_.ClearStore();
  EXPECT_EQ(store_.TotalSpins(), 0);
  for (int i = 0; i < kBetCount; ++i) EXPECT_EQ(store_.Counter(i), BetCounter{}) << i;
}

// A plain model of the store: one BetCounter per bet, each scored with Score, the table
// bets by their member sets and the sectors by searching the wheel order.
class ReferenceStore {
 public:
  // Table bets are scored from the member sets, then the three cuts of the wheel one after
  // another. Each counter is scored once per spin, as won or lost, since a bet left out would not
  // add to its run of misses.
  void Record(int spin, const WheelOrder& order) {
    for (int i = 0; i < kTableBetCount; ++i) {
      const Bet& bet = BetCatalogue()[static_cast<std::size_t>(i)];
      counters_[static_cast<std::size_t>(i)].Score(testing_members::Wins(bet.label, spin));
    }
    // Cuts into 2, 3 and 4; the tested runs are fixed, the last sector takes the rest.
    const std::vector<std::vector<std::pair<int, int>>> tested = {
        {{0, 18}}, {{0, 12}, {13, 24}}, {{0, 8}, {9, 18}, {19, 27}}};
    int first = kTableBetCount;
    for (const auto& runs : tested) {
      const int sectors = static_cast<int>(runs.size()) + 1;
      // Starts at the last sector, so a spin found in none of the tested runs ends there, whether
      // it lies in the remaining positions or is not on the wheel at all.
      int winner = sectors - 1;
      for (int s = 0; s < static_cast<int>(runs.size()); ++s) {
        for (int p = runs[static_cast<std::size_t>(s)].first;
             p <= runs[static_cast<std::size_t>(s)].second; ++p) {
          // The search goes on after a match, so on a wheel that repeats a value the last matching
          // run wins: a value at positions 5 and 20 goes to the third quarter, not the first.
          if (order[p] == spin) winner = s;
        }
      }
      for (int s = 0; s < sectors; ++s) {
        counters_[static_cast<std::size_t>(first + s)].Score(s == winner);
      }
      // Sector counters follow the table bets in the catalogue, cut by cut, so the cuts start at
      // offsets 0, 2 and 5.
      first += sectors;
    }
    ++total_;
  }
  const BetCounter& Counter(int i) const { return counters_[static_cast<std::size_t>(i)]; }
  int Total() const { return total_; }

 private:
  std::array<BetCounter, kBetCount> counters_{};
  int total_ = 0;
};

// Adds up the wins of a whole family. Numbers is the one family counted from 0; the others run
// from 1 to their size.
int SumOfCounts(const StatisticsStore& store, BetFamily family) {
  int sum = 0;
  for (int k = family == BetFamily::Numbers ? 0 : 1;
       k <= (family == BetFamily::Numbers ? 37 : FamilySize(family)); ++k) {
    sum += store.Counter(family, k).Count;
  }
  return sum;
}

struct RandomRun {
  const char* name;
  unsigned seed;
  std::vector<std::string> wheels;  // the wheel changes every 700 spins, in turn
  int spins;
};

// GoogleTest finds this overload by argument type and prints the run's name when a test fails, in
// place of the raw bytes of the struct.
void PrintTo(const RandomRun& r, std::ostream* os) {
  *os << r.name;
}

class RandomSequence : public testing::TestWithParam<RandomRun> {};

TEST_P(RandomSequence, MatchesThePlainModelAndKeepsEveryInvariant) {
  const RandomRun& run = GetParam();
  std::vector<WheelOrder> wheels;
  for (const std::string& w : run.wheels) wheels.push_back(Parsed(w));
  StatisticsStore store;
  ReferenceStore model;
  std::mt19937 rng(run.seed);
  int zeros = 0;
  for (int n = 1; n <= run.spins; ++n) {
    // The first wheel serves spins 1 to 699, the second 700 to 1399, and so on, starting over
    // after the last. The store is kept across the changes.
    const WheelOrder& order = wheels[static_cast<std::size_t>(n / 700) % wheels.size()];
    // Now and then long runs of one value, so that MaxMiss and Count grow far.
    const int spin = (n / 1000) % 4 == 3 ? 22 : static_cast<int>(rng() % 38);
    if (spin == 0 || spin == 37) ++zeros;
    ASSERT_TRUE(store.RecordSpin(static_cast<SpinValue>(spin), order));
    model.Record(spin, order);

    ASSERT_EQ(store.TotalSpins(), n);
    for (int i = 0; i < kBetCount; ++i) {
      const BetCounter c = store.Counter(i);
      ASSERT_EQ(c, model.Counter(i)) << "bet " << BetCatalogue()[static_cast<std::size_t>(i)].label
                                     << " after spin " << n << " (" << spin << ")";
      ASSERT_LE(0, c.Miss);
      ASSERT_LE(c.Miss, c.MaxMiss);
      ASSERT_LE(c.MaxMiss, n);
      ASSERT_LE(0, c.Count);
      ASSERT_LE(c.Count, n);
    }
    // The sums below are taken on every 97th spin and on the last one; the comparison with the
    // model above runs on each spin.
    if (n % 97 != 0 && n != run.spins) continue;
    EXPECT_EQ(SumOfCounts(store, BetFamily::Numbers), n);
    for (BetFamily family : {BetFamily::RedBlack, BetFamily::OddEven, BetFamily::LowHigh,
                             BetFamily::Dozens, BetFamily::Rows, BetFamily::Columns}) {
      // Each of these families divides 1 to 36 among its bets, so one bet of the family wins on
      // any spin but 0 and 00, which all of them lose.
      EXPECT_EQ(SumOfCounts(store, family) + zeros, n) << FamilyName(family);
    }
    EXPECT_EQ(store.Counter(BetFamily::ZeroPair, 1).Count, zeros);
    // Sectors are numbered straight through the cuts, 1 to 2, 3 to 5 and 6 to 9, so this must not
    // start again with each cut.
    int sector = 1;
    for (int cut = 2; cut <= 4; ++cut) {
      int sum = 0;
      for (int s = 0; s < cut; ++s) sum += store.Counter(BetFamily::Sectors, sector++).Count;
      EXPECT_EQ(sum, n) << "cut into " << cut;
    }
  }
}

// What a view is told a spin won must be exactly the bets whose Count the spin raised
// and whose Miss it reset, each named once: any other bet only missed once more.
TEST_P(RandomSequence, TheBetsASpinWinsAreTheOnesItCounted) {
  const RandomRun& run = GetParam();
  std::vector<WheelOrder> wheels;
  for (const std::string& w : run.wheels) wheels.push_back(Parsed(w));
  StatisticsStore store;
  std::mt19937 rng(run.seed);
  for (int n = 1; n <= run.spins; ++n) {
    const WheelOrder& order = wheels[static_cast<std::size_t>(n / 700) % wheels.size()];
    const auto spin = static_cast<SpinValue>(rng() % 38);
    const auto before = Snapshot(store);
    // Must get the same spin and order as RecordSpin below, as the order decides which sectors
    // win.
    const StatisticsStore::BetsWon won = store.BetsWonBy(spin, order);
    ASSERT_TRUE(store.RecordSpin(spin, order));
    // Tallies how often each catalogue index is named, so that a bet listed twice is told apart
    // from one listed once.
    std::array<int, kBetCount> named{};
    for (const std::uint8_t index : won) ++named[index];
    for (int i = 0; i < kBetCount; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const BetCounter now = store.Counter(i);
      ASSERT_LE(named[k], 1) << BetCatalogue()[k].label << " named twice for " << spin;
      if (named[k] == 1) {
        ASSERT_EQ(now.Count, before[k].Count + 1) << BetCatalogue()[k].label << " " << spin;
        ASSERT_EQ(now.Miss, 0) << BetCatalogue()[k].label << " " << spin;
      } else {
        ASSERT_EQ(now.Count, before[k].Count) << BetCatalogue()[k].label << " " << spin;
        // A bet that is not named must have gained exactly one miss, so a winner left out of the
        // list fails here and on Count.
        ASSERT_EQ(now.Miss, before[k].Miss + 1) << BetCatalogue()[k].label << " " << spin;
      }
    }
  }
  EXPECT_EQ(store.BetsWonBy(38, wheels[0]).count, 0);  // no spin wins nothing
}

// The name function turns each run's name into the end of its test name, so names must be unique
// and made of characters GoogleTest allows there. Runs on wheels with repeated values check which
// sector wins when a value lies in several.
INSTANTIATE_TEST_SUITE_P(
    Wheels, RandomSequence,
    testing::Values(RandomRun{"American", 1, {std::string(kAmericanWheelString)}, 6000},
                    RandomRun{"European", 2, {std::string(kEuropeanWheelString)}, 6000},
                    RandomRun{
                        "WheelChanges",
                        3,
                        {std::string(kAmericanWheelString), std::string(kEuropeanWheelString), "",
                         "1,2,3",
                         "5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,5,22,22,22,22,22,22,22,22,22,22,"
                         "22,22,22,22,22,22,22,22"},
                        8000},
                    RandomRun{"Repeats",
                              4,
                              {"0,7,7,0,00,9,9,9,0,7,13,13,13,13,13,13,13,13,13,13,13,13,13,"
                               "13,13,13,13,13,13,13,13,13,13,13,13,13,13,13"},
                              4000}),
    [](const testing::TestParamInfo<RandomRun>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vornix
