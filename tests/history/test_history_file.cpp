// The history file format: how its bytes split into lines, which lines name a spin, and
// the bytes written.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "files/history_file.hpp"
#include "session_state.hpp"
#include "tests/common/escaped.hpp"

namespace vornix {
namespace {

using namespace std::string_literals;

// Tables of raw bytes go through ParseHistory, which yields either a HistoryContents or a
// BadHistoryLine, so one bad line leaves no partial contents. HistoryLineSpin and HistoryLine::Of
// are then tried on every text of up to two bytes, and FormatHistory is checked both against fixed
// bytes and by parsing its output again. The last test drives HistoryParser directly, through
// Feed, Finish and Take in that order, with more lines than the list normally holds. Throughout,
// the first line is the newest spin and the last the oldest.
struct ReadCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;  // every line, empty ones included, in file order
  std::vector<int> spins;          // the spins, first line first
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.what;
}

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, SplitsTheBytesIntoLinesAndSpins) {
  const ReadCase& c = GetParam();
  const auto parsed = ParseHistory(c.bytes);
  ASSERT_TRUE(std::holds_alternative<HistoryContents>(parsed)) << c.what;
  const auto& contents = std::get<HistoryContents>(parsed);
  EXPECT_EQ(testing_session::LineTexts(contents.lines), c.lines) << c.what;
  const std::vector<SpinValue> spins = contents.Spins();
  // SpinValue is widened to int here because the cases list their spins as plain ints, and vectors
  // of different element types do not compare.
  EXPECT_EQ(std::vector<int>(spins.begin(), spins.end()), c.spins) << c.what;
  EXPECT_EQ(contents.spinCount, c.spins.size()) << c.what;
}

// A CR directly followed by LF is one line end; in other orders each byte ends a line. So "1\n\r2"
// splits into "1", "" and "2", while "1\r\n\n2" gives the same three lines from three bytes. A
// last line without an end still counts, but a final line end does not start another, empty line.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, Reading,
    testing::Values(
        ReadCase{"an empty file", "", {}, {}},
        ReadCase{"CR LF", "00\r\n0\r\n5\r\n", {"00", "0", "5"}, {37, 0, 5}},
        ReadCase{"LF only", "00\n0\n5\n", {"00", "0", "5"}, {37, 0, 5}},
        ReadCase{"lone CR", "00\r0\r5\r", {"00", "0", "5"}, {37, 0, 5}},
        ReadCase{"no line end after the last line", "00\r\n0\r\n5", {"00", "0", "5"}, {37, 0, 5}},
        ReadCase{"no line end, LF", "00\n0\n5", {"00", "0", "5"}, {37, 0, 5}},
        ReadCase{"mixed line ends", "00\n0\r\n5\r36", {"00", "0", "5", "36"}, {37, 0, 5, 36}},
        ReadCase{"LF CR is two line ends", "1\n\r2", {"1", "", "2"}, {1, 2}},
        ReadCase{"LF CR at the very end", "1\n\r", {"1", ""}, {1}},
        ReadCase{"CR CR", "1\r\r2\r\n", {"1", "", "2"}, {1, 2}},
        ReadCase{"CR LF LF", "1\r\n\n2", {"1", "", "2"}, {1, 2}},
        ReadCase{"a lone line end", "\r\n", {""}, {}},
        ReadCase{"two empty lines", "\n\n", {"", ""}, {}},
        ReadCase{"empty lines between spins", "4\r\n\r\n\r\n7\r\n", {"4", "", "", "7"}, {4, 7}},
        ReadCase{"empty lines first", "\r\n\r\n9", {"", "", "9"}, {9}}));

// The s suffix is needed: built from a plain literal, the string would stop at the first NUL and
// the parser would never see the bytes after it. Text before the NUL on the same line still
// counts, so "6\0 7" gives "6". In "5\r\0\n6" the CR has already ended the line, so no empty line
// follows.
INSTANTIATE_TEST_SUITE_P(
    TheEndOfTheText, Reading,
    testing::Values(ReadCase{"a NUL ends the text", "5\r\n6\r\n\0garbage\r\n"s, {"5", "6"}, {5, 6}},
                    ReadCase{"a NUL in a line", "5\r\n6\0 7\r\n8\r\n"s, {"5", "6"}, {5, 6}},
                    ReadCase{"a NUL first", "\0 5\r\n"s, {}, {}},
                    ReadCase{"a NUL after a line end", "5\r\0\n6"s, {"5"}, {5}}));

