#include "table/session.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "files/history_input.hpp"
#include "files/settings_file.hpp"
#include "wheel/integer_text.hpp"
#include "wheel/sectors.hpp"

namespace vornix {

namespace {

std::string WorkingDirectory() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::string() : folder.string();
}

}  // namespace

Session::Session(TimeOfDayClock clock, MonotonicClock steady)
    : scored_(steady),
      simulation_(std::move(clock)),
      steady_(std::move(steady)),
      settingsFolder_(WorkingDirectory()) {}

// ---- Spin entry, history, Clear all

void Session::EnterSpin(SpinValue spin) {
  EnterSpinAs(spin, !TimerEnabled(), false);
}

void Session::EnterSpinAs(SpinValue spin, bool listed, bool simulated) {
  if (AtSpinLimit() || !IsSpinValue(spin)) return;
  const RecordedSpin recorded{spin, listed, CurrentOrderIndex()};
  totalWritten_ = true;
  historyVisible_ = true;
  // The labels are read from the store when the window asks, so refreshing them after
  // every spin costs nothing here.
  labelsWritten_ = true;
  scored_.Apply(Change::Add(recorded), !simulated);
}

std::uint32_t Session::CurrentOrderIndex() {
  if (orderIndex_ == kNoOrder) orderIndex_ = scored_.Intern(wheel_.order, CurrentPocketCount());
  return orderIndex_;
}

void Session::ClearAll() {
  ClearAllState();
  // Clearing an empty record changes nothing that undo could bring back.
  if (Record().size() > 0) scored_.Apply(Change::Replace(ChangeKind::ClearAll));
}

void Session::ClearAllState() {
  historyVisible_ = true;
  staging_.Clear();
  totalWritten_ = true;
  labelsWritten_ = true;  // every label reads "0" now, whatever the mode
  simulation_.Reset();
}

// ---- Simulation

void Session::NewSimulation() {
  ClearAllState();
  simulation_.Start();
  if (Record().size() > 0) scored_.Apply(Change::Replace(ChangeKind::NewSimulation));
}

void Session::Run() {
  if (AtSpinLimit()) return;
  historyVisible_ = true;
  simulation_.Run();
}

void Session::Stop() {
  simulation_.Stop();
  FlushJournal();
}

void Session::Tick() {
  // Only a running simulation ticks; a stray call must not list a spin twice.
  if (!TimerEnabled()) return;
  if (AtSpinLimit()) {
    // The last simulated spins still reach the journal while the ticks do nothing.
    scored_.FlushJournalIfDue();
    return;
  }
  // The wheel strings admit only pockets, so every entry names a number button.
  if (const auto spin = simulation_.Tick(wheel_.order, CurrentPocketCount())) {
    // A spin entered while the simulation runs lists nothing; the tick lists its own.
    EnterSpinAs(*spin, true, true);
  }
}

void Session::ApplyDelay(std::string_view spinEditText) {
  const std::int64_t seconds = ParseIntegerText(spinEditText).value_or(0);
  if (seconds < 0 || seconds * 1000 > 0xFFFFFFFFLL) {
    throw Error("Delay must be from 0 to 4294967 seconds");
  }
  simulation_.SetIntervalMs(static_cast<std::uint32_t>(seconds * 1000));
  delayText_ = std::string(spinEditText);
}

// ---- Table display

void Session::ShowCounter(DisplayMode mode) {
  mode_ = mode;
  labelsWritten_ = true;
}

void Session::FamilyToggle(ViewFamily family) {
  auto& shown = shown_[static_cast<std::size_t>(family)];
  shown = !shown;
}

namespace {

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
  const bool american = wheel_.layout == TableLayout::American;
  // The labels of the 00 cell exist only in the American layout.
  const bool doubleZeroCell = (bet.family == BetFamily::Numbers && bet.number == kDoubleZero) ||
                              bet.family == BetFamily::ZeroPair ||
                              bet.family == BetFamily::FiveNumbers;
  if (doubleZeroCell && !american) return false;
  const auto view = ViewFamilyOf(bet.family);
  return !view || FamilyShown(*view);
}

std::string Session::TotalText() const {
  return totalWritten_ ? std::to_string(Store().TotalSpins()) : std::string();
}

std::string Session::LabelText(int catalogueIndex) const {
  const std::optional<int> value = LabelValue(catalogueIndex);
  return value ? std::to_string(*value) : std::string();
}

// ---- Wheel

std::string_view Session::WheelString(WheelKind kind) const {
  if (const auto preset = PresetWheelString(kind)) return *preset;
  return kind == WheelKind::CustomA ? wheel_.customA : wheel_.customE;
}

void Session::ClickWheel(WheelKind kind) {
  if (wheel_.selected == kind) return;
  wheel_.selected = kind;
  SelectWheel(kind);
}

