/*
 * Runs the report command in-process on generated spin files and checks the figures that --stats
 * adds to it. JSON output is read back and held against the band, interval and correction
 * functions called directly, or against fixed numbers; CSV and text are searched for their headers
 * and lines. SpinFile gives the same bytes each time and the Monte Carlo seed is fixed, so exact
 * values can be expected. Later tests pass several files at once, where q-values join the figures,
 * and files longer than the table can hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/exact_bands.hpp"
#include "analysis/multiple_tests.hpp"
#include "report_run.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix::test {
namespace {

// A file of `spins` lines, newest first, from a fixed uneven sequence; `hot` spins of 17
// every fourth line make a biased wheel.
std::string SpinFile(int spins, bool hot = false) {
  std::string file;
  for (int i = 0; i < spins; ++i) {
    // Widened because n * n * 7 reaches about 1.1e10 at 40000 spins, too much for a 32-bit int.
    const long long n = i;
    const long long v = hot && i % 4 == 0 ? 17 : (n * n * 7 + 3 * n + n / 5) % 37;
    file += std::to_string(v) + "\r\n";
  }
  return file;
}

// For figures such as z, which the report writes as null when they are not defined.
bool IsNumberOrNull(const JsonValue& v) {
  return v.kind == JsonValue::Kind::Number || v.kind == JsonValue::Kind::Null;
}

TEST(ReportAudit, JsonCarriesEveryFigureUnderItsName) {
  const RunResult r =
      RunCommand({"--stats", "--format", "json", "--wheel", "european"}, SpinFile(400));
  // Stops here on failure, as output that is not JSON would only make the parser throw and hide
  // the error text.
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const JsonValue doc = JsonReader::Parse(r.out);

  const JsonValue& pockets = doc["pockets"];
  ASSERT_EQ(pockets.array.size(), 37u);
  for (const JsonValue& p : pockets.array) {
    for (const char* key :
         {"number", "count", "expected", "band_low", "band_high", "ci_low", "ci_high", "p_edge"}) {
      EXPECT_EQ(p[key].kind, JsonValue::Kind::Number) << key;
    }
    // The same band for each pocket: on this wheel a number fills one of 37 pockets, about 10.8
    // hits in 400 spins.
    const CountBand band = BinomialBand(400, 1.0 / 37);
    EXPECT_EQ(p["band_low"].Int(), band.low);
    EXPECT_EQ(p["band_high"].Int(), band.high);
    const ChanceInterval ci = ClopperPearson(p["count"].Int(), 400);
    // Compared without a tolerance, so the report has to print enough digits for a double to read
    // back as the same value.
    EXPECT_EQ(p["ci_low"].number, ci.low);
    EXPECT_EQ(p["ci_high"].number, ci.high);
  }

  const JsonValue& chi = doc["chi_square"];
  EXPECT_EQ(chi["p_value"].kind, JsonValue::Kind::Number);
  EXPECT_EQ(chi["holm_p_value"].kind, JsonValue::Kind::Number);
  EXPECT_EQ(chi["monte_carlo_p_value"].kind, JsonValue::Kind::Null);  // 400 spins: the tail

  // Holm over the four: the numbers and the three sector cuts.
  std::vector<std::optional<double>> p = {chi["p_value"].number};
  // The adjustment depends on how many tests are in the family, so the count is asserted before
  // the p-values are gathered.
  ASSERT_EQ(doc["sector_tests"].array.size(), 3u);
  for (std::size_t s = 0; s < 3; ++s) {
    const JsonValue& t = doc["sector_tests"][s];
    // s runs over cuts into 2, 3 and 4 sectors, with one degree of freedom less than sectors.
    EXPECT_EQ(t["sectors"].Int(), static_cast<long long>(s + 2));
    EXPECT_EQ(t["df"].Int(), static_cast<long long>(s + 1));
    for (const char* key : {"statistic", "p_value", "holm_p_value"}) {
      EXPECT_EQ(t[key].kind, JsonValue::Kind::Number) << key;
    }
    p.push_back(t["p_value"].number);
  }
  // The results come back in the order of the input: the test of the numbers at 0, the sector cuts
  // at 1 to 3, hence s + 1 below.
  const auto holm = HolmAdjusted(p);
  EXPECT_EQ(chi["holm_p_value"].number, *holm[0]);
  for (std::size_t s = 0; s < 3; ++s) {
    EXPECT_EQ(doc["sector_tests"][s]["holm_p_value"].number, *holm[s + 1]);
  }

  const JsonValue& arc = doc["arc_scan"];
  EXPECT_GE(arc["numbers"].array.size(), 2u);
  EXPECT_EQ(arc["length"].Int(), static_cast<long long>(arc["numbers"].array.size()));
  for (const char* key : {"count", "expected", "z", "p_value"}) {
    EXPECT_EQ(arc[key].kind, JsonValue::Kind::Number) << key;
  }
  // No --seed was given, so these are the defaults. The text output is expected to name the same
  // two numbers.
  EXPECT_EQ(arc["replicates"].Int(), 10000);
  EXPECT_EQ(arc["seed"].Int(), 20260101);

  const JsonValue& sig = doc["dealer_signature"];
  ASSERT_EQ(sig["counts"].array.size(), 37u);
  long long pairs = 0;
  for (const JsonValue& c : sig["counts"].array) pairs += c.Int();
  // Each spin but the first is paired with the one before it, so 400 spins give 399 distances over
  // 37 possible values, and 36 degrees of freedom.
  EXPECT_EQ(pairs, 399);
  EXPECT_EQ(sig["df"].Int(), 36);
  // The sequence as the file lists it reversed: the distances are the other way round,
  // so the most frequent is 37 - 17 = 20 (the analysis tests read it oldest first).
  EXPECT_EQ(sig["mode"].Int(), 20);
  // A fixed decimal figure, so a small tolerance stands in for the exact comparison used where
  // both sides come from the same function.
  EXPECT_NEAR(sig["statistic"].number, 94.42606516290726, 1e-9);

  for (const char* kind : {"red_black", "high_low"}) {
    const JsonValue& runs = doc["runs"][kind];
    EXPECT_EQ(runs["runs"].kind, JsonValue::Kind::Number);
    for (const char* key : {"expected", "z", "p_value"}) EXPECT_TRUE(IsNumberOrNull(runs[key]));
  }
  ASSERT_EQ(doc["power"].array.size(), 4u);
  EXPECT_EQ(doc["power"][0]["edge"].number, 1);
  // This belongs to the 37 pockets of the European wheel. The CSV and text test below runs on the
  // default wheel of 38 and expects 988.
  EXPECT_EQ(doc["power"][0]["spins_needed"].Int(), 951);

  ASSERT_EQ(doc["cusum"].array.size(), 37u);
  EXPECT_EQ(doc["cusum_threshold"].number, 7.8);
  for (const JsonValue& c : doc["cusum"].array) {
    EXPECT_EQ(c["alarm"].kind, JsonValue::Kind::Bool);
    // The running statistic can fall again after its peak, so it may lie below the maximum but not
    // above it.
    EXPECT_GE(c["max_statistic"].number, c["statistic"].number);
  }
}

TEST(ReportAudit, NullWhereAFigureIsUndefined) {
  // A custom wheel of 37 zeros: one number, so no test, no arc, no distance to test and no
  // power; and an empty record on the American wheel.
  const RunResult zeros = RunCommand(
      {"--stats", "--format", "json", "--wheel", "custom-e", "--wheel-string", ""}, "0\n0\n5\n");
  // Undefined figures are no error: the command still succeeds and writes null in their place.
  ASSERT_EQ(zeros.code, 0) << zeros.err;
  const JsonValue doc = JsonReader::Parse(zeros.out);
  EXPECT_EQ(doc["pockets"].array.size(), 1u);
  EXPECT_EQ(doc["arc_scan"]["z"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(doc["arc_scan"]["length"].kind, JsonValue::Kind::Null);
  EXPECT_TRUE(doc["arc_scan"]["numbers"].array.empty());
  EXPECT_EQ(doc["dealer_signature"]["statistic"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(doc["dealer_signature"]["mode"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(doc["power"][0]["spins_needed"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(doc["chi_square"]["holm_p_value"].kind, JsonValue::Kind::Null);

  // Empty input is a valid record of no spins. The wheel is the default here, hence 38 pockets.
  const RunResult empty = RunCommand({"--stats", "--format", "json"}, "");
  ASSERT_EQ(empty.code, 0) << empty.err;
  const JsonValue none = JsonReader::Parse(empty.out);
  EXPECT_EQ(none["pockets"].array.size(), 38u);
  EXPECT_EQ(none["chi_square"]["monte_carlo_p_value"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(none["runs"]["red_black"]["z"].kind, JsonValue::Kind::Null);
  EXPECT_EQ(none["cusum"][0]["alarm"].boolean, false);
}

TEST(ReportAudit, TheSeedIsShownAndSettable) {
  const std::string file = SpinFile(400);
  const RunResult a = RunCommand({"--stats", "--format", "json", "--seed", "7"}, file);
  const RunResult b = RunCommand({"--stats", "--format", "json", "--seed=7"}, file);
  const RunResult other = RunCommand({"--stats", "--format", "json"}, file);
  ASSERT_EQ(a.code, 0) << a.err;
  // Both spellings of the option must give the same bytes, which also shows that a run with a
  // given seed can be repeated.
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(JsonReader::Parse(a.out)["arc_scan"]["seed"].Int(), 7);
  // The third run has the default seed, so its simulated p-value comes from other draws. All seeds
  // are fixed, so this inequality cannot fail now and then by chance.
  EXPECT_NE(JsonReader::Parse(a.out)["arc_scan"]["p_value"].number,
            JsonReader::Parse(other.out)["arc_scan"]["p_value"].number);
}

TEST(ReportAudit, CsvAndTextCarryTheBlocks) {
  const RunResult csv = RunCommand({"--stats", "--format", "csv"}, SpinFile(400));
  ASSERT_EQ(csv.code, 0) << csv.err;
  // The line breaks around each header make the search match whole lines. Some entries run on into
  // the first row, to show that data follows the header.
  for (const char* header :
       {"\nnumber,count,expected,band_low,band_high,ci_low,ci_high,p_edge\n",
        "\ntest,statistic,df,p_value,monte_carlo_p_value,holm_p_value\nnumbers,",
        "\narc_numbers,length,count,expected,z,p_value,replicates,seed\n", "\ndistance,count\n",
        "\nsignature_statistic,df,p_value,mode\n",
        "\nruns_test,runs,expected,z,p_value\nred_black,", "\nedge,spins_needed\n1,988\n",
        "\nnumber,cusum_statistic,max_statistic,alarm,cusum_threshold\n"}) {
    EXPECT_NE(csv.out.find(header), std::string::npos) << header;
  }
  // The text lines are matched by their beginnings, since the figures after most of them are
  // checked through the JSON.
  const RunResult text = RunCommand({"--stats"}, SpinFile(400));
  for (const char* line :
       {"\nHolm p-value: ", "\nPower:        The test would need 988 spins to see a pocket at 2/38",
        "\nMonte Carlo:  seed 20260101, 10000 replicates\n", "\nArc scan:     ",
        "\nSignature:    chi-square ", "\nRuns, red/black: ", "\nCUSUM:        "}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line;
  }
}

TEST(ReportAudit, APocketThatKeepsComingIsInAlarm) {
  const RunResult r = RunCommand({"--stats", "--format", "json"}, SpinFile(400, true));
  ASSERT_EQ(r.code, 0) << r.err;
  const JsonValue doc = JsonReader::Parse(r.out);
  for (const JsonValue& c : doc["cusum"].array) {
    // Checks both directions at once: 17 must be in alarm and no other number may be. 17 fills at
    // least a quarter of the spins, where about 10.5 of 400 would be expected.
    EXPECT_EQ(c["alarm"].kind == JsonValue::Kind::Bool && c["alarm"].boolean,
              c["number"].Int() == 17)
        << c["number"].Int();
  }
  const RunResult text = RunCommand({"--stats"}, SpinFile(400, true));
  // The line break right after 17 shows that no second number is listed.
  EXPECT_NE(text.out.find("in alarm: 17\n"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// Several files

class ReportManyFiles : public testing_files::TempDirTest {
 protected:
  // Returns the full path, because the command takes it as an argument and prints it back as the
  // name of the file.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = Path(name).string();
    testing_files::WriteBytes(path, bytes);
    return path;
  }
};

TEST_F(ReportManyFiles, JsonIsAnArrayInTheOrderGivenWithQValuesAcrossTheFiles) {
  std::vector<std::string> paths;
  for (int i = 0; i < 6; ++i) {
    // The lengths run from 300 to 550 in steps of 50, so total_spins shows a swapped order. The
    // file at index 3 is the biased one.
    paths.push_back(Write("w" + std::to_string(i) + ".vns", SpinFile(300 + 50 * i, i == 3)));
  }
  std::vector<std::string> args = {"--stats", "--format", "json"};
  args.insert(args.end(), paths.begin(), paths.end());
  const RunResult r = RunCommand(args);
  ASSERT_EQ(r.code, 0) << r.err;
  const JsonValue doc = JsonReader::Parse(r.out);
  ASSERT_EQ(doc.array.size(), paths.size());
  // One list for each kind of test: the q-values correct across the files within a kind, not over
  // all the p-values together.
  std::vector<std::optional<double>> bias, arcs, signature;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const JsonValue& file = doc[i];
    EXPECT_EQ(file["file"].Str(), paths[i]);
    EXPECT_EQ(file["total_spins"].Int(), static_cast<long long>(300 + 50 * i));
    bias.push_back(file["chi_square"]["p_value"].number);
    arcs.push_back(file["arc_scan"]["p_value"].number);
    signature.push_back(file["dealer_signature"]["p_value"].number);

    // Each file's figures are those it has alone.
    const RunResult alone = RunCommand({"--stats", "--format", "json", paths[i]});
    const JsonValue single = JsonReader::Parse(alone.out);
    // The arc scan's p-value is simulated, so this holds only if each file starts from the seed
    // afresh. A generator carried on from one file to the next would make the result depend on the
    // files before it.
    EXPECT_EQ(single["arc_scan"]["p_value"].number, file["arc_scan"]["p_value"].number);
    EXPECT_EQ(single["chi_square"]["statistic"].number, file["chi_square"]["statistic"].number);
    EXPECT_THROW(single["file"], std::runtime_error);  // one file: the object as before
  }
  // Takes the p-values in file order and gives the q-values back in that order, so index i is the
  // same file on both sides.
  const auto qBias = BenjaminiHochbergQ(bias);
  const auto qArcs = BenjaminiHochbergQ(arcs);
  const auto qSignature = BenjaminiHochbergQ(signature);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(doc[i]["chi_square"]["q_value"].number, *qBias[i]);
    EXPECT_EQ(doc[i]["arc_scan"]["q_value"].number, *qArcs[i]);
    EXPECT_EQ(doc[i]["dealer_signature"]["q_value"].number, *qSignature[i]);
  }
  // The biased wheel stands out after the correction too.
  EXPECT_LT(doc[3]["chi_square"]["q_value"].number, 0.001);
}

TEST_F(ReportManyFiles, CsvAndTextNameEachFile) {
  const std::string a = Write("a.vns", SpinFile(200));
  const std::string b = Write("b.vns", SpinFile(250));
  const RunResult csv = RunCommand({"--format", "csv", a, b});
  ASSERT_EQ(csv.code, 0) << csv.err;
  // rfind from position 0 can match only at the very start, so this is a starts-with test. Nothing
  // may stand before the first file's name.
  EXPECT_EQ(csv.out.rfind("file," + a + "\nlabel,", 0), 0u);
  // The second file's block is set off from the first by one empty line.
  EXPECT_NE(csv.out.find("\n\nfile," + b + "\nlabel,"), std::string::npos);
  const RunResult text = RunCommand({"--stats", a, b});
  EXPECT_EQ(text.out.rfind("File:         " + a + "\nTotal spins:  200\n", 0), 0u);
  EXPECT_NE(text.out.find("\nFile:         " + b + "\nTotal spins:  250\n"), std::string::npos);
  // With several files the text output shows q-values as well.
  EXPECT_NE(text.out.find("q-value:      "), std::string::npos);
}

TEST_F(ReportManyFiles, ABadFileIsNamedAndTheOthersAreStillReported) {
  const std::string good = Write("good.vns", SpinFile(100));
  const std::string bad = Write("bad.vns", "5\r\nq\r\n");
  const std::string missing = Path("missing.vns").string();
  const RunResult r = RunCommand({"--format", "json", good, bad, missing});
  // One unreadable file is enough for exit code 1, though the good file's report is still written.
  EXPECT_EQ(r.code, 1);
  // The messages follow the order of the arguments, each on a line of its own, and lines in the
  // file are counted from 1.
  EXPECT_EQ(r.err, bad + ": line 2 is not a spin: 'q'\nCannot open file " + missing + "\n");
  const JsonValue doc = JsonReader::Parse(r.out);
  // Three files were given, so the output stays an array even with a single entry left in it.
  ASSERT_EQ(doc.array.size(), 1u);
  EXPECT_EQ(doc[0]["file"].Str(), good);
}

// ---------------------------------------------------------------------------------------
// The spin limit

TEST(ReportLimit, ALongerFileIsCutWithANoticeAndAllSpinsCountsEveryOne) {
  // 40000 spins are 7233 more than the 32767 the table takes. The file lists the newest spin
  // first, so the spins left out are those at its top.
  const std::string file = SpinFile(40000);
  const RunResult cut = RunCommand({"--stats", "--format", "json"}, file);
  ASSERT_EQ(cut.code, 0) << cut.err;
  EXPECT_EQ(cut.err,
            "-: 7233 newest spins past the limit of 32767 were left out\n"
            "-: --all-spins counts them in the bias figures\n");
  const JsonValue cutDoc = JsonReader::Parse(cut.out);
  // Without --all-spins the table and the bias figures stop at the same spin.
  EXPECT_EQ(cutDoc["total_spins"].Int(), 32767);
  EXPECT_EQ(cutDoc["chi_square"]["spins"].Int(), 32767);

  const RunResult all = RunCommand({"--stats", "--format", "json", "--all-spins"}, file);
  ASSERT_EQ(all.code, 0) << all.err;
  EXPECT_EQ(all.err,
            "-: 7233 newest spins past the limit of 32767 were left out of the table; the bias "
            "figures count them\n");
  const JsonValue doc = JsonReader::Parse(all.out);
  EXPECT_EQ(doc["total_spins"].Int(), 32767);  // the table stops at the limit
  // With the option the bias figures go past the table: the pocket counts add up to 40000 and the
  // distances to 39999, one less than the spins.
  EXPECT_EQ(doc["chi_square"]["spins"].Int(), 40000);
  long long counted = 0;
  for (const JsonValue& p : doc["pockets"].array) counted += p["count"].Int();
  EXPECT_EQ(counted, 40000);
  long long pairs = 0;
  for (const JsonValue& c : doc["dealer_signature"]["counts"].array) pairs += c.Int();
  EXPECT_EQ(pairs, 39999);

  const RunResult plain = RunCommand({"--format", "json"}, file);
  // Without --stats there are no bias figures, so the hint about --all-spins is left out.
  EXPECT_EQ(plain.err, "-: 7233 newest spins past the limit of 32767 were left out\n");
  // Up to the limit nothing is said.
  EXPECT_EQ(RunCommand({"--format", "json"}, SpinFile(32767)).err, "");
}

TEST(ReportCounts, OneOfAKindIsWrittenInTheSingular) {
  // One spin over the limit, the smallest file that is cut.
  EXPECT_EQ(RunCommand({"--format", "json"}, SpinFile(32768)).err,
            "-: 1 newest spin past the limit of 32767 was left out\n");
  // One spin: the strongest arc holds it once, and red/black and high/low run once.
  const RunResult one = RunCommand({"--stats", "--format", "text"}, "17\r\n");
  ASSERT_EQ(one.code, 0) << one.err;
  EXPECT_NE(one.out.find(" pockets): 1 spin, "), std::string::npos) << one.out;
  EXPECT_NE(one.out.find("Runs, red/black: 1 run"), std::string::npos) << one.out;
  // Searches the whole output, so a plural after a 1 fails wherever it appears and not just in the
  // two lines checked above.
  EXPECT_EQ(one.out.find("1 spins"), std::string::npos) << one.out;
  EXPECT_EQ(one.out.find("1 runs"), std::string::npos) << one.out;
}

}  // namespace
}  // namespace vornix::test
