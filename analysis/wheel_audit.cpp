#include "analysis/wheel_audit.hpp"

#include <array>
#include <functional>
#include <future>
#include <vector>

#include "analysis/bet_chances.hpp"
#include "analysis/figure_text.hpp"
#include "analysis/worker_pool.hpp"

namespace vornix {
namespace {

// Runs shorter than this are one pass after the other: threads would cost more.
constexpr std::size_t kPassesApart = std::size_t{1} << 16;

struct TestCells {
  std::vector<std::int64_t> observed;
  std::vector<double> chances;
};

// The cells of a test as NumberBiasTest (cut 0) or SectorBiasTest forms them.
TestCells CellsOf(const SpinTally& tally, const WheelOrder& order, int pocketCount, int cut) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  TestCells cells;
  if (cut == 0) {
    for (int v = 0; v < kSpinValueCount; ++v) {
      const auto i = static_cast<std::size_t>(v);
      if (weights[i] == 0) continue;
      cells.observed.push_back(tally.counts[i]);
      cells.chances.push_back(static_cast<double>(weights[i]) / pocketCount);
    }
    return cells;
  }
  const int cutIndex = cut - 2;
  const int first = kSectorCuts[static_cast<std::size_t>(cutIndex)].firstSector;
  const int count = kSectorCuts[static_cast<std::size_t>(cutIndex)].runCount;
  std::vector<std::int64_t> observed(static_cast<std::size_t>(count), 0);
  std::vector<int> weight(static_cast<std::size_t>(count), 0);
  for (int v = 0; v < kSpinValueCount; ++v) {
    const auto i = static_cast<std::size_t>(v);
    if (weights[i] == 0) continue;
    const auto s =
        static_cast<std::size_t>(order.SectorOf(cutIndex, static_cast<SpinValue>(v)) - first);
    observed[s] += tally.counts[i];
    weight[s] += weights[i];
  }
  for (std::size_t s = 0; s < observed.size(); ++s) {
    if (weight[s] == 0) continue;
    cells.observed.push_back(observed[s]);
    cells.chances.push_back(static_cast<double>(weight[s]) / pocketCount);
  }
  return cells;
}

AuditedTest Audited(ChiSquareResult test, const SpinTally& tally, const WheelOrder& order,
                    int pocketCount, int cut, const MonteCarloOptions& options,
                    MonteCarloFigures monteCarlo) {
  AuditedTest audited;
  if (test.df >= 1 && test.spins > 0 && !test.pValue) {
    if (monteCarlo == MonteCarloFigures::LeftOut) {
      audited.monteCarloDue = true;
    } else {
      const TestCells cells = CellsOf(tally, order, pocketCount, cut);
      audited.monteCarlo = MonteCarloChiSquare(cells.observed, cells.chances, options);
    }
  }
  audited.test = std::move(test);
  return audited;
}

template <typename Spin>
WheelAudit AuditOver(std::span<const Spin> spins, const WheelOrder& order, int pocketCount,
                     const MonteCarloOptions& options, PocketFiguresWanted pockets,
                     MonteCarloFigures monteCarlo) {
  WheelAudit audit;
  audit.spins = static_cast<std::int64_t>(spins.size());
  audit.pocketCount = pocketCount;
  audit.monteCarlo = options;
  // The passes over the spins in order are each a pass of their own: over a long run
  // (--all-spins) they start first and go on beside the tally, its figures and the Monte
  // Carlo draws; over a short one they are made with the rest below.
  const bool apart = spins.size() >= kPassesApart;
  auto inOrder = [&](auto pass) {
    return std::async(apart ? std::launch::async : std::launch::deferred, pass);
  };
  auto cusum = inOrder([&] { return CusumOf(spins, order, pocketCount); });
  auto signature = inOrder([&] { return DealerSignatureOf(spins, order, pocketCount); });
  auto redBlack = inOrder([&] { return RedBlackRuns(spins, order, pocketCount); });
  auto highLow = inOrder([&] { return HighLowRuns(spins, order, pocketCount); });

  const SpinTally tally = SpinTally::Of(spins);
  // The four tests, Holm's adjustment over them and the power lines.
  auto tests = [&] {
    audit.numbers = Audited(NumberBiasTest(tally, order, pocketCount), tally, order, pocketCount, 0,
                            options, monteCarlo);
    for (int cut = 2; cut <= 4; ++cut) {
      audit.sectors[static_cast<std::size_t>(cut - 2)] =
          Audited(SectorBiasTest(tally, order, pocketCount, cut), tally, order, pocketCount, cut,
                  options, monteCarlo);
    }
    const std::array<std::optional<double>, 4> p = {
        audit.numbers.PValue(), audit.sectors[0].PValue(), audit.sectors[1].PValue(),
        audit.sectors[2].PValue()};
    // Holm's adjustment is over the four p-values: none while one of them is still to come.
    if (!audit.TestsDue()) {
      const auto holm = HolmAdjusted(p);
      audit.numbers.holmPValue = holm[0];
      for (std::size_t s = 0; s < 3; ++s) audit.sectors[s].holmPValue = holm[s + 1];
    }
    audit.power = PowerLines(audit.numbers.test.cells);
  };
  auto arcs = [&] {
    if (monteCarlo == MonteCarloFigures::LeftOut) {
      // The scan without replicates: every figure but the p-value, which the draws named
      // here would give.
      MonteCarloOptions none = options;
      none.replicates = 0;
      audit.arcs = ArcScan(tally, order, pocketCount, none);
      audit.arcPValueDue = audit.arcs.z.has_value() && options.replicates > 0;
      if (audit.arcs.z) {
        audit.arcs.replicates = options.replicates;
        audit.arcs.seed = options.seed;
      }
    } else {
      audit.arcs = ArcScan(tally, order, pocketCount, options);
    }
  };
  auto pocketFigures = [&] {
    if (pockets == PocketFiguresWanted::Yes) {
      audit.pockets = PocketFiguresOf(tally, order, pocketCount);
    }
  };
  // The passes in order, each waited for (or, over a short run, made) on its own.
  const std::array<std::function<void()>, 4> passes = {
      [&] { audit.signature = signature.get(); }, [&] { audit.redBlack = redBlack.get(); },
      [&] { audit.highLow = highLow.get(); }, [&] { audit.cusum = cusum.get(); }};
  // The parts write figures of their own. The arc scan's Monte Carlo draws are most of an
  // audit's work: given threads, it is the first part taken, and the other threads make the
  // rest meanwhile. Over a short run each pass in order is a part; over a long one they
  // already run on threads of their own, and one part waits for them all.
  std::vector<std::function<void()>> parts = {arcs, tests, pocketFigures};
  if (apart) {
    parts.emplace_back([&] {
      for (const auto& pass : passes) pass();
    });
  } else {
    parts.insert(parts.end(), passes.begin(), passes.end());
  }
  const int count = static_cast<int>(parts.size());
  RunTasks(count, options.threads > 1 ? count - 1 : 0,
           [&](int part) { parts[static_cast<std::size_t>(part)](); });
  return audit;
}

}  // namespace

