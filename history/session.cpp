/*
 * Carries out the program's commands on one shared state that the window reads back. Every spin,
 * whether entered, drawn by Tick or replayed by Open, goes through EnterSpin, which counts it in
 * store_ using the current wheel order. A wheel therefore has to be selected first, which
 * LoadSettings does from the settings file or, when there is none, with the American wheel.
 * timerEnabled_ decides whether Tick draws and also which method lists a spin in the history.
 * ClearAll is the common starting point of a new simulation and of an opened file.
 */
#include "history/session.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "history/file_io.hpp"
#include "history/history_file.hpp"
#include "history/settings_file.hpp"
#include "wheel/integer_text.hpp"
#include "wheel/sectors.hpp"

namespace vornix {

// For 01:02:03.004 local time this gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004. The largest
// values of a day are near 86.4 million, well within 32 bits.
std::uint32_t SystemTimeOfDayMs() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return static_cast<std::uint32_t>(
      ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

Session::Session(TimeOfDayClock clock) : clock_(std::move(clock)) {}

// ---- Spin entry, history, Clear all

void Session::EnterSpin(SpinValue spin) {
  // A refused spin returns before any display flag changes.
  if (!store_.RecordSpin(spin, order_)) return;
  totalWritten_ = true;
  historyVisible_ = true;
  // While the timer runs, Tick adds the history entry itself; pushing here too would list each
  // drawn spin twice. A spin entered by hand meanwhile is counted but not listed.
  if (!timerEnabled_) history_.Push(spin);
  // The labels are read from the store when the window asks, so refreshing them after
  // every spin costs nothing here.
  labelsWritten_ = true;
}

// Wheel, layout, display mode, shown families, interval and generator all stay as they are.
void Session::ClearAll() {
  history_.Clear();
  historyVisible_ = true;
  staging_.Clear();
  store_.ClearStore();
  totalWritten_ = true;
  labelsWritten_ = true;  // every label reads "0" now, whatever the mode
  timerEnabled_ = false;
  stopVisible_ = false;
  indicatorVisible_ = false;
}

// ---- Simulation

void Session::NewSimulation() {
  // This must come first, because it resets the three flags set below. The generator is not
  // reseeded, so the draws go on from its present state, unlike in Run.
  ClearAll();
  stopVisible_ = true;
  timerEnabled_ = true;
  indicatorVisible_ = true;
}

void Session::Run() {
  // Run keeps the existing counts, so a full store leaves nothing to simulate.
  if (store_.TotalSpins() >= StatisticsStore::SpinLimit) return;
  historyVisible_ = true;
  indicatorVisible_ = true;
  stopVisible_ = true;
  Reseed();
  timerEnabled_ = true;
}

void Session::Stop() {
  timerEnabled_ = false;
}

void Session::Reseed() {
  // The same clock reading gives the same sequence of draws.
  generator_.seed(clock_());
}

int Session::DrawPosition(int count) {
  // Rejection keeps every position equally likely: a plain modulo would favour the
  // low positions.
  const auto n = static_cast<std::uint32_t>(count);
  // The limit is the last value of the highest complete group of n. For n = 37, 2^32 leaves a
  // remainder of 7, so the limit is 4294967288 and the top 7 values are drawn again. The outer % n
  // covers an n that divides 2^32 exactly: the remainder is then 0 and nothing is rejected. count
  // must be above zero.
  const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % n + 1) % n;
  std::uint32_t x = 0;
  do {
    x = static_cast<std::uint32_t>(generator_());
  } while (x > limit);
  return static_cast<int>(x % n);
}

void Session::Tick() {
  // Only a running timer ticks; a stray call must not list a spin twice.
  if (!timerEnabled_ || store_.TotalSpins() >= StatisticsStore::SpinLimit) return;
  const SpinValue spin = order_[DrawPosition(CurrentPocketCount())];
  // The wheel strings admit only pockets, so every entry names a number button.
  if (!IsSpinValue(spin)) return;
  EnterSpin(spin);
  history_.Push(spin);
}

void Session::ApplyDelay(std::string_view spinEditText) {
  // Text that yields no integer counts as 0 and so ends up as the shortest interval, 1 ms.
  const std::int64_t seconds = ParseIntegerText(spinEditText).value_or(0);
  // 4294967 seconds make 4294967000 ms, which fits into 32 bits; 4294968 seconds do not. The check
  // precedes both assignments, so a refused delay changes neither the interval nor the text.
  if (seconds < 0 || seconds * 1000 > 0xFFFFFFFFLL) {
    throw Error("Delay must be from 0 to 4294967 seconds");
  }
  intervalMs_ = seconds == 0 ? 1 : static_cast<std::uint32_t>(seconds * 1000);
  delayText_ = std::string(spinEditText);
}

// ---- Table display

void Session::ShowCounter(DisplayMode mode) {
  mode_ = mode;
  // Choosing a counter makes the labels show values even before the first spin.
  labelsWritten_ = true;
}

void Session::FamilyToggle(ViewFamily family) {
  auto& shown = shown_[static_cast<std::size_t>(family)];
  shown = !shown;
}

namespace {

// No value means that the View menu cannot hide the family. ZeroPair has no entry of its own and
// follows Doubles.
std::optional<ViewFamily> ViewFamilyOf(BetFamily family) {
  switch (family) {
    case BetFamily::Numbers:
      return ViewFamily::Numbers;
    case BetFamily::ZeroPair:
    case BetFamily::Doubles:
      return ViewFamily::Doubles;
    case BetFamily::Fours:
      return ViewFamily::Fours;
    case BetFamily::Columns:
      return ViewFamily::Columns;
    case BetFamily::TwoColumns:
      return ViewFamily::TwoColumns;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool Session::LabelVisible(int catalogueIndex) const {
  const Bet& bet = BetCatalogue()[static_cast<std::size_t>(catalogueIndex)];
  const bool american = layout_ == TableLayout::American;
  // The labels of the 00 cell exist only in the American layout.
  const bool doubleZeroCell = (bet.family == BetFamily::Numbers && bet.number == kDoubleZero) ||
                              bet.family == BetFamily::ZeroPair ||
                              bet.family == BetFamily::FiveNumbers;
  // The layout outranks the View menu: in the European layout these labels stay hidden even when
  // their family is shown.
  if (doubleZeroCell && !american) return false;
  const auto view = ViewFamilyOf(bet.family);
  return !view || FamilyShown(*view);
}

std::string Session::TotalText() const {
  return totalWritten_ ? std::to_string(store_.TotalSpins()) : std::string();
}

std::string Session::LabelText(int catalogueIndex) const {
  const std::optional<int> value = LabelValue(catalogueIndex);
  return value ? std::to_string(*value) : std::string();
}

// ---- Wheel

std::string_view Session::WheelString(WheelKind kind) const {
  // For the custom kinds the view points into customA_ or customE_, so it must not be kept across
  // a change of that text.
  switch (kind) {
    case WheelKind::American:
      return kAmericanWheelString;
    case WheelKind::European:
      return kEuropeanWheelString;
    case WheelKind::CustomA:
      return customA_;
    case WheelKind::CustomE:
      return customE_;
  }
  return {};
}

void Session::ClickWheel(WheelKind kind) {
  if (selected_ == kind) return;
  selected_ = kind;
  SelectWheel(kind);
}

void Session::SelectWheel(WheelKind kind) {
  // Parsing comes first: if it throws, the layout and the sector texts still belong to the wheel
  // before.
  ParseWheelString(WheelString(kind), order_);
  SetLayout(IsAmericanLayoutKind(kind) ? TableLayout::American : TableLayout::European);
  // The qualifier is needed because the member SectorTexts would hide the free function. The count
  // is taken from kind, since selected_ still names the wheel before.
  sectorTexts_ = vornix::SectorTexts(order_, PocketCount(kind));
  selected_ = kind;
}

// ---- History files

void Session::Save(const std::string& path) const {
  // The file holds the newest spin first, the order that Open reverses when it replays one.
  const auto failure = WriteFileAtomically(path, FormatHistory(history_.NewestFirst()));
  if (!failure) return;
  if (failure->stage == FileFailure::Stage::Write) throw Error("Stream write error");
  throw Error("Cannot create file " + FullFileName(path));
}

void Session::Open(const std::string& path) {
  const ReadResult read = ReadWholeFile(path);
  if (read.failure) throw Error("Cannot open file " + FullFileName(path));
  auto parsed = ParseHistory(read.bytes);
  if (const auto* bad = std::get_if<BadHistoryLine>(&parsed)) {
    throw Error("Line " + std::to_string(bad->number) + " of " + FullFileName(path) +
                " is not a spin: '" + LineTextForMessage(bad->text) + "'");
  }
  auto& contents = std::get<HistoryContents>(parsed);

  ClearAll();
  // ClearAll turns the history list on, so this has to follow it. The first spin counted below
  // turns it on again; the staging list stays in view only if none is counted.
  historyVisible_ = false;
  staging_.Assign(std::move(contents.lines));
  // A file listing 5, 12, 0 is entered as 0, 12, 5. ClearAll has stopped the timer, so EnterSpin
  // also lists each spin. If the limit is reached, it is the newest spins that are left out.
  for (auto spin = contents.spins.rbegin(); spin != contents.spins.rend(); ++spin) {
    EnterSpin(*spin);
    if (store_.TotalSpins() >= StatisticsStore::SpinLimit) break;
  }
}

void Session::CheckDeletable(const std::string& path) const {
  if (CheckReadable(path)) throw FileIoError();
}

void Session::Delete(const std::string& path) const {
  std::error_code ec;
  // The check for a regular file matters because remove would also delete an empty folder.
  if (!std::filesystem::is_regular_file(path, ec) || std::remove(path.c_str()) != 0) {
    throw FileIoError();
  }
}

// ---- Settings file and Exit

void Session::LoadSettings() {
  std::error_code ec;
  if (!std::filesystem::exists(kSettingsFileName, ec)) {
    SelectWheel(WheelKind::American);
    return;
  }
  const ReadResult read = ReadWholeFile(kSettingsFileName);
  if (read.failure) throw Error(IoErrorText(*read.failure));
  const SettingsLines lines = SplitSettingsLines(read.bytes);
  for (std::size_t i = 0; i < kViewFamilies.size(); ++i) {
    if (lines[i] == "FALSE") FamilyToggle(kViewFamilies[i]);
  }
  // The custom texts must be in place before the loop below, because SelectWheel parses them.
  customA_ = lines[5];
  customE_ = lines[6];
  for (std::size_t i = 0; i < kWheelKinds.size(); ++i) {
    // If several lines say TRUE, each wheel is selected in turn and the last one stays.
    if (lines[7 + i] == "TRUE") SelectWheel(kWheelKinds[i]);
  }
}

void Session::SaveSettings() const {
  auto word = [](bool b) { return std::string(b ? "TRUE" : "FALSE"); };
  SettingsLines lines;
  for (std::size_t i = 0; i < kViewFamilies.size(); ++i) lines[i] = word(shown_[i]);
  lines[5] = customA_;
  lines[6] = customE_;
  for (std::size_t i = 0; i < kWheelKinds.size(); ++i) {
    // With no wheel selected, the comparison is false for every kind and all marks are written as
    // FALSE.
    lines[7 + i] = word(selected_ == kWheelKinds[i]);
  }
  if (const auto failure = WriteFileAtomically(kSettingsFileName, FormatSettingsLines(lines))) {
    throw Error(IoErrorText(*failure));
  }
}

}  // namespace vornix
