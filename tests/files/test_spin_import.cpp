/*
 * Checks how delimited text becomes spins: the separator is guessed, a preview shows the first
 * rows, and one chosen column is read in file order. Fields that are no spin are reported with
 * their place, and very long ones are cut in the preview.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/spin_import.hpp"

namespace vornix {
namespace {

using Spins = std::vector<SpinValue>;
using Rows = std::vector<std::vector<std::string>>;

TEST(SpinImport, GuessesTheSeparatorFromTheFirstLine) {
  struct Case {
    std::string text;
    char delimiter;
  };
  // Later lines have no say, separators inside quotes do not count, and a line without any
  // separator falls back to a comma.
  for (const Case& c :
       {Case{"a,b,c\n1;2;3;4;5", ','}, Case{"a;b;c\n1,2", ';'}, Case{"a\tb\n", '\t'},
        Case{"17\n5\n", ','}, Case{"\"x;y;z\",a,b", ','}, Case{"", ','}}) {
    EXPECT_EQ(GuessDelimiter(c.text), c.delimiter) << c.text;
  }
}

TEST(SpinImport, PreviewShowsTheFirstRowsAndCountsThemAll) {
  const std::string text =
      "Time,Number,Colour\r\n12:01,17,black\r\n12:02,\"0\",green\r\n12:03,00\n";
  const CsvPreview preview = PreviewCsv(text, ',', 2);
  // The limit of 2 cuts the rows shown, while rowCount still covers all four, header included.
  EXPECT_EQ(preview.rows, (Rows{{"Time", "Number", "Colour"}, {"12:01", "17", "black"}}));
  EXPECT_EQ(preview.columns, 3u);
  EXPECT_EQ(preview.rowCount, 4u);
}

TEST(SpinImport, QuotedFieldsKeepSeparatorsQuotesAndLineEnds) {
  const std::string text = "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\"\nx";
  const CsvPreview preview = PreviewCsv(text, ',', 10);
  EXPECT_EQ(preview.rows, (Rows{{"a,b", "say \"hi\"", "two\\x0alines"}, {"x"}}));
}

TEST(SpinImport, AColumnGivesItsSpinsInFileOrder) {
  const std::string text =
      "\xEF\xBB\xBFTime;Number\n12:01; 17 \n12:02;\n12:03;00\n12:04\n12:05;\"5\"\n12:06;red\n";
  // Columns count from 0, so 1 is Number. The empty field at 12:02 and the missing one at 12:04
  // are passed over without being reported.
  const SpinList list = ColumnSpins(text, ';', 1, true);
  EXPECT_EQ(list.spins, (Spins{17, kDoubleZero, 5}));
  ASSERT_EQ(list.unread.size(), 1u);
  // Row and line both count the header, giving 7; the 2 is the field's number, not its character
  // position.
  EXPECT_EQ(list.unread[0], (UnreadToken{7, 7, 2, "red"}));
}

TEST(SpinImport, WithoutAHeaderTheFirstRowCounts) {
  EXPECT_EQ(ColumnSpins("3\n4\n", ',', 0, false).spins, (Spins{3, 4}));
  EXPECT_EQ(ColumnSpins("3\n4\n", ',', 0, true).spins, (Spins{4}));
  // A header that names no spin, read as a row, is reported rather than dropped in silence.
  EXPECT_EQ(ColumnSpins("Number\n4\n", ',', 0, false).unreadCount, 1u);
}

TEST(SpinImport, AHugeFieldCostsNoMemoryAndIsNotReadAsASpin) {
  const std::string text =
      "1\n" + std::string(1 << 20, ' ') + "5\n" + "7" + std::string(1 << 20, '0') + "\n2";
  const SpinList list = ColumnSpins(text, ',', 0, false);
  EXPECT_EQ(list.spins, (Spins{1, 5, 2}));
  EXPECT_EQ(list.unreadCount, 1u);
  const CsvPreview preview = PreviewCsv(text, ',', 10);
  for (const auto& row : preview.rows) {
    // An escaped byte such as \x0a takes four characters, hence the factor.
    for (const std::string& field : row) EXPECT_LE(field.size(), 4 * (kPreviewFieldKept + 1));
  }
}

}  // namespace
}  // namespace vornix
