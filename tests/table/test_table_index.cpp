// The index of the tables as bytes: what is written reads back the same, and anything
// that is not exactly what the writer writes is refused with its line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/table_index.hpp"

namespace vornix {
namespace {

// An index that uses the awkward parts of the format: tables out of number order, a front table
// other than 0, a table without a wheel, empty texts, and texts with spaces, control characters,
// backslashes and UTF-8. The next number, 9, is above all those in use.
TableIndex Sample() {
  TableIndex index;
  index.nextId = 9;
  index.frontId = 4;
  index.open = {
      {4, "Left wheel", WheelKind::CustomE, "a\\b c", "0 1\t2\n3"},
      {0, "Main", std::nullopt, "", ""},
      {2, "", WheelKind::European, "", ""},
  };
  // The name is split after \xA4 because the d that follows is a hex digit and would be read as
  // part of the escape.
  index.closed = {
      {8,
       "R\xC3\xA4"
       "d \\ back",
       WheelKind::CustomA, "\x7F", "\\s"},
      {1, "Old", WheelKind::American, "", ""},
  };
  return index;
}

TEST(TableIndexFile, ReadsBackWhatItWrites) {
  const TableIndex index = Sample();
  const std::string bytes = FormatTableIndex(index);
  // Fields are separated by single spaces, so a space inside a text is written \s, an empty text
  // \e and a missing wheel a dash. Control bytes become \x and two capital hex digits, and a
  // backslash is doubled, which keeps the custom text \s of table 8 from reading back as a space.
  // UTF-8 bytes stay as they are.
  EXPECT_EQ(bytes,
            "Vornix tables 1\n"
            "next 9\n"
            "front 4\n"
            "open 4 custom-e a\\\\b\\sc 0\\s1\\x092\\x0A3 Left\\swheel\n"
            "open 0 - \\e \\e Main\n"
            "open 2 european \\e \\e \\e\n"
            "closed 8 custom-a \\x7F \\\\s R\xC3\xA4"
            "d\\s\\\\\\sback\n"
            "closed 1 american \\e \\e Old\n");
  auto read = ParseTableIndex(bytes);
  ASSERT_TRUE(read.ok()) << read.error().what;
  EXPECT_EQ(*read, index);
}

TEST(TableIndexFile, CutsALongCustomWheelAtTheEndOfACharacter) {
  TableIndex index;
  index.open = {{0, "M", std::nullopt, "", ""},
                {1, "A", WheelKind::CustomA,
                 std::string(TableIndex::kMaxCustomBytes - 1, 'x') + "\xC3\xA9" + "tail",
                 std::string(5000, '1')}};
  index.nextId = 2;
  auto read = ParseTableIndex(FormatTableIndex(index));
  ASSERT_TRUE(read.ok()) << read.error().what;
  // The two-byte character would begin on the last allowed byte and end beyond it, so it is
  // dropped whole and the text ends one byte short of the bound. The plain digits below fill the
  // bound exactly. The writer has to do this cutting, since the reader refuses a text that is too
  // long.
  EXPECT_EQ(read->open[1].customA, std::string(TableIndex::kMaxCustomBytes - 1, 'x'));
  EXPECT_EQ(read->open[1].customE, std::string(TableIndex::kMaxCustomBytes, '1'));
}

TEST(TableIndexFile, RefusesWhatTheWriterWouldNotWrite) {
  const std::string head = "Vornix tables 1\nnext 3\nfront 0\n";
  const std::string first = "open 0 - \\e \\e M\n";
  // Many cases would be readable but are not what the writer produces: 01 for 1, two spaces, \x41
  // for a plain A, \x0a in small letters. Refusing them leaves one spelling for each index.
  struct Case {
    std::string bytes;
    // Counted from 1; 0 marks a fault of the whole text, such as being empty, too large or cut
    // short.
    std::size_t line;
    std::string what;
  } cases[] = {
      {"", 0, "it is empty"},
      {std::string(TableIndex::kMaxBytes + 1, '\n'), 0, "it is too large"},
      {head + "open 0 - \\e \\e M", 0, "its last line is cut short"},
      {"Vornix tables 01\n", 1, "it is not a list of tables of Vornix"},
      {"vornix tables 1\n", 1, "it is not a list of tables of Vornix"},
      {"Vornix tables 7\n", 1, "it was written by a newer version of Vornix"},
      {"Vornix tables 1\nnext 0\nfront 0\n" + first, 2, "the next table's number is missing"},
      {"Vornix tables 1\nnext 3\n", 3, "the table in front is missing"},
      {"Vornix tables 1\nnext 3\nfront  0\n" + first, 3, "the table in front is missing"},
      {head + first + "\n", 5, "it is not a table"},
      {head + first + "open 1 american \\e \\e A B\n", 5, "it is not a table"},
      {head + first + "shut 1 american \\e \\e A\n", 5, "it is not a table"},
      {head + "closed 1 american \\e \\e A\n" + first, 5, "an open table follows a closed one"},
      {head + first + "open 01 american \\e \\e A\n", 5, "the table's number is not a number"},
      {head + first + "open 0 - \\e \\e M\n", 5, "the table's number is listed twice"},
      {head + first + "open 3 american \\e \\e A\n", 5,
       "the table's number is not below the next one"},
      {head + first + "open 1 French \\e \\e A\n", 5, "the wheel is unknown"},
      {head + first + "open 1 - \\e \\e A\n", 5, "the table has no wheel"},
      {head + "open 0 american \\e \\e M\n", 4, "the first table has a wheel of its own"},
      {head + "open 0 - x \\e M\n", 4, "the first table has a wheel of its own"},
      {head + first + "open 1 american \\x41 \\e A\n", 5, "a text is badly written"},
      {head + first + "open 1 american \\x0a \\e A\n", 5, "a text is badly written"},
      {head + first + "open 1 american \\q \\e A\n", 5, "a text is badly written"},
      {head + first + "open 1 american a\\ \\e A\n", 5, "a text is badly written"},
      {head + first + "open 1 american a\tb \\e A\n", 5, "a text is badly written"},
      {head + first + "open 1 american \\e \\e \\e\\e\n", 5, "a text is badly written"},
      {head + first + "open 1 american \\e \\e \\sA\n", 5, "the name is not one line of text"},
      {head + first + "open 1 american \\e \\e A\\x0Ab\n", 5, "the name is not one line of text"},
      {head + first + "open 1 american \\e \\e \xFF\n", 5, "the name is not one line of text"},
      {head + first + "open 1 american " + std::string(TableIndex::kMaxCustomBytes + 1, '1') +
           " \\e A\n",
       5, "a custom wheel is too long"},
      {head + first + "closed 0 - \\e \\e M\n", 5, "the table's number is listed twice"},
      {"Vornix tables 1\nnext 3\nfront 0\nclosed 1 american \\e \\e A\n", 0,
       "the first table is missing"},
      {"Vornix tables 1\nnext 3\nfront 2\n" + first, 3, "the table in front is not open"},
  };
  for (const Case& c : cases) {
    auto read = ParseTableIndex(c.bytes);
    // Must stop the test, as the lines below read the error, which only a failed read has.
    ASSERT_FALSE(read.ok()) << c.bytes.substr(0, 200);
    EXPECT_EQ(read.error().line, c.line) << c.bytes.substr(0, 200);
    EXPECT_EQ(read.error().what, c.what) << c.bytes.substr(0, 200);
  }
}

TEST(TableIndexFile, TheLargestIndexStaysWithinItsBoundAndReadsBack) {
  // Every text at its bound and written at its longest: names of 100 backslashes, custom
  // wheels of control bytes (four bytes each as written).
  TableIndex index;
  // Each backslash is written as two, so the name takes twice its length.
  const std::string name(kMaxTableName, '\\');
  const std::string custom(TableIndex::kMaxCustomBytes, '\x01');
  // Table 0 has to be there and have no wheel of its own, or the reader would refuse the index for
  // that instead.
  index.open.push_back({0, name, std::nullopt, "", ""});
  // Runs on through both lists, as a number may appear only once among open and closed tables
  // together.
  std::uint32_t id = 1;
  while (index.open.size() < TableIndex::kMaxOpen) {
    index.open.push_back({id++, name, WheelKind::CustomA, custom, custom});
  }
  while (index.closed.size() < TableIndex::kMaxClosed) {
    index.closed.push_back({id++, name, WheelKind::CustomE, custom, custom});
  }
  // The largest value has ten digits, the longest this line can be, and it is above all the
  // numbers given out.
  index.nextId = UINT32_MAX;
  const std::string bytes = FormatTableIndex(index);
  // The reader refuses anything larger than this bound, so an index beyond it could be written but
  // not read back.
  EXPECT_LE(bytes.size(), TableIndex::kMaxBytes);
  auto read = ParseTableIndex(bytes);
  ASSERT_TRUE(read.ok()) << read.error().what;
  EXPECT_EQ(*read, index);
}

TEST(TableIndexFile, RefusesMoreTablesThanItsBounds) {
  TableIndex index;
  index.open.push_back({0, "M", std::nullopt, "", ""});
  std::uint32_t id = 1;
  while (index.open.size() < TableIndex::kMaxOpen)
    index.open.push_back({id++, "", WheelKind::American, "", ""});
  while (index.closed.size() < TableIndex::kMaxClosed)
    index.closed.push_back({id++, "", WheelKind::American, "", ""});
  // Leaves room above id, the number of the extra table added below, so that table can be refused
  // only for being one too many.
  index.nextId = id + 2;
  // Lists filled exactly to their bounds are still accepted, which shows that the one added table
  // causes each refusal below.
  ASSERT_TRUE(ParseTableIndex(FormatTableIndex(index)).ok());

  TableIndex open = index;
  open.open.push_back({id, "", WheelKind::American, "", ""});
  auto read = ParseTableIndex(FormatTableIndex(open));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().what, "too many tables");

  // Starts again from the full index, not from the copy with the extra open table, so only the
  // closed list is over its bound.
  TableIndex closed = index;
  closed.closed.push_back({id, "", WheelKind::American, "", ""});
  read = ParseTableIndex(FormatTableIndex(closed));
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error().what, "too many closed tables");
}

}  // namespace
}  // namespace vornix
