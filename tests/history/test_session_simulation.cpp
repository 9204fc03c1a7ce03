// The simulation: its fixed sequence, the draws, Run, Stop, New Simulation, the limit
// and the Delay dialog's OK.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "errors/error.hpp"
#include "session_state.hpp"
#include "statistics/statistics_store.hpp"
#include "tests/history/viewed_session.hpp"

namespace vornix {
namespace {

using testing_session::HistoryTexts;
using testing_session::StateOf;

// The time of day that Run reads, set by the test, and how often it was read.
struct FakeClock {
  // Counted in milliseconds since midnight: 12 h is 43200000, 34 min is 2040000 and 56 s is 56000,
  // which with 789 makes 45296789.
  std::uint32_t now = 45296789;  // 12:34:56.789
  int reads = 0;
  TimeOfDayClock Get() {
    // The lambda holds a pointer to this clock, not a copy. A test can therefore change `now`
    // after a session was built and see its later reads in `reads`, but the clock must stay in
    // place and outlive every session that uses it.
    return [this] {
      ++reads;
      return now;
    };
  }
};

// GoogleTest builds a new fixture for each test, so `clock_.reads` starts at 0 every time.
// Sessions made within one test share the clock, and their reads add up.
class Simulation : public testing::Test {
 protected:
  ViewedSession Make() { return ViewedSession(clock_.Get()); }
  static void Ticks(ViewedSession& s, int n) {
    for (int i = 0; i < n; ++i) s.Tick();
  }
  // The spins in the order they were entered, oldest first.
  static std::vector<std::string> Entered(const ViewedSession& s) {
    // The history keeps the newest spin in row 0, so the texts are copied back to front. Index n
    // then means the spin entered after n others, which lets tests cut off a known number of early
    // spins.
    auto texts = HistoryTexts(s);
    return std::vector<std::string>(texts.rbegin(), texts.rend());
  }
  FakeClock clock_;
};

// NewSimulation is used instead of Run because only Run takes a seed from the clock. Both sessions
// therefore draw from the same starting state, and the zero reads at the end confirm that the time
// of day played no part.
TEST_F(Simulation, TwoRunsOfTheProgramDrawTheSameSpinsBeforeAnyRun) {
  for (WheelKind kind : {WheelKind::American, WheelKind::European}) {
    ViewedSession first = Make();
    ViewedSession second = Make();
    first.SelectWheel(kind);
    second.SelectWheel(kind);
    first.NewSimulation();
    second.NewSimulation();
    Ticks(first, 300);
    Ticks(second, 300);
    EXPECT_EQ(Entered(first), Entered(second));
    EXPECT_EQ(testing_session::Counters(first), testing_session::Counters(second));
    std::map<std::string, int> distinct;
    for (const auto& t : Entered(first)) ++distinct[t];
    // Two sequences stuck on one value would also be equal, so the draws must show more than 30 of
    // the 37 or 38 possible texts. The sequence is fixed, so this cannot fail by chance.
    EXPECT_GT(distinct.size(), 30u) << "the draws should spread over the wheel";
  }
  EXPECT_EQ(clock_.reads, 0);
}

TEST_F(Simulation, NewSimulationClearsButDoesNotReseed) {
  ViewedSession twice = Make();
  ViewedSession once = Make();
  twice.SelectWheel(WheelKind::American);
  once.SelectWheel(WheelKind::American);
  // A value other than the default of 1000 shows that NewSimulation keeps the interval instead of
  // resetting it.
  twice.SetIntervalMs(2000);
  twice.NewSimulation();
  Ticks(twice, 10);
  twice.NewSimulation();
  EXPECT_EQ(twice.Scored().Store().TotalSpins(), 0);
  EXPECT_TRUE(twice.Scored().History().empty());
  EXPECT_TRUE(twice.Simulation().Running());
  EXPECT_EQ(twice.Simulation().IntervalMs(), 2000u);
  Ticks(twice, 10);

  once.NewSimulation();
  Ticks(once, 20);
  const auto all = Entered(once);
  // `twice` lists only its draws after the second NewSimulation. They must equal draws 11 to 20 of
  // the uninterrupted session; if the command had reseeded, they would repeat draws 1 to 10.
  EXPECT_EQ(Entered(twice), std::vector<std::string>(all.begin() + 10, all.end()));
  EXPECT_EQ(clock_.reads, 0);
}

TEST_F(Simulation, NewSimulationStartsWithoutEnteringASpin) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  s.EnterSpin(4);
  s.NewSimulation();
  // Clearing writes "0" into the total, while a session that has never been cleared or spun shows
  // an empty text.
  EXPECT_EQ(s.TotalText(), "0");
  EXPECT_TRUE(s.Scored().History().empty());
  EXPECT_TRUE(s.Simulation().Running());
  EXPECT_TRUE(s.Simulation().StopVisible());
  EXPECT_TRUE(s.Simulation().IndicatorVisible());
  EXPECT_TRUE(s.HistoryListVisible());
}

TEST_F(Simulation, RunReseedsFromTheTimeOfDay) {
  ViewedSession resumed = Make();
  resumed.SelectWheel(WheelKind::American);
  resumed.NewSimulation();
  // Seven draws move the generator away from its starting state. If Run merely carried on from
  // there, the next 50 spins would differ from those of `fresh`.
  Ticks(resumed, 7);
  resumed.Stop();
  resumed.Run();
  // The single read belongs to Run; NewSimulation, the ticks and Stop took none.
  EXPECT_EQ(clock_.reads, 1);
  Ticks(resumed, 50);

  ViewedSession fresh = Make();
  fresh.SelectWheel(WheelKind::American);
  fresh.Run();
  EXPECT_EQ(clock_.reads, 2);
  Ticks(fresh, 50);
  const auto resumedSpins = Entered(resumed);
  // The first seven spins predate the reseeding and are skipped. The 50 after them must match
  // `fresh`, because both Runs read the same time.
  EXPECT_EQ(std::vector<std::string>(resumedSpins.begin() + 7, resumedSpins.end()), Entered(fresh));

  // Only sessions that call Run from here on see the new time; the two above already have their
  // seeds.
  clock_.now = 1;
  ViewedSession otherTime = Make();
  otherTime.SelectWheel(WheelKind::American);
  otherTime.Run();
  Ticks(otherTime, 50);
  EXPECT_NE(Entered(otherTime), Entered(fresh));
}

TEST_F(Simulation, StopThenRunResumesOnTheSameRecord) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  s.NewSimulation();
  Ticks(s, 5);
  s.Stop();
  EXPECT_FALSE(s.Simulation().Running());
  // Stop ends the running state only. The Stop control and the indicator stay visible, unlike
  // after ClearAll.
  EXPECT_TRUE(s.Simulation().StopVisible());
  EXPECT_TRUE(s.Simulation().IndicatorVisible());
  const auto paused = StateOf(s);
  s.Run();
  EXPECT_TRUE(s.Simulation().Running());
  Ticks(s, 3);
  EXPECT_EQ(s.Scored().Store().TotalSpins(), 8);
  const auto entered = Entered(s);
  auto before = paused.history;
  // The snapshot lists newest first while `entered` is oldest first, so a copy is reversed before
  // the first five spins are compared.
  std::reverse(before.begin(), before.end());
  EXPECT_EQ(std::vector<std::string>(entered.begin(), entered.begin() + 5), before);
}

