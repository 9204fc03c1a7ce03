/*
 * Checks the exact bytes the report's formatting functions produce for JSON strings, CSV fields
 * and whole CSV records. The JSON cases are also parsed back, to show that escaping loses nothing,
 * while the CSV ones are compared in one direction only.
 */
#include <gtest/gtest.h>

#include "json_reader.hpp"
#include "report/report_format.hpp"

namespace vornix::test {
namespace {

struct EscapeCase {
  std::string text;
  std::string literal;
  // Prints the escaped form, so control characters and NULs stay readable in a failure message.
  friend void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.literal; }
};

class ReportJsonStrings : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ReportJsonStrings, AreEscapedAndReadBackUnchanged) {
  const std::string literal = JsonString(GetParam().text);
  // Reading back alone would accept any valid escaping; this pins the one form expected.
  EXPECT_EQ(literal, GetParam().literal);
  const JsonValue back = JsonReader::Parse(literal);
  EXPECT_EQ(back.Str(), GetParam().text);
}

// Texts with a NUL need an explicit length: without it "a\0b" would stop at "a". 0x7f is expected
// escaped as well, and "/" is not.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportJsonStrings,
    ::testing::Values(EscapeCase{"", "\"\""}, EscapeCase{" 1 2 00", "\" 1 2 00\""},
                      EscapeCase{"a\"b", "\"a\\\"b\""}, EscapeCase{"a\\b", "\"a\\\\b\""},
                      EscapeCase{"\r\n\t", "\"\\r\\n\\t\""},
                      EscapeCase{std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
                      EscapeCase{std::string("a\0b", 3), "\"a\\u0000b\""},
                      EscapeCase{"/", "\"/\""}));

struct CsvCase {
  std::string text;
  std::string field;
  friend void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
  }
};

class ReportCsvFields : public ::testing::TestWithParam<CsvCase> {};

TEST_P(ReportCsvFields, AreQuotedOnlyWhenNeeded) {
  EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

// A comma, a quote, an LF or a CR each brings on the quotes, and a quote inside is doubled. An
// empty field stays bare.
INSTANTIATE_TEST_SUITE_P(Report, ReportCsvFields,
                         ::testing::Values(CsvCase{"Ln2_0", "Ln2_0"}, CsvCase{"", ""},
                                           CsvCase{"a,b", "\"a,b\""},
                                           CsvCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                                           CsvCase{"two\nlines", "\"two\nlines\""},
                                           CsvCase{"cr\r", "\"cr\r\""}));

// A record: empty fields keep their place, UTF-8 passes through byte for byte, and only
// the fields that need it are quoted.
TEST(CsvRecord, JoinsItsFieldsAndEndsTheLine) {
  // Not empty at first, to show that records are added after what is there.
  std::string out = "before\n";
  AppendCsvRecord(out, {"", "Voisins du z\xc3\xa9ro", "a,b", "", "say \"hi\""});
  // A record without fields still ends its line, which gives the second "\n" at the end of the
  // expected text.
  AppendCsvRecord(out, {});
  EXPECT_EQ(out, "before\n,Voisins du z\xc3\xa9ro,\"a,b\",,\"say \"\"hi\"\"\"\n\n");
}

}  // namespace
}  // namespace vornix::test
