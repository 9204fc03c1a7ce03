/*
 * Checks how the wheel's positions are cut into 2, 3 and 4 sectors, nine in all, and what follows
 * from that. The first tests fix the run of positions of each sector and the cut it belongs to.
 * The next ones read a wheel string with Parsed and compare the sorted pocket listings of those
 * runs. The last ones ask the parsed order which sector of each cut wins a spin, including for
 * strings that repeat or leave out pockets.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/common/parsed_wheel.hpp"
#include "wheel/sectors.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_wheel::Parsed;

// Sector numbers 0..8 by label, for readable expectations.
enum Sector { Sec2_1, Sec2_2, Sec3_1, Sec3_2, Sec3_3, Sec4_1, Sec4_2, Sec4_3, Sec4_4 };

// Runs hold positions on the wheel, not pocket numbers, and both ends are included. With 37
// pockets only the last run of each cut changes, ending at 36 instead of 37; the cut into 4, for
// example, goes from 9, 10, 9, 10 positions to 9, 10, 9, 9.
TEST(SectorRuns, ForBothPocketCounts) {
  const std::array<SectorRun, kSectorCount> runs38 = {
      {{0, 18}, {19, 37}, {0, 12}, {13, 24}, {25, 37}, {0, 8}, {9, 18}, {19, 27}, {28, 37}}};
  const std::array<SectorRun, kSectorCount> runs37 = {
      {{0, 18}, {19, 36}, {0, 12}, {13, 24}, {25, 36}, {0, 8}, {9, 18}, {19, 27}, {28, 36}}};
  for (int s = 0; s < kSectorCount; ++s) {
    EXPECT_EQ(SectorRunOf(s, 38), runs38[static_cast<std::size_t>(s)]) << "sector " << s;
    EXPECT_EQ(SectorRunOf(s, 37), runs37[static_cast<std::size_t>(s)]) << "sector " << s;
  }
}

TEST(SectorRuns, EachSectorBelongsToItsCut) {
  const std::array<int, kSectorCount> cuts = {0, 0, 1, 1, 1, 2, 2, 2, 2};
  for (int s = 0; s < kSectorCount; ++s) {
    EXPECT_EQ(CutOfSector(s), cuts[static_cast<std::size_t>(s)]) << "sector " << s;
  }
}

// Each listing is in ascending order with a space before every number, the first included. Pocket
// 00 is held as 37, which is why it comes last and not beside 0.
TEST(SectorTexts, AmericanPreset) {
  const std::array<std::string, kSectorCount> expected = {
      " 1 3 5 7 9 12 14 16 18 20 22 24 26 28 29 31 33 35 00",
      " 0 2 4 6 8 10 11 13 15 17 19 21 23 25 27 30 32 34 36",
      " 1 5 9 14 16 18 20 22 24 29 31 33 00",
      " 0 3 4 7 12 15 19 21 26 28 32 35",
      " 2 6 8 10 11 13 17 23 25 27 30 34 36",
      " 1 5 14 16 20 24 31 33 00",
      " 3 7 9 12 18 22 26 28 29 35",
      " 0 2 4 15 17 19 21 25 32",
      " 6 8 10 11 13 23 27 30 34 36"};
  EXPECT_EQ(SectorTexts(Parsed(kAmericanWheelString), 38), expected);
}

// No 00 appears here, and the second half lists 18 numbers against 19 in the first.
TEST(SectorTexts, EuropeanPreset) {
  const std::array<std::string, kSectorCount> expected = {
      " 0 1 3 5 7 9 12 14 16 18 20 22 24 26 28 29 31 33 35",
      " 2 4 6 8 10 11 13 15 17 19 21 23 25 27 30 32 34 36",
      " 1 5 7 9 14 16 18 20 22 24 29 31 33",
      " 0 2 3 4 12 15 19 21 26 28 32 35",
      " 6 8 10 11 13 17 23 25 27 30 34 36",
      " 1 5 9 14 16 20 24 31 33",
      " 0 3 7 12 18 22 26 28 29 35",
      " 2 4 15 17 19 21 25 32 34",
      " 6 8 10 11 13 23 27 30 36"};
  EXPECT_EQ(SectorTexts(Parsed(kEuropeanWheelString), 37), expected);
}

std::string Repeat(const std::string& item, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += item;
  return text;
}

// Repeats are not merged, so a listing has as many entries as its run has positions: 19 to 37
// gives 19 entries, 19 to 36 gives 18.
TEST(SectorTexts, AnEmptyCustomStringListsOnlyZeros) {
  const WheelOrder zeros = Parsed("");
  const auto texts38 = SectorTexts(zeros, 38);
  const auto texts37 = SectorTexts(zeros, 37);
  EXPECT_EQ(texts38[Sec2_1], Repeat(" 0", 19));
  EXPECT_EQ(texts38[Sec2_2], Repeat(" 0", 19));
  EXPECT_EQ(texts37[Sec2_2], Repeat(" 0", 18));
  EXPECT_EQ(texts38[Sec4_4], Repeat(" 0", 10));
  EXPECT_EQ(texts37[Sec4_4], Repeat(" 0", 9));
  EXPECT_EQ(texts38[Sec3_2], Repeat(" 0", 12));
}

// The four named pockets take positions 0 to 3 and the rest read as 0. The run 0 to 8 thus holds
// five zeros, which sort before 1, 2, 3 and 00.
TEST(SectorTexts, AShortCustomStringListsTheMissingPositionsAsZero) {
  const auto texts = SectorTexts(Parsed("00,3,1,2"), 37);
  EXPECT_EQ(texts[Sec4_1], " 0 0 0 0 0 1 2 3 00");
  EXPECT_EQ(texts[Sec2_1], Repeat(" 0", 15) + " 1 2 3 00");
  EXPECT_EQ(texts[Sec4_4], Repeat(" 0", 9));
}

// The two numbers are the first and last position, both included. Position 37 lies beyond the six
// pockets given and reads as 0. The final checks on order[0] and order[1] would fail if the sort
// were done in place.
TEST(SectorListing, SortsACopyAndLeavesTheOrderAlone) {
  const WheelOrder order = Parsed("36,00,10,2,10,0");
  EXPECT_EQ(SectorListing(order, 0, 5), " 0 2 10 10 36 00");
  EXPECT_EQ(SectorListing(order, 1, 1), " 00");
  EXPECT_EQ(SectorListing(order, 2, 3), " 2 10");
  EXPECT_EQ(SectorListing(order, 37, 37), " 0");
  EXPECT_EQ(order[0], 36);
  EXPECT_EQ(order[1], 37);
}

// The spin is a pocket value, with 37 for 00. The expected sectors are numbered 0 to 8 across all
// cuts, not from 0 within each cut.
struct MembershipCase {
  const char* what;
  std::string wheel;
  int spin;
  std::array<int, kCutCount> sectors;  // the winner of the cuts into 2, 3 and 4
};

void PrintTo(const MembershipCase& c, std::ostream* os) {
  *os << c.what;
}

class Membership : public testing::TestWithParam<MembershipCase> {};

TEST_P(Membership, GivesTheSpinToOneSectorOfEachCut) {
  const MembershipCase& c = GetParam();
  const WheelOrder order = Parsed(c.wheel);
  for (int cut = 0; cut < kCutCount; ++cut) {
    EXPECT_EQ(order.SectorOf(cut, static_cast<SpinValue>(c.spin)),
              c.sectors[static_cast<std::size_t>(cut)])
        << c.what << ", cut " << cut;
  }
}

const std::string kAmerican(kAmericanWheelString);
const std::string kEuropean(kEuropeanWheelString);

// Within a cut the sectors are tested in order, a later match replaces an earlier one, and the
// last sector is never tested: it takes whatever matched nothing. That is why a pocket absent from
// the string still gets Sec2_2, Sec3_3 and Sec4_4. A pocket at both position 0 and position 30
// stays with the first sectors, as the second place lies in an untested run.
INSTANTIATE_TEST_SUITE_P(
    Cases, Membership,
    testing::Values(
        MembershipCase{"American 0 at position 19", kAmerican, 0, {Sec2_2, Sec3_2, Sec4_3}},
        MembershipCase{"American 00 at position 0", kAmerican, 37, {Sec2_1, Sec3_1, Sec4_1}},
        MembershipCase{"American 17 at position 27", kAmerican, 17, {Sec2_2, Sec3_3, Sec4_3}},
        MembershipCase{"American 10 at the last position", kAmerican, 10, {Sec2_2, Sec3_3, Sec4_4}},
        MembershipCase{"European 0 at position 18", kEuropean, 0, {Sec2_1, Sec3_2, Sec4_2}},
        MembershipCase{"European 00 is on no tested run", kEuropean, 37, {Sec2_2, Sec3_3, Sec4_4}},
        MembershipCase{
            "38 zeros, spin 0: the later tested run takes it", "", 0, {Sec2_1, Sec3_2, Sec4_3}},
        MembershipCase{"38 zeros, any other spin", "", 5, {Sec2_2, Sec3_3, Sec4_4}},
        MembershipCase{"38 zeros, spin 00", "", 37, {Sec2_2, Sec3_3, Sec4_4}},
        // 7 at positions 3 and 20: the run of position 20 is tested later in the cuts
        // into 3 and 4, but is the untested last sector of the cut into 2.
        MembershipCase{"a pocket named twice",
                       "1,2,3,7,4,5,6,8,9,10,11,12,13,14,15,16,17,18,"
                       "19,20,7",
                       7,
                       {Sec2_1, Sec3_2, Sec4_3}},
        // 9 at positions 0 and 30: the last sector is never tested.
        MembershipCase{"a pocket repeated in the last sector",
                       "9," + Repeat("1,", 29) + "9",
                       9,
                       {Sec2_1, Sec3_1, Sec4_1}},
        MembershipCase{
            "a value the short string never names", "1,2,3", 36, {Sec2_2, Sec3_3, Sec4_4}}));

// With a string that names each pocket once, a spin belongs to the sector whose run
// holds its position.
TEST(Membership, PresetsGiveEachPocketTheSectorOfItsPosition) {
  struct Wheel {
    std::string text;
    int pockets;
  };
  for (const Wheel& wheel : {Wheel{kAmerican, 38}, Wheel{kEuropean, 37}}) {
    const WheelOrder order = Parsed(wheel.text);
    // Here p is a position and order[p] the pocket lying there. European position 18 holds 0 and
    // should give sectors 0, 3 and 6, whose runs are 0 to 18, 13 to 24 and 9 to 18.
    for (int p = 0; p < wheel.pockets; ++p) {
      for (int cut = 0; cut < kCutCount; ++cut) {
        // The runs of one cut don't overlap, so one sector at most can match. If they left a gap,
        // -1 would remain and the comparison would fail.
        int expected = -1;
        for (int s = 0; s < kSectorCount; ++s) {
          const SectorRun run = SectorRunOf(s, wheel.pockets);
          if (CutOfSector(s) == cut && run.first <= p && p <= run.last) expected = s;
        }
        // SectorOf is not told the number of pockets. The answer still fits both wheels, because
        // 37 and 38 pockets differ only in each cut's last run, and that sector is the fallback.
        EXPECT_EQ(order.SectorOf(cut, order[p]), expected)
            << wheel.pockets << " pockets, position " << p << ", cut " << cut;
      }
    }
  }
}

}  // namespace
}  // namespace vornix
