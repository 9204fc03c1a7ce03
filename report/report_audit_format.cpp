// The auditor's figures of --stats in JSON, CSV and text.
#include <cstdio>

#include "analysis/figure_text.hpp"
#include "report/report_stats.hpp"
#include "wheel/spin_value.hpp"

namespace vornix {
namespace {

// A missing figure becomes a bare null, so its key stays in the object.
std::string Json(const std::optional<double>& value) {
  return value ? NumberText(*value) : "null";
}

// A missing figure becomes an empty field, so the columns after it do not shift.
std::string Csv(const std::optional<double>& value) {
  return value ? NumberText(*value) : "";
}

std::string Bool(bool value) {
  return value ? "true" : "false";
}

// The separator goes only between numbers, and an empty list gives an empty string.
std::string NumbersText(const std::vector<int>& numbers, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += separator;
    text += SpinText(numbers[i]);
  }
  return text;
}

// Empty when no Monte Carlo run was made for the test, which the writers then show as null or as
// an empty field.
std::optional<double> MonteCarloP(const AuditedTest& test) {
  if (!test.monteCarlo) return std::nullopt;
  return test.monteCarlo->pValue;
}

// The expected count is a plain double and cannot say that it is missing, so the presence of z
// decides for it. A z of 0 is still present.
std::optional<double> ArcValue(const ArcScanResult& arcs, double value) {
  if (!arcs.z) return std::nullopt;
  return value;
}

std::string JsonRuns(const RunsTest& runs) {
  return "{\"runs\": " + std::to_string(runs.runs) + ", \"expected\": " + Json(runs.expected) +
         ", \"z\": " + Json(runs.z) + ", \"p_value\": " + Json(runs.pValue) + "}";
}

// The member pointer picks which q-value to write. Without q-values the key is left out
// altogether, while a q-value that is itself missing gives null. The leading comma means the
// object must already hold a member.
std::string JsonQ(const std::optional<FileQValues>& q, std::optional<double> FileQValues::*field) {
  if (!q) return "";
  return ", \"q_value\": " + Json((*q).*field);
}

// Text: a p-value or "-".
std::string PText(const std::optional<double>& p) {
  return p ? PValueText(*p) : "-";
}

// snprintf cuts at the buffer's size and still ends the string, so a very long number is shortened
// rather than written past the end.
std::string Fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Pads on the left and never cuts: "12" in a width of 5 gets three spaces, while a text wider than
// its column is written whole and pushes the rest of the row right.
void AppendRight(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

// Nothing to find on a wheel with fewer than two numbers.
std::string SpinsNeeded(const PowerLine& line, std::string_view none) {
  // The caller chooses the word for none, null in JSON and nothing in CSV, so a 0 is not mistaken
  // for a real number of spins.
  return line.spinsNeeded > 0 ? std::to_string(line.spinsNeeded) : std::string(none);
}

// Only exactly 1 takes the singular, so 0 reads as "0 spins".
std::string Times(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Indexed by position in the audit's sector tests, where entry 0 is the cut into 2 sectors. A
// further cut needs a name here, of at most 17 characters to fit the label column.
constexpr std::array<std::string_view, 3> kCutNames = {"2 sectors", "3 sectors", "4 sectors"};

}  // namespace

// Starts inside an object the caller has left open with at least one member: the first text
// written is a comma, and the brace that closes that object is written here. The last text ends in
// a comma too, so the caller must add another member afterwards.
void AppendJsonAudit(std::string& out, const ReportStats& stats) {
  const WheelAudit& a = stats.audit;
  const auto& q = stats.qValues;
  out += ", \"holm_p_value\": " + Json(a.numbers.holmPValue) +
         ", \"monte_carlo_p_value\": " + Json(MonteCarloP(a.numbers)) +
         JsonQ(q, &FileQValues::biasTest) + "},\n";

  out += "  \"pockets\": [\n";
  for (std::size_t i = 0; i < a.pockets.size(); ++i) {
    const PocketFigures& f = a.pockets[i];
    // The number is the plain spin value, so 00 appears as 37 here, where the text report goes
    // through SpinText.
    out += "    {\"number\": " + std::to_string(f.number) +
           ", \"count\": " + std::to_string(f.count) + ", \"expected\": " + NumberText(f.expected) +
           ", \"band_low\": " + std::to_string(f.band.low) +
           ", \"band_high\": " + std::to_string(f.band.high) +
           ", \"ci_low\": " + NumberText(f.interval.low) +
           ", \"ci_high\": " + NumberText(f.interval.high) +
           ", \"p_edge\": " + NumberText(f.pEdge) + "}";
    // JSON allows no comma after the last element, so only the earlier ones get it.
    out += i + 1 < a.pockets.size() ? ",\n" : "\n";
  }
  out += "  ],\n";

  out += "  \"sector_tests\": [\n";
  for (std::size_t s = 0; s < a.sectors.size(); ++s) {
    const AuditedTest& t = a.sectors[s];
    // Index 0 holds the cut into 2 sectors, so s + 2 gives 2, 3 and 4.
    out += "    {\"sectors\": " + std::to_string(s + 2) +
           ", \"statistic\": " + Json(t.test.statistic) + ", \"df\": " + std::to_string(t.test.df) +
           ", \"p_value\": " + Json(t.test.pValue) +
           ", \"monte_carlo_p_value\": " + Json(MonteCarloP(t)) +
           ", \"holm_p_value\": " + Json(t.holmPValue) + "}";
    out += s + 1 < a.sectors.size() ? ",\n" : "\n";
  }
  out += "  ],\n";

  const ArcScanResult& arcs = a.arcs;
  // The numbers as spin values (00 is 37), as wheel_order gives them.
  out += "  \"arc_scan\": {\"numbers\": [";
  for (std::size_t i = 0; i < arcs.numbers.size(); ++i) {
    out += (i > 0 ? ", " : "") + std::to_string(arcs.numbers[i]);
  }
  out += "]";
  // Length and count are plain integers, so without a z they must be turned into null here.
  out += ", \"length\": " + (arcs.z ? std::to_string(arcs.length) : "null") +
         ", \"count\": " + (arcs.z ? std::to_string(arcs.count) : "null") +
         ", \"expected\": " + Json(ArcValue(arcs, arcs.expected)) + ", \"z\": " + Json(arcs.z) +
         ", \"p_value\": " + Json(arcs.pValue) +
         ", \"replicates\": " + std::to_string(a.monteCarlo.replicates) +
         ", \"seed\": " + std::to_string(a.monteCarlo.seed) + JsonQ(q, &FileQValues::arcScan) +
         "},\n";

  const DealerSignature& sig = a.signature;
  out += "  \"dealer_signature\": {\"counts\": [";
  for (std::size_t d = 0; d < sig.counts.size(); ++d) {
    out += (d > 0 ? ", " : "") + std::to_string(sig.counts[d]);
  }
  out += "], \"statistic\": " + Json(sig.statistic) + ", \"df\": " + std::to_string(sig.df) +
         ", \"p_value\": " + Json(sig.pValue) +
         ", \"mode\": " + (sig.mode ? std::to_string(*sig.mode) : "null") +
         JsonQ(q, &FileQValues::dealerSignature) + "},\n";

  out += "  \"runs\": {\"red_black\": " + JsonRuns(a.redBlack) +
         ", \"high_low\": " + JsonRuns(a.highLow) + "},\n";

  out += "  \"power\": [";
  for (std::size_t i = 0; i < a.power.size(); ++i) {
    // The std::string is needed: two character pointers cannot be joined with +.
    out += (i > 0 ? ", " : "") + std::string("{\"edge\": ") + NumberText(a.power[i].edge) +
           ", \"spins_needed\": " + SpinsNeeded(a.power[i], "null") + "}";
  }
  out += "],\n";

  out += "  \"cusum\": [\n";
  for (std::size_t i = 0; i < a.cusum.pockets.size(); ++i) {
    const CusumPocket& p = a.cusum.pockets[i];
    out += "    {\"number\": " + std::to_string(p.number) +
           ", \"statistic\": " + NumberText(p.statistic) +
           ", \"max_statistic\": " + NumberText(p.maxStatistic) + ", \"alarm\": " + Bool(p.alarm) +
           "}";
    out += i + 1 < a.cusum.pockets.size() ? ",\n" : "\n";
  }
  out += "  ],\n";
  // The comma leaves the enclosing object open for the caller's next member.
  out += "  \"cusum_threshold\": " + NumberText(a.cusum.threshold) + ",\n";
}

// The q_value columns exist only when there are q-values, so each header and its rows must test q
// alike or the fields no longer line up.
void AppendCsvAudit(std::string& out, const ReportStats& stats) {
  const WheelAudit& a = stats.audit;
  const auto& q = stats.qValues;
  // Blocks after the bets, each after an empty line and with a header of its own.
  out += "\nnumber,count,expected,band_low,band_high,ci_low,ci_high,p_edge\n";
  for (const PocketFigures& f : a.pockets) {
    out += std::to_string(f.number) + ',' + std::to_string(f.count) + ',' + NumberText(f.expected) +
           ',' + std::to_string(f.band.low) + ',' + std::to_string(f.band.high) + ',' +
           NumberText(f.interval.low) + ',' + NumberText(f.interval.high) + ',' +
           NumberText(f.pEdge) + '\n';
  }

  out += "\ntest,statistic,df,p_value,monte_carlo_p_value,holm_p_value";
  out += q ? ",q_value\n" : "\n";
  // With q-values each row needs the extra field, so the sector rows, which have no q-value of
  // their own, get an empty one.
  auto row = [&](std::string_view name, const AuditedTest& t, bool withQ) {
    out += std::string(name) + ',' + Csv(t.test.statistic) + ',' + std::to_string(t.test.df) + ',' +
           Csv(t.test.pValue) + ',' + Csv(MonteCarloP(t)) + ',' + Csv(t.holmPValue);
    if (q) out += ',' + (withQ ? Csv(q->biasTest) : "");
    out += '\n';
  };
  row("numbers", a.numbers, true);
  for (std::size_t s = 0; s < a.sectors.size(); ++s) {
    row(std::to_string(s + 2) + "_sectors", a.sectors[s], false);
  }

  const ArcScanResult& arcs = a.arcs;
  out += "\narc_numbers,length,count,expected,z,p_value,replicates,seed";
  out += q ? ",q_value\n" : "\n";
  // Spaces between the numbers keep the arc in a single CSV field.
  out += NumbersText(arcs.numbers, " ") + ',' + (arcs.z ? std::to_string(arcs.length) : "") + ',' +
         (arcs.z ? std::to_string(arcs.count) : "") + ',' + Csv(ArcValue(arcs, arcs.expected)) +
         ',' + Csv(arcs.z) + ',' + Csv(arcs.pValue) + ',' +
         std::to_string(a.monteCarlo.replicates) + ',' + std::to_string(a.monteCarlo.seed);
  if (q) out += ',' + Csv(q->arcScan);
  out += '\n';

  const DealerSignature& sig = a.signature;
  out += "\ndistance,count\n";
  for (std::size_t d = 0; d < sig.counts.size(); ++d) {
    // The index into counts is the distance itself, counted from 0.
    out += std::to_string(d) + ',' + std::to_string(sig.counts[d]) + '\n';
  }
  out += "\nsignature_statistic,df,p_value,mode";
  out += q ? ",q_value\n" : "\n";
  out += Csv(sig.statistic) + ',' + std::to_string(sig.df) + ',' + Csv(sig.pValue) + ',' +
         (sig.mode ? std::to_string(*sig.mode) : "");
  if (q) out += ',' + Csv(q->dealerSignature);
  out += '\n';

  out += "\nruns_test,runs,expected,z,p_value\n";
  // The pairs hold pointers, so both runs tests are read in place without a copy.
  for (const auto& [name, runs] :
       {std::pair{"red_black", &a.redBlack}, std::pair{"high_low", &a.highLow}}) {
    out += std::string(name) + ',' + std::to_string(runs->runs) + ',' + Csv(runs->expected) + ',' +
           Csv(runs->z) + ',' + Csv(runs->pValue) + '\n';
  }

  out += "\nedge,spins_needed\n";
  for (const PowerLine& line : a.power) {
    out += NumberText(line.edge) + ',' + SpinsNeeded(line, "") + '\n';
  }

  out += "\nnumber,cusum_statistic,max_statistic,alarm,cusum_threshold\n";
  for (const CusumPocket& p : a.cusum.pockets) {
    // The threshold is one value for the whole audit, repeated on each row so that the block stays
    // a plain table.
    out += std::to_string(p.number) + ',' + NumberText(p.statistic) + ',' +
           NumberText(p.maxStatistic) + ',' + Bool(p.alarm) + ',' + NumberText(a.cusum.threshold) +
           '\n';
  }
}

// Writes complete lines, in columns padded by hand: a heading and its rows repeat the same widths,
// so change them together.
void AppendTextAudit(std::string& out, const ReportStats& stats) {
  const WheelAudit& a = stats.audit;
  const auto& q = stats.qValues;
  out += "Holm p-value: " + PText(a.numbers.holmPValue) + "\n";
  if (q) out += "q-value:      " + PText(q->biasTest) + "\n";
  out += "Power:        " + AuditPowerSentence(a) + "\n";
  out += "Monte Carlo:  seed " + std::to_string(a.monteCarlo.seed) + ", " +
         std::to_string(a.monteCarlo.replicates) + " replicates\n";

  // The heading is 17 characters wide, the width the rows' names are padded to.
  out += "\nSector tests     ";
  AppendRight(out, "Chi-square", 10);
  AppendRight(out, "df", 5);
  AppendRight(out, "p-value", 10);
  AppendRight(out, "Holm", 7);
  out += "\n";
  for (std::size_t s = 0; s < a.sectors.size(); ++s) {
    const AuditedTest& t = a.sectors[s];
    std::string line(kCutNames[s]);
    // A name such as "2 sectors" has 9 characters and gets 8 spaces. The subtraction is unsigned,
    // so a name longer than 17 would wrap to a huge count.
    line.append(17 - line.size(), ' ');
    AppendRight(line, t.test.statistic ? DecimalText(*t.test.statistic, 2) : "-", 10);
    AppendRight(line, std::to_string(t.test.df), 5);
    // The star is joined before padding, so it takes one of the 10 places and the column keeps its
    // right edge.
    AppendRight(line, PText(t.PValue()) + (t.monteCarlo ? "*" : ""), 10);
    AppendRight(line, PText(t.holmPValue), 7);
    out += line + "\n";
  }
  // The footnote appears only if at least one row above carries a star. It reads entries 0 to 2
  // directly, so all three tests must be there.
  if (a.sectors[0].monteCarlo || a.sectors[1].monteCarlo || a.sectors[2].monteCarlo) {
    out += "* by Monte Carlo: too few spins for the chi-square tail\n";
  }

  out += "\nPower of the bias test (80% at the 5% level)\n";
  for (const PowerLine& line : a.power) {
    // The text drops a line with no answer, while JSON and CSV keep it with an empty value.
    if (line.spinsNeeded == 0) continue;
    // The edge is added to one fair share: 0.1 with 38 cells describes a pocket that comes up at
    // 1.1/38.
    out += "  a pocket at " + DecimalText(1 + line.edge, 2) + "/" +
           std::to_string(a.numbers.test.cells) + ": " + std::to_string(line.spinsNeeded) +
           " spins\n";
  }

  out += "\nPockets";
  AppendRight(out, "Count", 7);
  AppendRight(out, "Expected", 10);
  AppendRight(out, "Band", 10);
  AppendRight(out, "95% interval", 18);
  AppendRight(out, "Beats 1/36", 13);
  out += "\n";
  for (const PocketFigures& f : a.pockets) {
    std::string line = SpinText(f.number);
    // "Pockets" in the heading is 7 characters, the width of this column. The test guards the
    // unsigned subtraction against a longer label.
    line.append(line.size() < 7 ? 7 - line.size() : 0, ' ');
    AppendRight(line, std::to_string(f.count), 7);
    AppendRight(line, DecimalText(f.expected), 10);
    AppendRight(line, std::to_string(f.band.low) + "-" + std::to_string(f.band.high), 10);
    AppendRight(line, Fixed(f.interval.low, 4) + "-" + Fixed(f.interval.high, 4), 18);
    AppendRight(line, PercentText(f.pEdge), 13);
    out += line + "\n";
  }

  const ArcScanResult& arcs = a.arcs;
  out += "\nArc scan:     ";
  // Without a z there is no arc to describe, so a dash stands in for the whole line.
  if (arcs.z) {
    out += NumbersText(arcs.numbers, " ") + " (" + std::to_string(arcs.length) +
           " pockets): " + Times(arcs.count, "spin", "spins") + ", " + DecimalText(arcs.expected) +
           " expected, z = " + DecimalText(*arcs.z, 2) + ", p = " + PText(arcs.pValue) +
           " by Monte Carlo";
    if (q) out += ", q = " + PText(q->arcScan);
    out += "\n";
  } else {
    out += "-\n";
  }

  const DealerSignature& sig = a.signature;
  out += "Signature:    ";
  // The mode is read below without a test of its own, so a signature with a statistic must also
  // carry a mode, and that mode must be an index into counts.
  if (sig.statistic) {
    out += "chi-square " + DecimalText(*sig.statistic, 2) + ", df " + std::to_string(sig.df) +
           ", p = " + PText(sig.pValue) + ", most frequent distance " + std::to_string(*sig.mode) +
           " (" + Times(sig.counts[static_cast<std::size_t>(*sig.mode)], "time", "times") + ")";
    if (q) out += ", q = " + PText(q->dealerSignature);
    out += "\n";
  } else {
    out += "-\n";
  }
  // The 14 spaces set the note under the text that follows "Signature:".
  if (sig.numberTwice) {
    out += "              a number named twice is measured from its first pocket\n";
  }
  out += "Distances:   ";
  // Each count brings its own leading space, which brings the first one to the same column as the
  // lines above.
  for (const std::int64_t c : sig.counts) out += " " + std::to_string(c);
  out += "\n";

  // Both labels are 16 characters, the second by a trailing space, so the figures after them line
  // up.
  for (const auto& [name, runs] :
       {std::pair{"Runs, red/black:", &a.redBlack}, std::pair{"Runs, high/low: ", &a.highLow}}) {
    out += std::string(name) + " " + Times(runs->runs, "run", "runs");
    if (runs->expected) out += ", " + DecimalText(*runs->expected) + " expected";
    // The p-value is shown only together with z, so a test without one ends after its counts.
    if (runs->z) out += ", z = " + DecimalText(*runs->z, 2) + ", p = " + PText(runs->pValue);
    out += "\n";
  }

  out += "CUSUM:        threshold " + DecimalText(a.cusum.threshold, 2) + ", in alarm: ";
  // The names are gathered first because an empty list has to read "none".
  std::string alarms;
  for (const CusumPocket& p : a.cusum.pockets) {
    if (p.alarm) alarms += (alarms.empty() ? "" : " ") + SpinText(p.number);
  }
  out += (alarms.empty() ? "none" : alarms) + "\n";
}

}  // namespace vornix
