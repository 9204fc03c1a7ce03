// How the settings file's bytes split into its eleven lines, and the bytes written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/settings_file.hpp"

namespace vornix {
namespace {

using namespace std::string_literals;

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

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.what;
}

class SettingsSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(SettingsSplit, GivesTheElevenLines) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitSettingsLines(c.bytes), Lines(c.lines)) << c.what;
}

const std::string kExample =
    "TRUE\r\nTRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\n\r\n\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsSplit,
    testing::Values(
        SplitCase{
            "the written example",
            kExample,
            {"TRUE", "TRUE", "FALSE", "TRUE", "TRUE", "", "", "FALSE", "TRUE", "FALSE", "FALSE"}},
        SplitCase{"an empty file", "", {}},
        SplitCase{"CR only", "FALSE\rTRUE\r1,2\r", {"FALSE", "TRUE", "1,2"}},
        SplitCase{"LF only is one single line", "FALSE\nFALSE\n\n\n", {"FALSE\nFALSE\n\n\n"}},
        SplitCase{"a lone LF stays in its line", "a\nb\r\nc", {"a\nb", "c"}},
        SplitCase{
            "only the LF right after CR belongs to the line end", "a\r\n\nb\r\n", {"a", "\nb"}},
        SplitCase{"LF CR", "a\n\rb", {"a\n", "b"}},
        SplitCase{"a short file", "FALSE\r\nTRUE\r\nFALSE\r\n", {"FALSE", "TRUE", "FALSE"}},
        SplitCase{"no line end after the last line", "FALSE\r\nTRUE", {"FALSE", "TRUE"}},
        SplitCase{"more than eleven lines",
                  "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n"
                  "11\r\n12\r\n13\r\n",
                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
        SplitCase{"spaces and case are kept", " FALSE\r\nfalse \r\n", {" FALSE", "false "}}));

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
  std::string elevenEmptyLines;
  for (int i = 0; i < 11; ++i) elevenEmptyLines += "\r\n";
  EXPECT_EQ(FormatSettingsLines(SettingsLines{}), elevenEmptyLines);
  // Custom strings go out unchanged, whatever they hold.
  const auto lines = Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", " 1, 2 ,x", "a\nb"});
  EXPECT_EQ(SplitSettingsLines(FormatSettingsLines(lines)), lines);
}

}  // namespace
}  // namespace vornix