TEST_F(Simulation, RunOnTopOfSpinsEnteredByHand) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  s.EnterSpin(1);
  s.EnterSpin(2);
  // Run does not clear, so the two spins entered by hand stay at the start of the record and four
  // ticks bring the total to 6.
  s.Run();
  EXPECT_TRUE(s.Simulation().Running());
  EXPECT_TRUE(s.Simulation().StopVisible());
  EXPECT_TRUE(s.Simulation().IndicatorVisible());
  Ticks(s, 4);
  EXPECT_EQ(s.Scored().Store().TotalSpins(), 6);
  const auto entered = Entered(s);
  ASSERT_EQ(entered.size(), 6u);
  EXPECT_EQ(entered[0], "1");
  EXPECT_EQ(entered[1], "2");
}

TEST_F(Simulation, EveryTickListsItsSpinOnce) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  s.NewSimulation();
  std::map<std::string, int> listed;
  for (int i = 0; i < 500; ++i) {
    s.Tick();
    // Checked after every tick, because row 0 is read next and is the spin just drawn only if the
    // tick added exactly one row.
    ASSERT_EQ(s.Scored().History().size(),
              static_cast<std::size_t>(s.Scored().Store().TotalSpins()));
    ++listed[s.Scored().History().Text(0)];
  }
  // What is listed is what was counted.
  for (int v = 0; v < 38; ++v) {
    // Value 37 appears in the list as "00", so SpinText supplies the key. A value that was never
    // drawn gets a fresh 0 from the map, which must match a count of 0.
    EXPECT_EQ(s.Scored().Store().Counter(BetFamily::Numbers, v).Count, listed[SpinText(v)]) << v;
  }
  EXPECT_EQ(s.TotalText(), "500");
}

