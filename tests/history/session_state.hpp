/*
 * Copies what a session shows into a plain value, so that a test can take one before a command and
 * one after and compare them with ==. StateOf builds that value from the collectors above it,
 * which tests can also call alone when only the history, staging, labels or counters matter.
 * Populate gives a session something to lose before the first copy is taken. The PrintTo overloads
 * are what gtest calls to describe a value when a comparison fails.
 */
#pragma once

// Everything a window could read from a session, taken at once, so that a test can show
// that a command changed nothing at all.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "statistics/bet_catalogue.hpp"
#include "tests/history/viewed_session.hpp"

namespace vornix {

// Kept in this namespace and not in testing_session, because gtest finds PrintTo through the
// namespace of the argument's type.
inline void PrintTo(const HistoryLine& line, std::ostream* os) {
  *os << '"' << line.Text() << '"';
}

}  // namespace vornix

namespace vornix::testing_session {

inline std::vector<std::string> HistoryTexts(const Session& s) {
  std::vector<std::string> texts;
  for (std::size_t row = 0; row < s.Scored().History().size(); ++row)
    texts.push_back(s.Scored().History().Text(row));
  return texts;
}

// The texts of a file's lines, as the staging list shows them.
inline std::vector<std::string> LineTexts(const std::vector<HistoryLine>& lines) {
  std::vector<std::string> texts;
  for (const HistoryLine& line : lines) texts.emplace_back(line.Text());
  return texts;
}

inline std::vector<std::string> StagingTexts(const Session& s) {
  return LineTexts(s.Staging().Items());
}

// Entry i is the bet with catalogue index i, as in Counters and SessionState::visible, so the
// three can be read side by side.
inline std::vector<std::string> LabelTexts(const ViewedSession& s) {
  std::vector<std::string> texts;
  for (int i = 0; i < kBetCount; ++i) texts.push_back(s.LabelText(i));
  return texts;
}

inline std::vector<BetCounter> Counters(const Session& s) {
  std::vector<BetCounter> all;
  for (int i = 0; i < kBetCount; ++i) all.push_back(s.Scored().Store().Counter(i));
  return all;
}

// `label` must be one the catalogue has: the index looked up is dereferenced without a check. The
// same holds for LabelVisible.
inline std::string LabelText(const ViewedSession& s, std::string_view label) {
  return s.LabelText(*CatalogueIndexOfLabel(label));
}

inline bool LabelVisible(const ViewedSession& s, std::string_view label) {
  return s.LabelVisible(*CatalogueIndexOfLabel(label));
}

struct SessionState {
  int totalSpins;
  std::string totalText;
  std::vector<BetCounter> counters;
  std::vector<std::string> labels;
  std::vector<bool> visible;
  std::vector<std::string> history;
  bool historyVisible;
  std::vector<std::string> staging;
  DisplayMode mode;
  // Indexed by the numeric value of ViewFamily, not by position in kViewFamilies, so those values
  // must stay within 0 to 4.
  std::array<bool, 5> shown;
  TableLayout layout;
  std::optional<WheelKind> wheel;
  WheelOrder::Entries order;
  std::array<std::string, kSectorCount> sectorTexts;
  std::string customA;
  std::string customE;
  bool timerEnabled;
  std::uint32_t intervalMs;
  bool stopVisible;
  bool indicatorVisible;

  // Compares member by member, so a field added above takes part at once.
  friend bool operator==(const SessionState&, const SessionState&) = default;
};

inline SessionState StateOf(const ViewedSession& s) {
  // Value-initialised: a field that StateOf does not fill is zero or empty in both copies,
  // compares equal, and so hides a change. Fill each new field here.
  SessionState state{};
  state.totalSpins = s.Scored().Store().TotalSpins();
  state.totalText = s.TotalText();
  state.counters = Counters(s);
  state.labels = LabelTexts(s);
  for (int i = 0; i < kBetCount; ++i) state.visible.push_back(s.LabelVisible(i));
  state.history = HistoryTexts(s);
  state.historyVisible = s.HistoryListVisible();
  state.staging = StagingTexts(s);
  state.mode = s.Mode();
  for (ViewFamily f : kViewFamilies) state.shown[static_cast<std::size_t>(f)] = s.FamilyShown(f);
  state.layout = s.Wheel().layout;
  state.wheel = s.Wheel().selected;
  state.order = s.Wheel().order.entries();
  state.sectorTexts = s.Wheel().sectorTexts;
  state.customA = s.Wheel().customA;
  state.customE = s.Wheel().customE;
  state.timerEnabled = s.Simulation().Running();
  state.intervalMs = s.Simulation().IntervalMs();
  state.stopVisible = s.Simulation().StopVisible();
  state.indicatorVisible = s.Simulation().IndicatorVisible();
  return state;
}

// A summary only: counters, labels, wheel order and custom strings are left out, and lists appear
// as their sizes. Two unequal states can therefore print the same text. A wheel of -1 means none
// is selected.
inline void PrintTo(const SessionState& s, std::ostream* os) {
  *os << "{total " << s.totalSpins << " '" << s.totalText << "', history " << s.history.size()
      << " rows" << (s.historyVisible ? "" : " (hidden)") << ", staging " << s.staging.size()
      << " lines, timer " << (s.timerEnabled ? "on" : "off") << " " << s.intervalMs << " ms, stop "
      << s.stopVisible << ", indicator " << s.indicatorVisible << ", wheel "
      << (s.wheel ? static_cast<int>(*s.wheel) : -1) << ", layout " << static_cast<int>(s.layout)
      << ", mode " << static_cast<int>(s.mode) << "}";
}

// A session that has seen some use: a selected wheel, spins, a hidden family, a mode.
inline void Populate(ViewedSession& s) {
  // The wheel comes before the spins because 37 stands for the double zero, which the American
  // wheel has. The repeated 17 gives one number two hits in a row.
  s.SelectWheel(WheelKind::American);
  for (int v : {5, 0, 37, 17, 17, 36}) s.EnterSpin(static_cast<SpinValue>(v));
  s.FamilyToggle(ViewFamily::Fours);
  s.ShowCounter(DisplayMode::MaxMiss);
}

}  // namespace vornix::testing_session
