/*
 * Renders one ReportData as an aligned text table, as CSV or as JSON, each built up in a single
 * string and returned. All three formats walk the bets by catalogue index and use that same index
 * for the label, the store's counter and the --stats figures, so these must stay in one order.
 * With --stats the figures are taken from data.precomputed when it is set and otherwise made on
 * the spot by StatsOf. An undefined figure shows as "-" in the text table, as an empty field in
 * CSV and as null in JSON.
 */
#include "report/report_format.hpp"

#include <cstdio>

#include "analysis/figure_text.hpp"
#include "report/figures_csv.hpp"
#include "report/report_stats.hpp"
#include "statistics/bet_catalogue.hpp"
#include "wheel/sectors.hpp"

namespace vornix {
namespace {

// Right-aligns `text` in `width` columns (wider text is kept whole).
void AppendRight(std::string& out, std::string_view text, std::size_t width) {
  // The sizes are unsigned, so without this test a text wider than the column would wrap the
  // subtraction round to a huge padding. With width 7, "123" gets 4 spaces in front.
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

// Pads after the text, so a text that fills its column leaves no gap before the next one; the
// widths passed in need to exceed the longest text.
void AppendLeft(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  if (text.size() < width) out.append(width - text.size(), ' ');
}

std::string WheelOrderText(const ReportData& data) {
  std::string text;
  for (int p = 0; p < data.pocketCount; ++p) {
    if (p > 0) text += ' ';
    text += SpinText(data.order[p]);
  }
  return text;
}

// A figure for a machine, or `none` where it is undefined.
std::string Figure(const std::optional<double>& value, std::string_view none) {
  return value ? NumberText(*value) : std::string(none);
}

// --stats columns of the text table.
constexpr std::size_t kP = 10, kChance = 16, kMaxChance = 21, kExpected = 10;

// The dash keeps the column filled, so the columns to its right stay aligned.
std::string Percent(const std::optional<double>& chance) {
  return chance ? PercentText(*chance) : "-";
}

// Adds the four --stats cells of one row. Their order and widths must match the header cells that
// FormatText writes when stats are on.
void AppendTextStats(std::string& out, const BetFigures& f) {
  char p[32];
  // A probability takes 8 characters here, such as 0.026316, well within the buffer.
  std::snprintf(p, sizeof p, "%.6f", f.p);
  AppendRight(out, p, kP);
  AppendRight(out, Percent(f.chanceOfMiss), kChance);
  AppendRight(out, Percent(f.chanceOfMaxMiss), kMaxChance);
  AppendRight(out, DecimalText(f.expected.expected), kExpected);
}

void AppendTextBiasTest(std::string& out, const ReportStats& stats) {
  // The statistic and the p-value are optional apart from each other, so each is tested before it
  // is read. The verdict comes from the audit's number test, while the other lines come from
  // stats.chiSquare; StatsOf makes that a copy of the audit's test when data.allSpins is set.
  const ChiSquareResult& test = stats.chiSquare;
  out += "\nBias test over the numbers\n";
  out += "Chi-square:   " + (test.statistic ? DecimalText(*test.statistic, 2) : "-") + "\n";
  out += "df:           " + std::to_string(test.df) + "\n";
  out += "p-value:      " + (test.pValue ? PValueText(*test.pValue) : "-") + "\n";
  out += "Spins:        " + std::to_string(test.spins) + "\n";
  out += "Verdict:      " + AuditVerdict(stats.audit.numbers) + "\n";
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out;
  // Room for the text and its two quotes; escapes make the string grow past this.
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The cast matters where char is signed: the bytes of UTF-8 text above 0x7f would be
        // negative there, pass the test for being below 0x20 and be escaped one by one. DEL is
        // escaped as well, though JSON does not demand it.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

std::string FormatText(const ReportData& data) {
  const auto& bets = BetCatalogue();
  std::string out;
  out.reserve(8192);
  if (!data.fileName.empty()) out += "File:         " + data.fileName + "\n";
  out += "Total spins:  " + std::to_string(data.store.TotalSpins()) + "\n";
  out += "Wheel:        " + data.wheelName + ", " + std::to_string(data.pocketCount) + " pockets\n";
  out += "Wheel order:  " + WheelOrderText(data) + "\n\n";

  // The header and the rows below use these same widths, so a change here moves both together.
  constexpr std::size_t kLabel = 9, kFamily = 12, kBet = 4, kMiss = 7, kMaxMiss = 11, kCount = 7;
  AppendLeft(out, "Label", kLabel);
  AppendLeft(out, "Family", kFamily);
  AppendRight(out, "Bet", kBet);
  AppendRight(out, "Miss", kMiss);
  AppendRight(out, "Max. Miss", kMaxMiss);
  AppendRight(out, "Count", kCount);
  // Stays empty without --stats; the rows and the closing sections test it rather than data.stats.
  std::optional<ReportStats> stats;
  if (data.stats) {
    // StatsOf leaves qValues unset, so q-values across several files can only arrive through the
    // precomputed figures. The pointer is not owned and must stay valid during this call.
    stats = data.precomputed ? *data.precomputed : StatsOf(data);
    AppendRight(out, "p", kP);
    AppendRight(out, "Chance of miss", kChance);
    AppendRight(out, "Chance of max. miss", kMaxChance);
    AppendRight(out, "Expected", kExpected);
  }
  out += '\n';
  // `i` is the catalogue index, shared by bets, the store's counters and stats->bets.
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = bets[static_cast<std::size_t>(i)];
    const BetCounter counter = data.store.Counter(i);
    AppendLeft(out, bet.label, kLabel);
    AppendLeft(out, FamilyName(bet.family), kFamily);
    AppendRight(out, std::to_string(bet.number), kBet);
    AppendRight(out, std::to_string(counter.Miss), kMiss);
    AppendRight(out, std::to_string(counter.MaxMiss), kMaxMiss);
    AppendRight(out, std::to_string(counter.Count), kCount);
    if (stats) AppendTextStats(out, stats->bets[static_cast<std::size_t>(i)]);
    out += '\n';
  }

  out += "\nSector pockets\n";
  const auto texts = SectorTexts(data.order, data.pocketCount);
  for (int s = 0; s < kSectorCount; ++s) {
    // Each listing begins with its own space.
    AppendLeft(out, kSectorTextNames[static_cast<std::size_t>(s)], kLabel - 1);
    out += texts[static_cast<std::size_t>(s)];
    out += '\n';
  }
  if (stats) {
    AppendTextBiasTest(out, *stats);
    AppendTextAudit(out, *stats);
  }
  return out;
}

std::string FormatCsv(const ReportData& data) {
  // Without --stats the whole output, the file name included, is left to FiguresCsv; the code
  // below serves the wider table only.
  if (!data.stats) return FiguresCsv(data.store, data.fileName);
  const auto& bets = BetCatalogue();
  std::string out;
  // This record comes before the column header, so with a file name the header is the second
  // record.
  if (!data.fileName.empty()) AppendCsvRecord(out, {"file", data.fileName});
  const ReportStats stats = data.precomputed ? *data.precomputed : StatsOf(data);
  AppendCsvRecord(out, {"label", "family", "bet", "miss", "max_miss", "count", "p",
                        "chance_of_miss", "chance_of_max_miss", "expected_count"});
  out.reserve(16384);
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = bets[static_cast<std::size_t>(i)];
    const BetCounter counter = data.store.Counter(i);
    const std::string number = std::to_string(bet.number);
    const std::string miss = std::to_string(counter.Miss);
    const std::string maxMiss = std::to_string(counter.MaxMiss);
    const std::string count = std::to_string(counter.Count);
    // An undefined figure is an empty field.
    const BetFigures& f = stats.bets[static_cast<std::size_t>(i)];
    // The ten fields follow the order of the header record above; a new column has to be added in
    // both places.
    AppendCsvRecord(out, {bet.label, FamilyName(bet.family), number, miss, maxMiss, count,
                          NumberText(f.p), Figure(f.chanceOfMiss, ""),
                          Figure(f.chanceOfMaxMiss, ""), NumberText(f.expected.expected)});
  }
  AppendCsvAudit(out, stats);
  return out;
}

// Writes the JSON by hand, so each section has to supply its own commas. Names and other text go
// through JsonString, while numbers are written bare.
std::string FormatJson(const ReportData& data) {
  const auto& bets = BetCatalogue();
  std::string out;
  out.reserve(16384);
  out += "{\n";
  if (!data.fileName.empty()) out += "  \"file\": " + JsonString(data.fileName) + ",\n";
  out += "  \"total_spins\": " + std::to_string(data.store.TotalSpins()) + ",\n";
  out += "  \"wheel\": " + JsonString(data.wheelName) + ",\n";
  out += "  \"pocket_count\": " + std::to_string(data.pocketCount) + ",\n";
  out += "  \"wheel_order\": [";
  for (int p = 0; p < WheelOrder::kSize; ++p) {
    if (p > 0) out += ", ";
    out += std::to_string(data.order[p]);
  }
  out += "],\n";

  std::optional<ReportStats> stats;
  if (data.stats) stats = data.precomputed ? *data.precomputed : StatsOf(data);
  out += "  \"bets\": [\n";
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = bets[static_cast<std::size_t>(i)];
    const BetCounter counter = data.store.Counter(i);
    out += "    {\"label\": " + JsonString(bet.label) +
           ", \"family\": " + JsonString(FamilyName(bet.family)) +
           ", \"bet\": " + std::to_string(bet.number) +
           ", \"miss\": " + std::to_string(counter.Miss) +
           ", \"max_miss\": " + std::to_string(counter.MaxMiss) +
           ", \"count\": " + std::to_string(counter.Count);
    // The four extra keys are present only with --stats, so a reader can tell "not asked for" (no
    // key) from "undefined" (null).
    if (stats) {
      const BetFigures& f = stats->bets[static_cast<std::size_t>(i)];
      out += ", \"p\": " + NumberText(f.p) +
             ", \"chance_of_miss\": " + Figure(f.chanceOfMiss, "null") +
             ", \"chance_of_max_miss\": " + Figure(f.chanceOfMaxMiss, "null") +
             ", \"expected_count\": " + NumberText(f.expected.expected);
    }
    out += "}";
    // JSON allows no comma after the last element, so the final bet gets a bare line end.
    out += i + 1 < kBetCount ? ",\n" : "\n";
  }
  out += "  ],\n";
  if (stats) {
    const ChiSquareResult& test = stats->chiSquare;
    out += "  \"chi_square\": {\"statistic\": " + Figure(test.statistic, "null") +
           ", \"df\": " + std::to_string(test.df) +
           ", \"p_value\": " + Figure(test.pValue, "null") +
           ", \"spins\": " + std::to_string(test.spins) +
           ", \"needed_spins\": " + std::to_string(test.neededSpins) +
           ", \"verdict\": " + JsonString(AuditVerdict(stats->audit.numbers));
    AppendJsonAudit(out, *stats);
  }

  out += "  \"sector_texts\": {\n";
  const auto texts = SectorTexts(data.order, data.pocketCount);
  for (int s = 0; s < kSectorCount; ++s) {
    const auto index = static_cast<std::size_t>(s);
    // The key and the text share the sector index, so kSectorTextNames must keep the order in
    // which SectorTexts returns its listings.
    out += "    " + JsonString(kSectorTextNames[index]) + ": " + JsonString(texts[index]);
    out += s + 1 < kSectorCount ? ",\n" : "\n";
  }
  out += "  }\n";
  out += "}\n";
  return out;
}

}  // namespace vornix
