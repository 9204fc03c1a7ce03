// Spins from outside entered as one change: Edit > Paste Spins and File > Import Spins hand
// the session a list, oldest first, that enters whole or not at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/session.hpp"

namespace vornix {
namespace {

using Spins = std::vector<SpinValue>;

// Gives the history newest first, so the expected lists below read in the reverse of the order in
// which spins were entered.
Spins Listed(const Session& s) {
  return s.Scored().History().NewestFirst();
}

TEST(PasteSpins, EnterListedAsOneChangeThatOneUndoTakesBack) {
  Session s;
  s.SelectWheel(WheelKind::American);
  s.EnterSpin(5);
  ASSERT_TRUE(s.PasteSpins({17, kDoubleZero, 0}));
  // The paste is given oldest first, so its last spin, 0, becomes the newest and the 5 clicked
  // earlier stays the oldest.
  EXPECT_EQ(Listed(s), (Spins{0, kDoubleZero, 17, 5}));
  EXPECT_EQ(s.Scored().Store().TotalSpins(), 4);
  EXPECT_EQ(s.Scored().Store().Counter(BetFamily::Numbers, 17).Count, 1);
  EXPECT_EQ(UndoCaption(s), "Undo Paste");
  // One undo takes back all three pasted spins and their counts, bringing the total from 4 to 1,
  // and leaves the click before them alone.
  ASSERT_TRUE(s.Undo());
  EXPECT_EQ(Listed(s), (Spins{5}));
  EXPECT_EQ(s.Scored().Store().TotalSpins(), 1);
  EXPECT_EQ(RedoCaption(s), "Redo Paste");
  ASSERT_TRUE(s.Redo());
  EXPECT_EQ(Listed(s), (Spins{0, kDoubleZero, 17, 5}));
}

TEST(PasteSpins, ScoresThemUnderTheWheelInForce) {
  // The same spins clicked one by one give the same counters, sectors included.
  Session pasted;
  Session clicked;
  // Both sessions need the same wheel before their first spin, or their sector counters would
  // differ.
  for (Session* s : {&pasted, &clicked}) s->SelectWheel(WheelKind::European);
  // A stretch of neighbours on the European wheel around 0.
  const Spins spins = {26, 0, 32, 15, 19, 4, 21, 2, 25};
  ASSERT_TRUE(pasted.PasteSpins(spins));
  for (const SpinValue spin : spins) clicked.EnterSpin(spin);
  for (int i = 0; i < kBetCount; ++i) {
    EXPECT_EQ(pasted.Scored().Store().Counter(i), clicked.Scored().Store().Counter(i))
        << "bet " << i;
  }
}

TEST(PasteSpins, IsRefusedWhole) {
  struct Case {
    const char* what;
    WheelKind wheel;
    std::size_t already;
    Spins spins;
    bool running;
  };
  // In the mixed lists a valid spin comes first, so entering spins until the bad one would change
  // the record. In the fourth case 32766 + 2 is one more than the 32767 that fit.
  const std::vector<Case> cases = {
      {"an empty list", WheelKind::American, 0, {}, false},
      {"00 on a European wheel", WheelKind::European, 0, {1, kDoubleZero, 2}, false},
      {"no spin value", WheelKind::American, 0, {1, 38}, false},
      {"more than the record has room for", WheelKind::American, 32766, {1, 2}, false},
      {"while the simulation runs", WheelKind::American, 0, {1, 2}, true},
  };
  for (const Case& c : cases) {
    Session s;
    s.SelectWheel(c.wheel);
    // Stays within 0 to 36, values that both wheels have.
    for (std::size_t i = 0; i < c.already; ++i) s.EnterSpin(static_cast<SpinValue>(i % 37));
    if (c.running) s.Run();
    // Read after the setup and the start of the simulation, so any later change comes from the
    // paste. An equal revision also rules out spins entered and then taken out again, which the
    // size alone would not show.
    const std::uint64_t revision = s.Scored().Record().revision();
    EXPECT_FALSE(s.PasteSpins(c.spins)) << c.what;
    EXPECT_EQ(s.Scored().Record().revision(), revision) << c.what;
    EXPECT_EQ(s.Scored().Record().size(), c.already) << c.what;
  }
}

TEST(PasteSpins, FillsTheRecordToTheLimitExactly) {
  Session s;
  s.SelectWheel(WheelKind::American);
  s.EnterSpin(1);
  ASSERT_EQ(SpinRoom(s), std::size_t{32766});
  // The parentheses matter: they make 32766 spins of 7, where braces would make a list of two.
  // With the 1 already entered that is exactly 32767.
  ASSERT_TRUE(s.PasteSpins(Spins(32766, 7)));
  EXPECT_EQ(SpinRoom(s), 0u);
  EXPECT_TRUE(s.Scored().Store().AtSpinLimit());
}

}  // namespace
}  // namespace vornix
