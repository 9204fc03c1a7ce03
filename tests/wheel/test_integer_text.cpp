/*
 * Checks how ParseIntegerText turns text into a 32-bit signed number or refuses it. A single
 * parameterised test body compares the parser's result with the expected one, and the tables below
 * it feed that body: decimal, hexadecimal, spaces and other text. A new rule or edge case
 * therefore needs only a new table row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/common/escaped.hpp"
#include "wheel/integer_text.hpp"

namespace vornix {
namespace {

// The text is a std::string, not a C string, so that a case can hold a zero byte.
struct ConversionCase {
  std::string text;
  std::optional<std::int32_t> value;  // nothing: the text is no whole number
};

using vornix::testing_text::Escaped;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ConversionCase.
void PrintTo(const ConversionCase& c, std::ostream* os) {
  *os << "'" << Escaped(c.text) << "'";
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

// Comparing optionals keeps refusal apart from zero: "0" must give a value of 0, while "+" must
// give no value at all.
TEST_P(Conversion, ReadsTheTextAsTheRuleSays) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(ParseIntegerText(c.text), c.value) << "'" << c.text << "'";
}

// One leading sign is accepted. Overflow is judged by the value, not by the number of digits: a
// long run of zeros before 12 still gives 12, while 2147483648, one above the maximum, is refused
// and not wrapped.
INSTANTIATE_TEST_SUITE_P(
    Decimal, Conversion,
    testing::Values(ConversionCase{"0", 0}, ConversionCase{"5", 5}, ConversionCase{"36", 36},
                    ConversionCase{"00", 0}, ConversionCase{"05", 5}, ConversionCase{"+5", 5},
                    ConversionCase{"-5", -5}, ConversionCase{"+0", 0}, ConversionCase{"-0", 0},
                    ConversionCase{"0000000000000000000012", 12},
                    ConversionCase{"2147483647", 2147483647},
                    ConversionCase{"-2147483648", INT32_MIN},
                    ConversionCase{"+2147483647", 2147483647}, ConversionCase{"65573", 65573},
                    ConversionCase{"2147483648", std::nullopt},
                    ConversionCase{"-2147483649", std::nullopt},
                    ConversionCase{"99999999999999999999", std::nullopt}));

// The prefix is $, x or 0x in either case, with at least one digit after it and no sign on either
// side. Leading zeros don't count towards the 32 bits, so $00000000FFFFFFFF is read as 4294967295
// - 4294967296 = -1, but $100000000 needs a 33rd bit and is refused.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, Conversion,
    testing::Values(ConversionCase{"$A", 10}, ConversionCase{"$a", 10}, ConversionCase{"$0", 0},
                    ConversionCase{"x1f", 31}, ConversionCase{"X1F", 31},
                    ConversionCase{"0x25", 37}, ConversionCase{"0X25", 37},
                    ConversionCase{"0xAbC", 0xABC}, ConversionCase{"$7FFFFFFF", 2147483647},
                    // Above 7FFFFFFF the 32-bit pattern counts, as a signed number.
                    ConversionCase{"$80000000", INT32_MIN}, ConversionCase{"$FFFFFFFF", -1},
                    ConversionCase{"$00000000FFFFFFFF", -1},
                    ConversionCase{"$100000000", std::nullopt},
                    ConversionCase{"0x1FFFFFFFF", std::nullopt}, ConversionCase{"$", std::nullopt},
                    ConversionCase{"x", std::nullopt}, ConversionCase{"0x", std::nullopt},
                    ConversionCase{"$G", std::nullopt}, ConversionCase{"0xg1", std::nullopt},
                    ConversionCase{"$-5", std::nullopt}, ConversionCase{"-$5", std::nullopt},
                    ConversionCase{"+0x5", std::nullopt}, ConversionCase{"-x5", std::nullopt},
                    ConversionCase{"0x0x5", std::nullopt}, ConversionCase{"$$5", std::nullopt},
                    ConversionCase{"$ 5", std::nullopt}, ConversionCase{"h5", std::nullopt},
                    ConversionCase{"5h", std::nullopt}, ConversionCase{"0b1", std::nullopt}));

// Spaces may only lead, before a sign or prefix as well as before a digit.
INSTANTIATE_TEST_SUITE_P(
    Spaces, Conversion,
    testing::Values(ConversionCase{" 5", 5}, ConversionCase{"    17", 17},
                    ConversionCase{" -5", -5}, ConversionCase{"  $A", 10},
                    ConversionCase{" 0x10", 16}, ConversionCase{"", std::nullopt},
                    ConversionCase{" ", std::nullopt}, ConversionCase{"   ", std::nullopt},
                    ConversionCase{"5 ", std::nullopt}, ConversionCase{" 5 ", std::nullopt},
                    ConversionCase{"- 5", std::nullopt}, ConversionCase{"1 2", std::nullopt},
                    // Only the space itself is skipped, no other blank.
                    ConversionCase{"\t5", std::nullopt}, ConversionCase{"\n5", std::nullopt},
                    ConversionCase{"\r5", std::nullopt}, ConversionCase{"5\n", std::nullopt}));

// The explicit length of 2 keeps the zero byte in the text. Without it the string would end at "5"
// and the parser would rightly return 5.
INSTANTIATE_TEST_SUITE_P(
    OtherText, Conversion,
    testing::Values(ConversionCase{"+", std::nullopt}, ConversionCase{"-", std::nullopt},
                    ConversionCase{"++5", std::nullopt}, ConversionCase{"+-5", std::nullopt},
                    ConversionCase{"5-", std::nullopt}, ConversionCase{"1.5", std::nullopt},
                    ConversionCase{"1,5", std::nullopt}, ConversionCase{"1e3", std::nullopt},
                    ConversionCase{"abc", std::nullopt}, ConversionCase{"5a", std::nullopt},
                    ConversionCase{std::string("5\0", 2), std::nullopt},
                    ConversionCase{"\xd9\xa5", std::nullopt}));

}  // namespace
}  // namespace vornix