TEST_F(Simulation, ANumberClickedWhileRunningIsCountedButNotListed) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  s.NewSimulation();
  Ticks(s, 3);
  s.EnterSpin(17);
  EXPECT_EQ(s.Scored().Store().TotalSpins(), 4);
  // The store holds 3 drawn spins and the clicked one, but the list holds only the 3 drawn. While
  // the simulation runs, the list length is thus no measure of the total.
  EXPECT_EQ(s.Scored().History().size(), 3u);
  EXPECT_EQ(s.TotalText(), "4");
  // One of the three draws may have been 17 as well, so the count is at least 1 and not exactly 1.
  EXPECT_GE(s.Scored().Store().Counter(BetFamily::Numbers, 17).Count, 1);
  s.Stop();
  s.EnterSpin(17);
  // Once stopped, a click is listed again: 3 rows become 4, and the earlier unlisted 17 is not
  // added afterwards.
  EXPECT_EQ(s.Scored().History().size(), 4u);
  EXPECT_EQ(s.Scored().History().Text(0), "17");
}

TEST_F(Simulation, ClearAllWhileRunningStopsIt) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  s.NewSimulation();
  Ticks(s, 3);
  s.ClearAll();
  EXPECT_FALSE(s.Simulation().Running());
  EXPECT_FALSE(s.Simulation().StopVisible());
  EXPECT_FALSE(s.Simulation().IndicatorVisible());
  // A spin entered during a simulation would not be listed, so its appearance here is further
  // proof that ClearAll ended the running state.
  s.EnterSpin(9);
  EXPECT_EQ(HistoryTexts(s), (std::vector<std::string>{"9"}));
}

struct DrawCase {
  const char* what;
  WheelKind kind;
  std::string custom;
  std::set<std::string> drawn;  // exactly the values that must come up
};

// GoogleTest finds this overload by argument-dependent lookup and prints the description when a
// case fails, instead of the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) {
  *os << c.what;
}

class Draws : public testing::TestWithParam<DrawCase> {};

std::set<std::string> Texts(int first, int last, std::initializer_list<std::string> more = {}) {
  std::set<std::string> texts(more);
  // The range includes `last`, and SpinText turns 37 into "00", so Texts(0, 37) holds "0" to "36"
  // and "00", 38 texts in all.
  for (int v = first; v <= last; ++v) texts.insert(SpinText(v));
  return texts;
}

// 37 distinct pockets without 0: on a 37-pocket wheel the 38th position, which holds 0,
// must never be drawn.
const std::string kNoZero =
    "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,"
    "33,34,35,36,00";

