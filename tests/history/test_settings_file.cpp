// How the settings file's bytes split into its eleven lines, and the bytes written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/settings_file.hpp"

namespace vornix {
namespace {

using namespace std::string_literals;

// Fills a SettingsLines from the front, so a test names just the lines it cares about. The loop
// stops at the shorter of the two sizes: missing strings leave their slots empty, and strings past
// the last slot are dropped without a failure.
SettingsLines Lines(std::vector<std::string> first) {
  SettingsLines lines;
  for (std::size_t i = 0; i < first.size() && i < lines.size(); ++i) lines[i] = first[i];
  return lines;
}

struct SplitCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;  // the leading lines, the rest empty
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SplitCase. Without it a parameter would be printed as a dump of its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.what;
}

class SettingsSplit : public testing::TestWithParam<SplitCase> {};

// Compares the whole array and not just the leading lines, so an unexpected twelfth or stray line
// that lands in a slot fails as surely as a missing one.
TEST_P(SettingsSplit, GivesTheElevenLines) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitSettingsLines(c.bytes), Lines(c.lines)) << c.what;
}

// Used in both directions: split here into its lines, and expected below as the exact output of
// the formatter. The sixth and seventh lines are empty, which is why three CR LF pairs stand in a
// row.
const std::string kExample =
    "TRUE\r\nTRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\n\r\n\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\n";

// A CR takes a directly following LF with it as one line end; an LF never pairs with a following
// CR. So "a\r\n\nb" has an empty line between a and b, and so has "a\n\rb".
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsSplit,
    testing::Values(
        SplitCase{
            "the written example",
            kExample,
            {"TRUE", "TRUE", "FALSE", "TRUE", "TRUE", "", "", "FALSE", "TRUE", "FALSE", "FALSE"}},
        SplitCase{"an empty file", "", {}},
        SplitCase{"CR only", "FALSE\rTRUE\r1,2\r", {"FALSE", "TRUE", "1,2"}},
        SplitCase{"LF only", "FALSE\nTRUE\n\n1,2\n", {"FALSE", "TRUE", "", "1,2"}},
        SplitCase{"a lone LF among CR LF", "a\nb\r\nc", {"a", "b", "c"}},
        SplitCase{"LF after CR LF is a line end of its own", "a\r\n\nb\r\n", {"a", "", "b"}},
        SplitCase{"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        SplitCase{
            "mixed CR LF, CR and LF", "1\r\n2\r3\n4\r\n5\n\n7", {"1", "2", "3", "4", "5", "", "7"}},
        SplitCase{"LF only, more than eleven lines",
                  "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        SplitCase{"a short file", "FALSE\r\nTRUE\r\nFALSE\r\n", {"FALSE", "TRUE", "FALSE"}},
        SplitCase{"no line end after the last line", "FALSE\r\nTRUE", {"FALSE", "TRUE"}},
        SplitCase{"more than eleven lines",
                  "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"
                  "11\r\n12\r\n13\r\n",
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        SplitCase{"spaces and case are kept", " FALSE\r\nfalse \r\n", {" FALSE", "false "}}));

// Ctrl-Z ends the text: what stands before it on the line is kept, the rest of the file is
// ignored. The first literal is split after \x1a because the F and A of FALSE are hex digits and
// would be read into the escape. The NUL case needs the s suffix, as a plain literal would end at
// the NUL.
INSTANTIATE_TEST_SUITE_P(
    CtrlZ, SettingsSplit,
    testing::Values(SplitCase{"Ctrl-Z between lines",
                              "FALSE\r\nFALSE\r\n\x1a"
                              "FALSE\r\n",
                              {"FALSE", "FALSE"}},
                    SplitCase{"Ctrl-Z inside a line", "FAL\x1aSE\r\nFALSE\r\n", {"FAL"}},
                    SplitCase{"Ctrl-Z first", "\x1aTRUE\r\n", {}},
                    SplitCase{"a NUL is an ordinary byte", "a\0b\r\nc"s, {"a\0b"s, "c"}}));

TEST(SettingsFormat, WritesEveryLineWithCrLf) {
  EXPECT_EQ(FormatSettingsLines(Lines({"TRUE", "TRUE", "FALSE", "TRUE", "TRUE", "", "", "FALSE",
                                       "TRUE", "FALSE", "FALSE"})),
            kExample);
  // Eleven empty lines still give eleven line ends, 22 bytes, so an unset line keeps its place and
  // the lines after it do not move up.
  std::string elevenEmptyLines;
  for (int i = 0; i < 11; ++i) elevenEmptyLines += "\r\n";
  EXPECT_EQ(FormatSettingsLines(SettingsLines{}), elevenEmptyLines);
  // Custom strings go out unchanged and come back so, spaces and all.
  const auto lines = Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", " 1, 2 ,x", "a;b "});
  EXPECT_EQ(SplitSettingsLines(FormatSettingsLines(lines)), lines);
  // A line end inside one is written as it is (the file has no escape for it), so it
  // reads back as two lines.
  EXPECT_EQ(FormatSettingsLines(Lines({"", "", "", "", "", "a\nb"})),
            "\r\n\r\n\r\n\r\n\r\na\nb\r\n\r\n\r\n\r\n\r\n\r\n");
}

}  // namespace
}  // namespace vornix
