#pragma once

// What the figures mean, for every view that shows them (the table's tooltips and
// highlight, the statistics window, vornix-report --stats). Plain C++ on top of the
// engine; Boost.Math supplies the chi^2 tail.
//
// The inputs are always the wheel in force (a WheelOrder and its pocket count) and either
// a StatisticsStore or a sequence of spins, oldest first. A window over the last N spins
// of a record passes LastSpins(spins, N) wherever a sequence is taken.
//
//   Per bet         WinChances / FiguresOf(store, order, pockets): p, expected gap 1/p,
//                   expected Count and its 95% band, chance of the current miss q^Miss,
//                   exact chance of the longest miss. CountersOver(spins, order) replays a
//                   window into a store of its own first.
//   Bias test       SpinTally::Of(store or spins) -> NumberBiasTest, SectorBiasTest(cut 2,
//                   3, 4): chi^2, df, p-value (nothing while too few spins), the five
//                   cells furthest from expectation with z-scores; Verdict(result) gives the
//                   plain text.
//   Frequencies     SpinTally counts with ExpectedCountOf(p of each number, tally.spins)
//                   for the expected line and the band of a chart.
//   Named bets      ClassicNamedBets(), NeighbourBets(order, pockets) -> FiguresOver(bets,
//                   spins, order, pockets): counters and figures like a table bet.
//   Gaps            GapsBetweenWins(spins, order, pockets, maxGap): observed histogram
//                   against the geometric expectation.
//   Words           BetWords, BetTooltip, FigureLines, CountersText; figure_text.hpp
//                   writes chances, p-values and decimals the same way everywhere.
//   Highlight       HighlightLevel, IsUnusualMiss, UnusualMissFrom (an integer threshold
//                   for a cheap refresh); ExpectedUnusualLabels (how many a fair wheel
//                   leaves highlighted) and CorrectedUnusual (Holm over all labels).
//   Auditor         AuditOf(spins, order, pockets, MonteCarloOptions) -> WheelAudit: each
//                   pocket's exact band, Clopper-Pearson interval and chance to beat 1/36
//                   (exact_bands.hpp); the four bias tests with Monte Carlo p-values below
//                   the rule of 5 and Holm's adjustment (multiple_tests.hpp); the arc scan
//                   (arc_scan.hpp); the dealer's signature and the runs tests
//                   (sequence_tests.hpp); the power lines (power.hpp); the CUSUM monitor
//                   (cusum.hpp, also fed one spin at a time). ExpectedGapsWithin (gaps.hpp)
//                   is the gaps' expectation conditioned on the span; BenjaminiHochbergQ
//                   compares wheels. Monte Carlo (monte_carlo.hpp) draws whole count vectors
//                   from a fixed seed in fixed blocks, on as many threads as it is given:
//                   the process's workers (worker_pool.hpp), made once and kept, which
//                   also share out the bets' figures and the audit's parts.
//
// Everything is a pure function of its arguments (CusumMonitor keeps only what it is fed);
// nothing here touches files. The one thing kept between calls is a Monte Carlo null's
// replicates (NullStatistics), which the same test, spins and seed always draw alike.
// The exact longest-miss chance is O(spins) per bet (about 30-60 us at a full record), so a
// view computes it when it is shown, not on every spin. AuditOf's Monte Carlo figures cost
// about 2 us a replicate, 20-35 ms of CPU at 10,000 (whatever the spins), so a view makes
// them once per record revision, and off the spin's path.

#include "analysis/arc_scan.hpp"
#include "analysis/bet_chances.hpp"
#include "analysis/bet_words.hpp"
#include "analysis/bias_test.hpp"
#include "analysis/cusum.hpp"
#include "analysis/exact_bands.hpp"
#include "analysis/figure_text.hpp"
#include "analysis/gaps.hpp"
#include "analysis/highlight.hpp"
#include "analysis/monte_carlo.hpp"
#include "analysis/multiple_tests.hpp"
#include "analysis/number_bets.hpp"
#include "analysis/power.hpp"
#include "analysis/sequence_tests.hpp"
#include "analysis/wheel_audit.hpp"
#include "analysis/worker_pool.hpp"