WheelAudit AuditOf(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount,
                   const MonteCarloOptions& options, PocketFiguresWanted pockets,
                   MonteCarloFigures monteCarlo) {
  return AuditOver(spins, order, pocketCount, options, pockets, monteCarlo);
}
WheelAudit AuditOf(std::span<const std::uint8_t> spins, const WheelOrder& order, int pocketCount,
                   const MonteCarloOptions& options, PocketFiguresWanted pockets,
                   MonteCarloFigures monteCarlo) {
  return AuditOver(spins, order, pocketCount, options, pockets, monteCarlo);
}

std::string AuditVerdict(const AuditedTest& audited) {
  const ChiSquareResult& test = audited.test;
  if (test.pValue || !audited.monteCarlo) return Verdict(test);
  ChiSquareResult withP = test;
  withP.pValue = audited.monteCarlo->pValue;
  withP.neededSpins = 0;
  std::string verdict = Verdict(withP);
  // "... (p = 0.41)..." -> "... (p = 0.41 by Monte Carlo)..."
  if (const auto close = verdict.find(')'); close != std::string::npos) {
    verdict.insert(close, " by Monte Carlo");
  }
  return verdict;
}

std::string AuditPowerSentence(const WheelAudit& audit) {
  return PowerSentence(audit.numbers.test.cells, audit.numbers.test.spins);
}

}  // namespace vornix