INSTANTIATE_TEST_SUITE_P(SpinTexts, Reading,
                         testing::Values(ReadCase{"every number",
                                                  "0\n1\n9\n10\n19\n20\n29\n30\n36\n37\n00\n",
                                                  {"0", "1", "9", "10", "19", "20", "29", "30",
                                                   "36", "37", "00"},
                                                  {0, 1, 9, 10, 19, 20, 29, 30, 36, 37, 37}},
                                         ReadCase{"37 is double zero", "37", {"37"}, {37}}));

// The line number counts from 1, and the text excludes the line end.
struct BadCase {
  std::string bytes;
  std::size_t line;
  std::string text;
};

using vornix::testing_text::Escaped;

// The texts hold control bytes such as a tab or \x1a, so they are escaped before they reach the
// test output.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << "line " << c.line << " '" << Escaped(c.text) << "'";
}

class BadLine : public testing::TestWithParam<BadCase> {};

TEST_P(BadLine, MakesTheWholeFileBadAndNamesTheFirstBadLine) {
  const BadCase& c = GetParam();
  const auto parsed = ParseHistory(c.bytes);
  ASSERT_TRUE(std::holds_alternative<BadHistoryLine>(parsed));
  const auto& bad = std::get<BadHistoryLine>(parsed);
  EXPECT_EQ(bad.number, c.line);
  EXPECT_EQ(bad.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadLine,
    testing::Values(BadCase{"38", 1, "38"}, BadCase{"5\r\n-1\r\n", 2, "-1"}, BadCase{"+5", 1, "+5"},
                    BadCase{"05", 1, "05"}, BadCase{"000", 1, "000"}, BadCase{"007", 1, "007"},
                    BadCase{" 5", 1, " 5"}, BadCase{"5 ", 1, "5 "}, BadCase{"\t5", 1, "\t5"},
                    BadCase{"x", 1, "x"}, BadCase{"$5", 1, "$5"}, BadCase{"0x5", 1, "0x5"},
                    BadCase{"1.0", 1, "1.0"}, BadCase{"100", 1, "100"},
                    BadCase{"5\x1a", 1, "5\x1a"}, BadCase{"\x1a", 1, "\x1a"},
                    BadCase{"4\r\n5\r\n6\r\nseven\r\n8 \r\n", 4, "seven"},
                    // A bad line is quoted whole, however long, and ends where lines end.
                    BadCase{"1\r\n" + std::string(60, '7') + "\r\n2\r\n", 2, std::string(60, '7')},
                    BadCase{"3\n12345\n", 2, "12345"}, BadCase{"3\n360\r4", 2, "360"},
                    BadCase{"3\r\n1x", 2, "1x"}, BadCase{"3\r\n00 ", 2, "00 "},
                    BadCase{"3\r\n371\r\n", 2, "371"},
                    // Empty lines count: LF CR makes one.
                    BadCase{"1\n\r2\n\nX", 5, "X"}, BadCase{"\r\n\r\n\r\nbad", 4, "bad"}));

TEST(HistoryLineSpin, NamesOnlyTheThirtyNineTextsOfTheNumberButtons) {
  // Every text of up to two bytes.
  std::vector<std::string> texts = {""};
  // The counters are ints because a char could not reach 256 and the loop would not end. With the
  // empty text this makes 1 + 256 + 65536 = 65793 texts.
  for (int a = 0; a < 256; ++a) {
    texts.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) texts.push_back({static_cast<char>(a), static_cast<char>(b)});
  }
  int named = 0;
  for (const std::string& text : texts) {
    const auto spin = HistoryLineSpin(text);
    if (!spin) continue;
    ++named;
    EXPECT_EQ(*spin, text == "00" ? 37 : std::stoi(text)) << text;
    // std::stoi alone is too lenient: it reads "05", "+5" and " 5" as 5. Turning the number back
    // into text gives "5", which differs from all three, so accepting any of them would fail here.
    EXPECT_TRUE(text == "00" || std::to_string(*spin) == text) << text;
  }
  // "0" to "37" are 38 texts, and "00" is the 39th. The count catches a valid text that was
  // wrongly skipped above.
  EXPECT_EQ(named, 39);
}