void Session::SelectWheel(WheelKind kind) {
  // A failed parse changes the order too, so the next spin interns whatever is in force.
  orderIndex_ = kNoOrder;
  ParseWheelString(WheelString(kind), wheel_.order);
  SetLayout(IsAmericanLayoutKind(kind) ? TableLayout::American : TableLayout::European);
  wheel_.sectorTexts = vornix::SectorTexts(wheel_.order, PocketCount(kind));
  wheel_.selected = kind;
}

// ---- History files

void Session::Save(const std::string& path) const {
  const std::string full = FullFileName(path);
  RemoveLeftoverTemporaries(std::filesystem::path(full).parent_path().string());
  const auto failure = WriteFileAtomically(path, FormatHistory(History().NewestFirst()));
  if (!failure) return;
  switch (failure->found) {
    case FileFailure::Found::SymbolicLink:
      throw Error("Cannot create file " + full +
                  ": it is a symbolic link, and Vornix does not write through links");
    case FileFailure::Found::NotRegular:
      throw Error("'" + full + "' is not a regular file");
    default:
      break;
  }
  if (failure->stage == FileFailure::Stage::Write) {
    throw Error("Stream write error: " + SystemErrorText(failure->error));
  }
  throw Error("Cannot create file " + full);
}

void Session::Open(const std::string& path) {
  using Kind = HistoryInputFailure::Kind;
  openIgnoredBytes_ = 0;
  auto read = ReadHistoryFile(path);
  if (const auto* failure = std::get_if<HistoryInputFailure>(&read)) {
    const std::string full = FullFileName(path);
    switch (failure->kind) {
      case Kind::NotRegular:
        throw Error("'" + full + "' is not a regular file");
      case Kind::Utf16:
        throw Error("Cannot open file " + full + ": " + std::string(kUtf16Text));
      case Kind::OnlyNul:
        throw Error("Cannot open file " + full + ": " + std::string(kOnlyNulText));
      case Kind::BadLine:
        throw Error("Line " + std::to_string(failure->bad.number) + " of " + full +
                    " is not a spin: '" + LineTextForMessage(failure->bad.text) + "'");
      case Kind::Unreadable:
        break;
    }
    throw Error("Cannot open file " + full);
  }
  HistoryInput& input = std::get<HistoryInput>(read);
  Replay(std::move(input.contents));
  openIgnoredBytes_ = input.ignoredBytes;
}

void Session::Replay(HistoryContents contents) {
  // The replay, oldest first up to the limit, as one change: one undo brings back the
  // record from before the Open.
  ClearAllState();
  const std::size_t kept = std::min<std::size_t>(contents.spinCount, vornix::Record::kSpinLimit);
  std::vector<RecordedSpin> spins;
  spins.reserve(kept);
  const std::uint32_t order = CurrentOrderIndex();
  // The last line is the oldest spin.
  for (auto line = contents.lines.rbegin(); spins.size() < kept; ++line) {
    if (const auto spin = line->Spin()) spins.push_back(RecordedSpin{*spin, true, order});
  }
  // The record takes the spins themselves: a full file's are a quarter of a megabyte.
  historyVisible_ = kept > 0;
  staging_.Assign(std::move(contents.lines));
  if (Record().size() > 0 || !spins.empty()) {
    scored_.Apply(Change::Replace(ChangeKind::Open, std::move(spins)));
  }
}

void Session::CheckDeletable(const std::string& path) const {
  if (CheckReadable(path)) throw FileIoError();
}

void Session::Delete(const std::string& path) const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::remove(path.c_str()) != 0) {
    throw FileIoError();
  }
}

// ---- Settings file and Exit

namespace {

// The line of the settings file that says whether a View family is shown.
constexpr std::size_t ViewLine(ViewFamily family) {
  switch (family) {
    case ViewFamily::Numbers:
      return settings_line::kShowNumbers;
    case ViewFamily::Doubles:
      return settings_line::kShowDoubles;
    case ViewFamily::Fours:
      return settings_line::kShowFours;
    case ViewFamily::Columns:
      return settings_line::kShowColumns;
    case ViewFamily::TwoColumns:
      return settings_line::kShowTwoColumns;
  }
  return settings_line::kShowNumbers;
}

}  // namespace

void Session::LoadSettings() {
  if (settingsFolder_.empty()) {
    SelectWheel(WheelKind::American);
    return;
  }
  RemoveLeftoverTemporaries(settingsFolder_);
  const std::string path = SettingsPath(settingsFolder_);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    SelectWheel(WheelKind::American);
    return;
  }
  const ReadResult read = ReadWholeFile(path, kSettingsFileLimit);
  if (read.failure) {
    switch (read.failure->found) {
      case FileFailure::Found::NotRegular:
        throw Error("'" + path + "' is not a regular file");
      case FileFailure::Found::TooLarge:
        throw Error(path + " is larger than 1 MiB: it is no settings file");
      default:
        throw Error(IoErrorText(*read.failure));
    }
  }
  const SettingsLines lines = SplitSettingsLines(read.bytes);
  for (const ViewFamily family : kViewFamilies) {
    if (lines[ViewLine(family)] == "FALSE") FamilyToggle(family);
  }
  wheel_.customA = lines[settings_line::kCustomA];
  wheel_.customE = lines[settings_line::kCustomE];
  for (const WheelKind kind : kWheelKinds) {
    if (lines[WheelLine(kind)] == "TRUE") SelectWheel(kind);
  }
}

