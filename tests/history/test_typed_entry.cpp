// Typed spins: which key sequences enter which numbers, the pause included. The clock is
// the test's own: a pause is a jump of the time handed to the machine, never a sleep.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/typed_entry.hpp"

namespace vornix {
namespace {

struct KeyCase {
  const char* keys;
  std::vector<int> entered;
  const char* pending;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
  return os << "'" << c.keys << "'";
}

// Keys: a digit; E Enter; S Space; B Backspace; X Esc. Time: ~ one second passes and the
// window's timer fires; _ 999 ms pass; ^ one second passes while the timer is late
// (it has not fired when the next key comes).
struct Typist {
  TypedEntry entry;
  std::int64_t now = 5000;
  bool doubleZero = true;  // the wheel in force has 00
  std::vector<int> entered;

  void Take(const TypedEntry::Result& r) {
    for (int i = 0; i < r.count; ++i) entered.push_back(r.numbers[static_cast<std::size_t>(i)]);
  }
  void Type(const std::string& keys) {
    for (const char k : keys) {
      if (k >= '0' && k <= '9') {
        Take(entry.Digit(k - '0', now, doubleZero));
      } else if (k == 'E' || k == 'S') {
        Take(entry.Commit(now));
      } else if (k == 'B') {
        Take(entry.Backspace(now));
      } else if (k == 'X') {
        Take(entry.Escape(now));
      } else if (k == '~') {
        now += TypedEntry::kPauseMs;
        Take(entry.Poll(now));
      } else if (k == '_') {
        now += TypedEntry::kPauseMs - 1;
      } else if (k == '^') {
        now += TypedEntry::kPauseMs;
      } else {
        ADD_FAILURE() << "unknown key " << k;
      }
    }
  }
};

class TypedKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(TypedKeys, EnterTheirNumbers) {
  Typist t;
  t.Type(GetParam().keys);
  EXPECT_EQ(t.entered, GetParam().entered);
  EXPECT_EQ(t.entry.PendingText(), GetParam().pending);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TypedKeys,
    testing::Values(
        // 4..9 at once; two of them are two spins.
        KeyCase{"4", {4}, ""}, KeyCase{"9", {9}, ""}, KeyCase{"45", {4, 5}, ""},
        // 1, 2, 3 wait for a second digit up to 36.
        KeyCase{"1", {}, "1"}, KeyCase{"10", {10}, ""}, KeyCase{"17", {17}, ""},
        KeyCase{"19", {19}, ""}, KeyCase{"20", {20}, ""}, KeyCase{"29", {29}, ""},
        KeyCase{"30", {30}, ""}, KeyCase{"36", {36}, ""},
        // A digit that cannot follow commits the first and starts anew.
        KeyCase{"37", {3, 7}, ""}, KeyCase{"38", {3, 8}, ""}, KeyCase{"39", {3, 9}, ""},
        KeyCase{"333", {33}, "3"}, KeyCase{"3333", {33, 33}, ""}, KeyCase{"371", {3, 7}, "1"},
        // 0 waits for a second 0, which is double zero; any other digit commits 0.
        KeyCase{"0", {}, "0"}, KeyCase{"00", {37}, ""}, KeyCase{"000", {37}, "0"},
        KeyCase{"05", {0, 5}, ""}, KeyCase{"01", {0}, "1"}, KeyCase{"012", {0, 12}, ""},
        KeyCase{"03", {0}, "3"}, KeyCase{"10", {10}, ""},
        // Enter or Space commits a waiting digit alone.
        KeyCase{"1E", {1}, ""}, KeyCase{"2S", {2}, ""}, KeyCase{"0E", {0}, ""},
        KeyCase{"0E0E", {0, 0}, ""}, KeyCase{"3E6", {3, 6}, ""}, KeyCase{"E", {}, ""},
        KeyCase{"5E", {5}, ""},
        // A pause of a second commits it too; 999 ms is not yet a pause.
        KeyCase{"1~", {1}, ""}, KeyCase{"0~", {0}, ""}, KeyCase{"1_7", {17}, ""},
        KeyCase{"0_0", {37}, ""}, KeyCase{"1~7", {1, 7}, ""}, KeyCase{"1~~", {1}, ""},
        KeyCase{"2~1", {2}, "1"},
        // A pause that ran out before the timer fired still counts when the next key comes.
        KeyCase{"1^7", {1, 7}, ""}, KeyCase{"0^0", {0}, "0"}, KeyCase{"1^E", {1}, ""},
        KeyCase{"1^B", {1}, ""}, KeyCase{"3^X", {3}, ""},
        // Backspace and Esc drop a waiting digit.
        KeyCase{"1B", {}, ""}, KeyCase{"1B7", {7}, ""}, KeyCase{"0B0", {}, "0"},
        KeyCase{"1X", {}, ""}, KeyCase{"2X5", {5}, ""}, KeyCase{"B", {}, ""},
        KeyCase{"1B~", {}, ""}));

class TypedKeysWithoutDoubleZero : public testing::TestWithParam<KeyCase> {};

// On a wheel without 00 nothing can follow a 0: it is a spin at once, with no pause.
TEST_P(TypedKeysWithoutDoubleZero, EnterTheirNumbers) {
  Typist t;
  t.doubleZero = false;
  t.Type(GetParam().keys);
  EXPECT_EQ(t.entered, GetParam().entered);
  EXPECT_EQ(t.entry.PendingText(), GetParam().pending);
  if (std::string(GetParam().pending).empty()) {
    EXPECT_FALSE(t.entry.Deadline());
  }
}

INSTANTIATE_TEST_SUITE_P(SingleZeroWheel, TypedKeysWithoutDoubleZero,
                         testing::Values(KeyCase{"0", {0}, ""}, KeyCase{"00", {0, 0}, ""},
                                         KeyCase{"05", {0, 5}, ""}, KeyCase{"0E", {0}, ""},
                                         KeyCase{"10", {10}, ""}, KeyCase{"30", {30}, ""},
                                         KeyCase{"20", {20}, ""}, KeyCase{"1", {}, "1"},
                                         KeyCase{"3~0", {3, 0}, ""}, KeyCase{"40", {4, 0}, ""}));

// Whether a key acted, or keeps its ordinary job in the window (Esc stops a simulation,
// Space presses a focused button).
TEST(TypedEntryKeys, OnlyKeysWithSomethingToActOnAreTaken) {
  TypedEntry e;
  EXPECT_FALSE(e.Escape(0).consumed);
  EXPECT_FALSE(e.Commit(0).consumed);
  EXPECT_FALSE(e.Backspace(0).consumed);
  EXPECT_TRUE(e.Digit(5, 0).consumed);
  EXPECT_TRUE(e.Digit(1, 0).consumed);
  EXPECT_TRUE(e.Escape(0).consumed);
  EXPECT_FALSE(e.Escape(0).consumed);
  e.Digit(2, 0);
  EXPECT_TRUE(e.Commit(0).consumed);
  e.Digit(2, 0);
  EXPECT_TRUE(e.Backspace(0).consumed);
  // After the pause the digit is entered, so Esc has nothing to drop.
  e.Digit(3, 0);
  const auto late = e.Escape(TypedEntry::kPauseMs);
  EXPECT_FALSE(late.consumed);
  ASSERT_EQ(late.count, 1);
  EXPECT_EQ(late.numbers[0], 3);
  EXPECT_FALSE(e.Digit(10, 0).consumed);
  EXPECT_FALSE(e.Digit(-1, 0).consumed);
}

TEST(TypedEntryKeys, TheDeadlineIsOnePauseAfterTheWaitingDigit) {
  TypedEntry e;
  EXPECT_FALSE(e.Deadline());
  e.Digit(2, 300);
  ASSERT_TRUE(e.Deadline());
  EXPECT_EQ(*e.Deadline(), 1300);
  EXPECT_EQ(e.Poll(1299).count, 0);
  EXPECT_EQ(e.PendingText(), "2");
  // Each new waiting digit starts its own pause.
  e.Digit(7, 900);
  e.Digit(0, 950);
  EXPECT_EQ(*e.Deadline(), 1950);
  EXPECT_EQ(e.Poll(1950).count, 1);
  EXPECT_FALSE(e.Deadline());
}

}  // namespace
}  // namespace vornix