TEST_P(Draws, ComeUniformlyFromTheWheelsPositions) {
  const DrawCase& c = GetParam();
  FakeClock clock;
  ViewedSession s(clock.Get());
  // Both custom wheels get the same text, so the selected kind alone decides how many positions
  // are drawn from.
  s.SetCustomWheel(WheelKind::CustomA, c.custom);
  s.SetCustomWheel(WheelKind::CustomE, c.custom);
  s.SelectWheel(c.kind);
  s.NewSimulation();
  const int positions = s.Wheel().Pockets();
  // With 38 positions this makes 30400 ticks, under the limit of 32767. Ticks beyond the limit
  // would add nothing and leave the counts short.
  const int perPosition = 800;  // stays below the spin limit
  for (int i = 0; i < positions * perPosition; ++i) s.Tick();

  std::map<std::string, int> counts;
  for (std::size_t row = 0; row < s.Scored().History().size(); ++row)
    ++counts[s.Scored().History().Text(row)];
  std::set<std::string> drawn;
  for (const auto& [text, n] : counts) drawn.insert(text);
  // Comparing whole sets catches both a value that never came up and one that should not have.
  EXPECT_EQ(drawn, c.drawn) << c.what;
  // The check needs distinct values at all positions. For "5,6" on 37 positions, 0 fills the other
  // 35, so there are 3 texts against 37 positions and the test is skipped.
  if (c.drawn.size() == static_cast<std::size_t>(positions)) {
    // One value per position: the counts must fit a uniform draw.
    double chi2 = 0;
    for (const auto& [text, n] : counts) {
      // Each value is expected 800 times, so one drawn 840 times adds 40 * 40 / 800 = 2 to the
      // sum.
      chi2 += (n - perPosition) * (n - perPosition) / static_cast<double>(perPosition);
    }
    EXPECT_LT(chi2, 75.0) << c.what;  // far beyond the 99.9% point for 37 degrees
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wheels, Draws,
    testing::Values(DrawCase{"American: 38 positions", WheelKind::American, "", Texts(0, 37)},
                    DrawCase{"European: no 00", WheelKind::European, "", Texts(0, 36)},
                    DrawCase{"Custom E of 37 fields: never the 38th position", WheelKind::CustomE,
                             kNoZero, Texts(1, 37)},
                    DrawCase{"Custom A of the same 37 fields: the 38th position holds 0",
                             WheelKind::CustomA, kNoZero, Texts(0, 37)},
                    DrawCase{"an empty custom string: always 0", WheelKind::CustomA, "", {"0"}},
                    DrawCase{"a short custom string: 0 at the missing positions",
                             WheelKind::CustomE,
                             "5,6",
                             {"0", "5", "6"}}));

TEST_F(Simulation, ANewWheelIsDrawnFromAtTheNextTick) {
  ViewedSession s = Make();
  s.SetCustomWheel(WheelKind::CustomA, "");
  s.SelectWheel(WheelKind::American);
  s.NewSimulation();
  Ticks(s, 20);
  s.ClickWheel(WheelKind::CustomA);
  Ticks(s, 20);
  // Rows 0 to 19 are the twenty ticks after the click; the American spins start at row 20. The
  // total of 40 shows that changing the wheel kept the record.
  for (std::size_t row = 0; row < 20; ++row) EXPECT_EQ(s.Scored().History().Text(row), "0");
  EXPECT_EQ(s.Scored().Store().TotalSpins(), 40);
}

TEST_F(Simulation, AtTheLimitTicksDoNothingAndTheStateStaysRunning) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  s.NewSimulation();
  Ticks(s, StatisticsStore::SpinLimit);
  EXPECT_EQ(s.TotalText(), "32767");
  EXPECT_EQ(s.Scored().History().size(), 32767u);
  const auto full = StateOf(s);
  Ticks(s, 5);
  // StateOf gathers the session's observable state, so one comparison covers the counters, the
  // labels and the list at once.
  EXPECT_EQ(StateOf(s), full);
  EXPECT_TRUE(s.Simulation().Running());
  EXPECT_TRUE(s.Simulation().IndicatorVisible());
  EXPECT_TRUE(s.Simulation().StopVisible());
}

TEST_F(Simulation, RunAtTheLimitChangesNothingNotEvenTheIndicator) {
  ViewedSession s = Make();
  s.SelectWheel(WheelKind::American);
  // Entering the spins by hand fills the record without ever starting the simulation, so the
  // indicator is still hidden when Run is called.
  for (int i = 0; i < StatisticsStore::SpinLimit; ++i) s.EnterSpin(static_cast<SpinValue>(i % 37));
  const auto full = StateOf(s);
  s.Run();
  EXPECT_EQ(StateOf(s), full);
  EXPECT_FALSE(s.Simulation().IndicatorVisible());
  // Run gives up before it reads the time, so the generator is not reseeded either.
  EXPECT_EQ(clock_.reads, 0);
}

// ---- The Delay dialog's OK

TEST(Delay, TheIntervalOutlivesEveryOtherSimulationCommand) {
  ViewedSession s;
  s.SelectWheel(WheelKind::American);
  EXPECT_EQ(s.Simulation().IntervalMs(), 1000u);
  s.SetIntervalMs(5000);
  s.NewSimulation();
  s.Tick();
  s.Stop();
  s.Run();
  // ClearAll comes last because it resets the most: it stops the simulation and empties the
  // record, yet the interval must still be 5000.
  s.ClearAll();
  EXPECT_EQ(s.Simulation().IntervalMs(), 5000u);
  s.SetIntervalMs(5000);  // the interval it already has
  EXPECT_EQ(s.Simulation().IntervalMs(), 5000u);
}

}  // namespace
}  // namespace vornix