void Session::SaveSettings() const {
  // A folder that was gone at start: creating a file in it fails as it would there.
  if (settingsFolder_.empty()) throw Error(IoErrorText({FileFailure::Stage::Create, ENOENT}));
  auto word = [](bool b) { return std::string(b ? "TRUE" : "FALSE"); };
  SettingsLines lines;
  for (const ViewFamily family : kViewFamilies) lines[ViewLine(family)] = word(FamilyShown(family));
  lines[settings_line::kCustomA] = wheel_.customA;
  lines[settings_line::kCustomE] = wheel_.customE;
  for (const WheelKind kind : kWheelKinds) lines[WheelLine(kind)] = word(wheel_.selected == kind);
  const std::string path = SettingsPath(settingsFolder_);
  if (const auto failure = WriteFileAtomically(path, FormatSettingsLines(lines))) {
    switch (failure->found) {
      case FileFailure::Found::SymbolicLink:
        throw Error(std::string(kSettingsFileName) + " in " + settingsFolder_ +
                    " is a symbolic link, and Vornix does not write through links: the "
                    "settings were not saved and the link is left as it is");
      case FileFailure::Found::NotRegular:
        throw Error("'" + path + "' is not a regular file: the settings were not saved");
      default:
        throw Error(IoErrorText(*failure));
    }
  }
}

// ---- Typed entry

bool Session::WheelHolds(SpinValue spin) const {
  return wheel_.Holds(spin);
}

Session::TypedKeyResult Session::EnterTyped(const TypedEntry::Result& typed) {
  TypedKeyResult result{typed.consumed, false};
  for (int i = 0; i < typed.count; ++i) {
    const auto spin = static_cast<SpinValue>(typed.numbers[static_cast<std::size_t>(i)]);
    if (WheelHolds(spin)) {
      EnterSpin(spin);
    } else {
      result.refused = true;
    }
  }
  return result;
}

Session::TypedKeyResult Session::TypeKey(TypedKey key, int digit) {
  const std::int64_t now = steady_();
  switch (key) {
    case TypedKey::Digit:
      return EnterTyped(typed_.Digit(digit, now, WheelHolds(kDoubleZero)));
    case TypedKey::Commit:
      return EnterTyped(typed_.Commit(now));
    case TypedKey::Backspace:
      return EnterTyped(typed_.Backspace(now));
    case TypedKey::Escape:
      return EnterTyped(typed_.Escape(now));
  }
  return {};
}

Session::TypedKeyResult Session::TypedPause() {
  return EnterTyped(typed_.Poll(steady_()));
}

std::optional<std::int64_t> Session::TypedDeadlineMs() const {
  const auto deadline = typed_.Deadline();
  if (!deadline) return std::nullopt;
  return std::max<std::int64_t>(0, *deadline - steady_());
}

// ---- Undo, redo, corrections

std::string Session::UndoCaption() const {
  const std::string what = Record().UndoText();
  return what.empty() ? "Undo" : "Undo " + what;
}

std::string Session::RedoCaption() const {
  const std::string what = Record().RedoText();
  return what.empty() ? "Redo" : "Redo " + what;
}

bool Session::ApplyEdit(const Change& change) {
  if (TimerEnabled()) return false;
  // A refused change leaves the lists as they are.
  const vornix::Record& record = Record();
  const std::uint64_t revision = record.revision();
  staging_.Clear();
  historyVisible_ = true;
  totalWritten_ = true;
  labelsWritten_ = true;
  scored_.Apply(change);
  return record.revision() != revision;
}

bool Session::Undo() {
  return CanUndo() && ApplyEdit(Change::Undo());
}

bool Session::Redo() {
  return CanRedo() && ApplyEdit(Change::Redo());
}

bool Session::RemoveSpin(std::size_t row) {
  if (TimerEnabled()) return false;
  const std::size_t index = Record().IndexOfRow(row);
  if (index == vornix::Record::npos) return false;
  return ApplyEdit(Change::Remove(index));
}

bool Session::CorrectSpin(std::size_t row, std::string_view text) {
  if (TimerEnabled()) return false;
  const std::size_t index = Record().IndexOfRow(row);
  if (index == vornix::Record::npos) return false;
  const auto value = HistoryLineSpin(text);
  if (!value) {
    throw Error("'" + LineTextForMessage(text) + "' is not a spin: type 0 to 36, or 00");
  }
  const RecordedSpin& spin = Record().Spins()[index];
  if (spin.value == *value) return false;
  if (!Record().Orders()[spin.order].Holds(*value)) {
    throw Error("The wheel of that spin has no " + SpinText(*value));
  }
  return ApplyEdit(Change::Correct(index, *value));
}

// ---- The journal

void Session::FlushJournal() {
  scored_.FlushJournal();
}

}  // namespace vornix
