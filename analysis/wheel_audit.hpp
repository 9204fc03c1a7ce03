#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/arc_scan.hpp"
#include "analysis/bias_test.hpp"
#include "analysis/cusum.hpp"
#include "analysis/exact_bands.hpp"
#include "analysis/monte_carlo.hpp"
#include "analysis/multiple_tests.hpp"
#include "analysis/power.hpp"
#include "analysis/sequence_tests.hpp"

namespace vornix {

// One bias test (the numbers, or a cut into 2, 3 or 4 sectors) with what stands in for
// the chi^2 tail below the rule of 5 expected per cell, and Holm's adjustment over the four.
struct AuditedTest {
  ChiSquareResult test;
  // Only while there are spins but too few for the chi^2 tail.
  std::optional<MonteCarloPValue> monteCarlo;
  std::optional<double> holmPValue;

  // Left out by MonteCarloFigures::LeftOut: the Monte Carlo p-value this test needs, which
  // holmPValue (of every test) waits for too.
  bool monteCarloDue = false;

  // The p-value in force: the chi^2 tail, or else the Monte Carlo one.
  std::optional<double> PValue() const {
    if (test.pValue) return test.pValue;
    if (monteCarlo) return monteCarlo->pValue;
    return std::nullopt;
  }
};

// Everything the auditor's figures say about a run of spins on the wheel in force: the
// statistics window, the window's table and vornix-report --stats all read this.
struct WheelAudit {
  std::int64_t spins = 0;  // the spins read (numbers off the wheel included)
  int pocketCount = 0;
  std::vector<PocketFigures> pockets;  // empty when left out
  AuditedTest numbers;
  std::array<AuditedTest, 3> sectors;  // cuts 2, 3 and 4
  ArcScanResult arcs;
  DealerSignature signature;
  RunsTest redBlack;
  RunsTest highLow;
  std::array<PowerLine, kPowerEdges.size()> power{};
  CusumResult cusum;
  MonteCarloOptions monteCarlo;
  // Left out by MonteCarloFigures::LeftOut: the arc scan's p-value (arcs.replicates and
  // arcs.seed name the draws it takes).
  bool arcPValueDue = false;

  // Whether one of the four tests' p-values was left out: Holm's adjustment waits for them.
  bool TestsDue() const {
    return numbers.monteCarloDue || sectors[0].monteCarloDue || sectors[1].monteCarloDue ||
           sectors[2].monteCarloDue;
  }
  // Whether any figure was left out for its Monte Carlo replicates.
  bool MonteCarloDue() const { return arcPValueDue || TestsDue(); }
};

// Whether an audit works out the figures of each pocket (WheelAudit::pockets), a good part
// of its cost: a reader that shows them otherwise (the Frequencies page) leaves them out.
enum class PocketFiguresWanted { Yes, No };

// Whether an audit draws the Monte Carlo replicates of its figures (the arc scan's p-value,
// and each test's where the chi^2 tail is not made), which take most of its time at a
// record length not seen before. LeftOut makes every other figure as Drawn does, and marks
// the ones left out (AuditedTest::monteCarloDue, WheelAudit::arcPValueDue): the statistics
// window shows those at once and has a worker draw the rest.
enum class MonteCarloFigures { Drawn, LeftOut };

// `spins` oldest first (a record's spins, or LastSpins of them for a window); a long run
// (the report's --all-spins) comes as one byte a spin, half the memory, the same figures.
WheelAudit AuditOf(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount,
                   const MonteCarloOptions& options = {},
                   PocketFiguresWanted pockets = PocketFiguresWanted::Yes,
                   MonteCarloFigures monteCarlo = MonteCarloFigures::Drawn);
WheelAudit AuditOf(std::span<const std::uint8_t> spins, const WheelOrder& order, int pocketCount,
                   const MonteCarloOptions& options = {},
                   PocketFiguresWanted pockets = PocketFiguresWanted::Yes,
                   MonteCarloFigures monteCarlo = MonteCarloFigures::Drawn);

// The verdict of a test as Verdict writes it, and with a Monte Carlo p-value where the
// chi^2 tail is not made: "No sign of bias (p = 0.41 by Monte Carlo)".
std::string AuditVerdict(const AuditedTest& test);

// The power sentence for the audit's record length (see PowerSentence).
std::string AuditPowerSentence(const WheelAudit& audit);

}  // namespace vornix
