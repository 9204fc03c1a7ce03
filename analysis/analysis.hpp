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
//                   for a cheap refresh).
//
// Everything is a pure function of its arguments; nothing here keeps state between calls
// or touches files. The exact longest-miss chance is O(spins) per bet (about 30-60 us at a
// full record), so a view computes it when it is shown, not on every spin.

#include "analysis/bet_chances.hpp"
#include "analysis/bet_words.hpp"
#include "analysis/bias_test.hpp"
#include "analysis/figure_text.hpp"
#include "analysis/gaps.hpp"
#include "analysis/highlight.hpp"
#include "analysis/number_bets.hpp"