TEST(HistoryLine, GivesBackEachTextAsWritten) {
  // "37" and "00" name the same spin, yet the staging list shows each as the file has it.
  std::vector<std::string> texts = {""};
  for (int a = 0; a < 256; ++a) {
    texts.push_back(std::string(1, static_cast<char>(a)));
    for (int b = 0; b < 256; ++b) texts.push_back({static_cast<char>(a), static_cast<char>(b)});
  }
  std::set<std::string> good = {"", "00"};
  for (int v = 0; v <= 37; ++v) good.insert(std::to_string(v));
  for (const std::string& text : texts) {
    const auto line = HistoryLine::Of(text);
    // An assertion, not an expectation: it stops at the first mismatch, where the value could be
    // absent, and avoids thousands of repeated failures.
    ASSERT_EQ(line.has_value(), good.count(text) == 1) << Escaped(text);
    if (!line) continue;
    EXPECT_EQ(line->Text(), text);
    EXPECT_EQ(line->empty(), text.empty());
    // An empty line is valid in a file yet names no spin, so it has a HistoryLine but no value.
    if (text.empty()) {
      EXPECT_FALSE(line->Spin());
    } else {
      EXPECT_EQ(line->Spin(), text == "00" ? 37 : std::stoi(text)) << text;
    }
  }
  // Three-byte texts lie outside the exhaustive list, so two are tried by hand.
  EXPECT_FALSE(HistoryLine::Of("000"));
  EXPECT_FALSE(HistoryLine::Of("123"));
  // Equality follows the text, not the spin: both lines mean 37 but must stay distinct.
  EXPECT_NE(HistoryLine::Of("37"), HistoryLine::Of("00"));
  EXPECT_EQ(HistoryLine::Of(""), HistoryLine());
}

TEST(HistoryFormat, WritesOneLinePerSpinNewestFirstWithCrLf) {
  EXPECT_EQ(FormatHistory({}), "");
  // Spin 37 is written as "00", although the parser accepts "37" as well.
  EXPECT_EQ(FormatHistory({37, 0, 5}), "00\r\n0\r\n5\r\n");
  EXPECT_EQ(FormatHistory({36, 10, 1}), "36\r\n10\r\n1\r\n");
}

TEST(HistoryFormat, ReadsBackWhatItWrote) {
  std::vector<SpinValue> spins;
  // Runs from 37 down to 0, so each value occurs once and a reversed or lost line would show.
  for (int v = 0; v < 38; ++v) spins.push_back(static_cast<SpinValue>(37 - v));
  const auto parsed = ParseHistory(FormatHistory(spins));
  ASSERT_TRUE(std::holds_alternative<HistoryContents>(parsed));
  EXPECT_EQ(std::get<HistoryContents>(parsed).Spins(), spins);
}

TEST(HistoryMessages, ALongLineIsShortenedForTheMessage) {
  EXPECT_EQ(LineTextForMessage("seven"), "seven");
  // Exactly 40 bytes pass unchanged; the dots appear only when something was cut.
  EXPECT_EQ(LineTextForMessage(std::string(40, 'a')), std::string(40, 'a'));
  EXPECT_EQ(LineTextForMessage(std::string(5000, 'b')), std::string(40, 'b') + "...");
}

}  // namespace
}  // namespace vornix

// Past kListedLineLimit lines the parser keeps only the oldest spins it was asked to keep:
// the spin limit for a replay, every spin up to kAllSpinsLimit for the report's --all-spins.
TEST(HistoryParserKeptSpins, AFileLongerThanTheListKeepsTheOldestSpinsAskedFor) {
  const std::size_t spins = vornix::kListedLineLimit + 1000;
  std::string text;
  // Only the last line is "00", which makes the oldest spin recognisable among the fives.
  for (std::size_t i = 0; i < spins; ++i) text += i + 1 == spins ? "00\n" : "5\n";
  for (const std::size_t kept : {vornix::kReplayedSpins, vornix::kAllSpinsLimit}) {
    vornix::HistoryParser parser(kept);
    ASSERT_TRUE(parser.Feed(text));
    ASSERT_TRUE(parser.Finish());
    const vornix::HistoryContents contents = parser.Take();
    // The count covers every spin in the file, including those dropped from the list.
    EXPECT_EQ(contents.spinCount, spins);
    // Listed: at least the spins asked for, and never more than the list's bound unless
    // more were asked for.
    EXPECT_GE(contents.lines.size(), std::min(kept, spins)) << kept;
    EXPECT_LE(contents.lines.size(), std::max(kept, vornix::kListedLineLimit)) << kept;
    // Each line here is a spin, so listed and unlisted lines must add up to the spin total.
    EXPECT_EQ(contents.lines.size() + contents.linesNotListed, spins) << kept;
    // The file's last line, its oldest spin, is always among those kept.
    EXPECT_EQ(contents.Spins().back(), vornix::kDoubleZero) << kept;
  }
}
