#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/report_stats.hpp"
#include "report_run.hpp"
#include "statistics/bet_catalogue.hpp"

namespace vornix::test {
namespace {

// Spins 5, 0 and 00, in that order, as the program saves them (newest first).
const std::string kFiveZeroDoubleZero = "00\r\n0\r\n5\r\n";

const JsonValue* JsonBet(const JsonValue& doc, const std::string& label) {
  for (const JsonValue& bet : doc["bets"].array) {
    if (bet["label"].Str() == label) return &bet;
  }
  return nullptr;
}

TEST(ReportStats, JsonGivesEachBetsFiguresAndNullWhereUndefined) {
  const RunResult r =
      RunCommand({"--stats", "--format", "json", "--wheel", "european"}, kFiveZeroDoubleZero);
  ASSERT_EQ(r.code, 0) << r.err;
  const JsonValue doc = JsonReader::Parse(r.out);

  // 5 won the first of three spins: Miss 2, Max. Miss 2 on a wheel of 37.
  const JsonValue& five = *JsonBet(doc, "Ln5");
  EXPECT_DOUBLE_EQ(five["p"].number, 1.0 / 37);
  EXPECT_DOUBLE_EQ(five["chance_of_miss"].number, 1296.0 / 1369);  // (36/37)^2
  // Two misses in a row somewhere in three spins: q^2 (1 + p) = 49248/50653.
  EXPECT_NEAR(five["chance_of_max_miss"].number, 49248.0 / 50653, 1e-15);
  EXPECT_DOUBLE_EQ(five["expected_count"].number, 3.0 / 37);

  // 00 is no pocket of this wheel.
  const JsonValue& doubleZero = *JsonBet(doc, "Ln37");
  EXPECT_EQ(doubleZero["p"].number, 0.0);
  EXPECT_EQ(doubleZero["chance_of_miss"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(doubleZero["chance_of_max_miss"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(doubleZero["expected_count"].number, 0.0);

  // The 00 spin is left out of the test; two spins are far too few for a p-value.
  const JsonValue& test = doc["chi_square"];
  EXPECT_EQ(test["spins"].Int(), 2);
  EXPECT_EQ(test["df"].Int(), 36);
  EXPECT_NEAR(test["statistic"].number, 35.0, 1e-12);  // 2 (1 - 2/37)^2/(2/37) + 35 (2/37)
  EXPECT_EQ(test["p_value"].kind, JsonValue::Kind::Null);
  // Below the rule of five expected per cell the verdict reads the Monte Carlo p-value: two
  // different numbers give the least statistic there is, so every replicate reaches it.
  EXPECT_EQ(test["monte_carlo_p_value"].number, 1.0);
  EXPECT_EQ(test["verdict"].Str(), "No sign of bias (p = 1 by Monte Carlo)");
}

TEST(ReportStats, JsonGivesThePValueOnceThereAreEnoughSpins) {
  // Every pocket of the American wheel five times: 190 spins, exactly as expected.
  std::string file;
  for (int round = 0; round < 5; ++round) {
    for (int v = 0; v < 38; ++v) file += SpinText(v) + "\n";
  }
  const RunResult r = RunCommand({"--stats", "--format", "json"}, file);
  ASSERT_EQ(r.code, 0) << r.err;
  const JsonValue doc = JsonReader::Parse(r.out);
  const JsonValue& test = doc["chi_square"];
  EXPECT_EQ(test["spins"].Int(), 190);
  EXPECT_EQ(test["df"].Int(), 37);
  EXPECT_EQ(test["statistic"].number, 0.0);
  EXPECT_EQ(test["p_value"].number, 1.0);
  EXPECT_EQ(test["verdict"].Str(), "No sign of bias (p = 1)");
}

// The lines of a CSV up to its first empty line: the bets' block.
std::vector<std::string> FirstBlock(const std::string& csv) {
  std::vector<std::string> lines = Lines(csv);
  const auto empty = std::find(lines.begin(), lines.end(), "");
  lines.erase(empty, lines.end());
  return lines;
}

TEST(ReportStats, CsvGainsFourColumnsWithEmptyFieldsWhereUndefined) {
  const RunResult plain =
      RunCommand({"--format", "csv", "--wheel", "european"}, kFiveZeroDoubleZero);
  const RunResult stats =
      RunCommand({"--format=csv", "--stats", "--wheel", "european"}, kFiveZeroDoubleZero);
  ASSERT_EQ(stats.code, 0) << stats.err;
  const auto plainLines = Lines(plain.out);
  const auto lines = FirstBlock(stats.out);
  ASSERT_EQ(lines.size(), plainLines.size());
  EXPECT_EQ(lines[0], plainLines[0] + ",p,chance_of_miss,chance_of_max_miss,expected_count");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, plainLines[i].size() + 1), plainLines[i] + ",") << lines[i];
    EXPECT_EQ(Split(lines[i], ',').size(), 10u) << lines[i];
  }
  EXPECT_EQ(lines[1 + static_cast<std::size_t>(*CatalogueIndexOfLabel("Ln37"))],
            "Ln37,Numbers,37,0,2,1,0,,,0");
}

TEST(ReportStats, TextGainsTheColumnsAndTheBiasTest) {
  const RunResult plain = RunCommand({"--wheel", "european"}, kFiveZeroDoubleZero);
  const RunResult stats = RunCommand({"--wheel", "european", "--stats"}, kFiveZeroDoubleZero);
  ASSERT_EQ(stats.code, 0) << stats.err;
  // Every line of the plain table starts its line in the table with figures.
  const auto plainLines = Lines(plain.out);
  const auto lines = Lines(stats.out);
  ASSERT_GT(lines.size(), plainLines.size());
  for (std::size_t i = 0; i < plainLines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, plainLines[i].size()), plainLines[i]);
  }
  const std::size_t ln37 = 5 + static_cast<std::size_t>(*CatalogueIndexOfLabel("Ln37"));
  EXPECT_EQ(Words(lines[ln37]), (std::vector<std::string>{"Ln37", "Numbers", "37", "0", "2", "1",
                                                          "0.000000", "-", "-", "0"}));
  const std::size_t ln5 = 5 + static_cast<std::size_t>(*CatalogueIndexOfLabel("Ln5"));
  EXPECT_EQ(Words(lines[ln5]), (std::vector<std::string>{"Ln5", "Numbers", "5", "2", "2", "1",
                                                         "0.027027", "94.7%", "97.2%", "0.1"}));
  const auto bias = std::find(lines.begin(), lines.end(), "Bias test over the numbers");
  ASSERT_NE(bias, lines.end());
  const std::vector<std::string> block(bias, bias + 6);
  EXPECT_EQ(block,
            (std::vector<std::string>{"Bias test over the numbers", "Chi-square:   35",
                                      "df:           36", "p-value:      -", "Spins:        2",
                                      "Verdict:      No sign of bias (p = 1 by Monte Carlo)"}));
}

TEST(ReportStats, LeaveThePlainReportAsItWas) {
  for (const std::string format : {"text", "csv", "json"}) {
    const RunResult r = RunCommand({"--format", format}, kFiveZeroDoubleZero);
    EXPECT_EQ(r.out.find("chance_of"), std::string::npos) << format;
    EXPECT_EQ(r.out.find("Bias test"), std::string::npos) << format;
    EXPECT_EQ(r.out.find("chi_square"), std::string::npos) << format;
  }
  const JsonValue doc =
      JsonReader::Parse(RunCommand({"--format", "json"}, kFiveZeroDoubleZero).out);
  EXPECT_EQ(doc["bets"][0].object.size(), 6u);
}

TEST(ReportStats, NumbersReadBackAsTheSameDouble) {
  for (const double value : {0.1, 1.0 / 37, 1296.0 / 1369, 0.0, 1.0, 1e-300}) {
    EXPECT_EQ(std::stod(NumberText(value)), value) << NumberText(value);
  }
  EXPECT_EQ(NumberText(0.0), "0");
  EXPECT_EQ(NumberText(1.0), "1");
}

}  // namespace
}  // namespace vornix::test
