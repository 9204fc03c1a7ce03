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
#include "files/replay.hpp"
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

Session::Session(TimeOfDayClock clock, MonotonicClock steady, WallClock wall)
    : scored_(steady),
      simulation_(std::move(clock)),
      steady_(std::move(steady)),
      wall_(std::move(wall)),
      settingsFolder_(vornix::SettingsFolder::Open(WorkingDirectory())) {}

// ---- Spin entry, history, Clear all

void Session::EnterSpin(SpinValue spin) {
  EnterSpinAs(spin, !simulation_.Running(), false);
}

void Session::EnterSpinAs(SpinValue spin, bool listed, bool simulated) {
  if (scored_.Store().AtSpinLimit() || !IsSpinValue(spin)) return;
  const RecordedSpin recorded{spin, listed, CurrentOrderIndex()};
  totalWritten_ = true;
  historyVisible_ = true;
  // The labels are read from the store when the window asks, so refreshing them after
  // every spin costs nothing here.
  labelsWritten_ = true;
  scored_.Apply(Change::Add(recorded, simulated ? kNoTime : EntryNow()), !simulated);
}

EntryTime Session::EntryNow() const {
  const std::int64_t now = wall_ ? wall_() : kNoTime;
  return now > 0 ? now : kNoTime;
}

std::uint32_t Session::CurrentOrderIndex() {
  if (orderIndex_ == kNoOrder) orderIndex_ = scored_.Intern(wheel_.order, wheel_.Pockets());
  return orderIndex_;
}

void Session::ClearAll() {
  ClearAllState();
  // Clearing an empty record changes nothing that undo could bring back.
  if (scored_.Record().size() > 0) scored_.Apply(Change::Replace(ChangeKind::ClearAll));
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
  if (scored_.Record().size() > 0) scored_.Apply(Change::Replace(ChangeKind::NewSimulation));
}

void Session::Run() {
  if (scored_.Store().AtSpinLimit()) return;
  historyVisible_ = true;
  simulation_.Run();
}

void Session::Stop() {
  simulation_.Stop();
  FlushJournal();
}

void Session::Tick() {
  // Only a running simulation ticks; a stray call must not list a spin twice.
  if (!simulation_.Running()) return;
  if (scored_.Store().AtSpinLimit()) {
    // The last simulated spins still reach the journal while the ticks do nothing.
    scored_.FlushJournalIfDue();
    return;
  }
  // The wheel strings admit only pockets, so every entry names a number button.
  if (const auto spin = simulation_.Tick(wheel_.order, wheel_.Pockets())) {
    // A spin entered while the simulation runs lists nothing; the tick lists its own.
    EnterSpinAs(*spin, true, true);
  }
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
  return totalWritten_ ? std::to_string(scored_.Store().TotalSpins()) : std::string();
}

std::string Session::LabelText(int catalogueIndex) const {
  const std::optional<int> value = LabelValue(catalogueIndex);
  return value ? std::to_string(*value) : std::string();
}

// ---- Wheel

void Session::ClickWheel(WheelKind kind) {
  if (wheel_.selected == kind) return;
  wheel_.selected = kind;
  SelectWheel(kind);
}

void Session::SelectWheel(WheelKind kind) {
  // The next spin interns whatever order is in force.
  orderIndex_ = kNoOrder;
  auto parsed = ParseWheelString(wheel_.WheelString(kind));
  if (!parsed) {
    // A bad string still changes the order: the pockets as far as the string was read
    // are put in force (the rest 0), and spins entered afterwards count on that partial
    // order, as the wheel has always behaved. The layout, the sector texts and the
    // selection stay as they were.
    wheel_.order = parsed.error().PartialOrder();
    throw Error(std::move(parsed.error().failure));
  }
  wheel_.order = *parsed;
  wheel_.layout = IsAmericanLayoutKind(kind) ? TableLayout::American : TableLayout::European;
  wheel_.sectorTexts = vornix::SectorTexts(wheel_.order, PocketCount(kind));
  wheel_.selected = kind;
}

// ---- History files

void Session::Save(const std::string& path) const {
  if (Status failure = WriteChosenFile(path, FormatHistory(scored_.History().NewestFirst()))) {
    throw Error(std::move(*failure));
  }
}

void Session::Open(const std::string& path) {
  using Kind = HistoryInputFailure::Kind;
  openIgnoredBytes_ = 0;
  openSpinsLeftOut_ = 0;
  auto read = ReadHistoryFile(path);
  if (const auto* refused = std::get_if<HistoryInputFailure>(&read)) {
    Failure failure{FailureCode::CannotOpen, FullFileName(path), 0, {}, refused->error};
    switch (refused->kind) {
      case Kind::NotRegular:
        failure.code = FailureCode::NotRegular;
        break;
      case Kind::Utf16:
        failure.code = FailureCode::OpenUtf16;
        break;
      case Kind::OnlyNul:
        failure.code = FailureCode::OpenOnlyNul;
        break;
      case Kind::BadLine:
        failure.code = FailureCode::BadSpinLine;
        failure.line = refused->bad.number;
        failure.text = refused->bad.text;
        break;
      case Kind::Unreadable:
        break;
    }
    throw Error(std::move(failure));
  }
  HistoryInput& input = std::get<HistoryInput>(read);
  const std::size_t leftOut = SpinsLeftOut(input.contents);
  Replay(std::move(input.contents));
  openIgnoredBytes_ = input.ignoredBytes;
  openSpinsLeftOut_ = leftOut;
}

void Session::Replay(HistoryContents contents) {
  // The replay, oldest first up to the limit, as one change: one undo brings back the
  // record from before the Open.
  ClearAllState();
  const std::uint32_t order = CurrentOrderIndex();
  std::vector<RecordedSpin> spins;
  {
    const std::vector<SpinValue> replayed = ReplayedSpins(contents);
    spins.reserve(replayed.size());
    for (const SpinValue spin : replayed) spins.push_back(RecordedSpin{spin, true, order});
  }
  const std::size_t kept = spins.size();
  // The record takes the spins themselves: a full file's are a quarter of a megabyte.
  historyVisible_ = kept > 0;
  staging_.Assign(std::move(contents.lines));
  if (scored_.Record().size() > 0 || !spins.empty()) {
    scored_.Apply(Change::Replace(ChangeKind::Open, std::move(spins)));
  }
}

void Session::CheckDeletable(const std::string& path) const {
  if (CheckReadable(path)) throw Error(Failure{FailureCode::FileIo, FullFileName(path)});
}

void Session::Delete(const std::string& path) const {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::remove(path.c_str()) != 0) {
    throw Error(Failure{FailureCode::FileIo, FullFileName(path), 0, {}, errno});
  }
}

// ---- Settings file and Exit

namespace {

// The place of a View family in Settings::familyShown: the order of the file's lines.
constexpr std::size_t ViewLine(ViewFamily family) {
  switch (family) {
    case ViewFamily::Numbers:
      return 0;
    case ViewFamily::Doubles:
      return 1;
    case ViewFamily::Fours:
      return 2;
    case ViewFamily::Columns:
      return 3;
    case ViewFamily::TwoColumns:
      return 4;
  }
  return 0;
}

}  // namespace

void Session::LoadSettings() {
  Result<std::optional<Settings>> loaded = LoadSettingsFile(settingsFolder_);
  if (!loaded) throw Error(std::move(loaded.error()));
  if (!*loaded) {
    SelectWheel(WheelKind::American);
    return;
  }
  const Settings& settings = **loaded;
  for (const ViewFamily family : kViewFamilies) {
    if (!settings.familyShown[ViewLine(family)]) FamilyToggle(family);
  }
  wheel_.customA = settings.customA;
  wheel_.customE = settings.customE;
  // Each selected kind in turn, as the file lists them: with several, the last one stays.
  for (const WheelKind kind : settings.wheelsSelected) SelectWheel(kind);
}

void Session::SaveSettings() const {
  Settings settings;
  for (const ViewFamily family : kViewFamilies) {
    settings.familyShown[ViewLine(family)] = FamilyShown(family);
  }
  settings.customA = wheel_.customA;
  settings.customE = wheel_.customE;
  if (wheel_.selected) settings.wheelsSelected = {*wheel_.selected};
  if (Status failure = SaveSettingsFile(settingsFolder_, settings)) {
    throw Error(std::move(*failure));
  }
}

// ---- Undo, redo, corrections

std::string Session::UndoCaption() const {
  const std::string what = scored_.Record().UndoText();
  return what.empty() ? "Undo" : "Undo " + what;
}

std::string Session::RedoCaption() const {
  const std::string what = scored_.Record().RedoText();
  return what.empty() ? "Redo" : "Redo " + what;
}

bool Session::ApplyEdit(const Change& change) {
  if (simulation_.Running()) return false;
  // A refused change leaves the lists as they are.
  const vornix::Record& record = scored_.Record();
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
  if (simulation_.Running()) return false;
  const std::size_t index = scored_.Record().IndexOfRow(row);
  if (index == vornix::Record::npos) return false;
  return ApplyEdit(Change::Remove(index));
}

bool Session::CorrectSpin(std::size_t row, std::string_view text) {
  if (simulation_.Running()) return false;
  const std::size_t index = scored_.Record().IndexOfRow(row);
  if (index == vornix::Record::npos) return false;
  const auto value = HistoryLineSpin(text);
  if (!value) {
    throw Error("'" + LineTextForMessage(text) + "' is not a spin: type 0 to 36, or 00");
  }
  const RecordedSpin& spin = scored_.Record().Spins()[index];
  if (spin.value == *value) return false;
  if (!scored_.Record().Orders()[spin.order].Holds(*value)) {
    throw Error("The wheel of that spin has no " + SpinText(*value));
  }
  return ApplyEdit(Change::Correct(index, *value));
}

bool Session::PasteSpins(const std::vector<SpinValue>& oldestFirst) {
  if (simulation_.Running() || oldestFirst.empty() || oldestFirst.size() > SpinRoom()) return false;
  std::array<bool, kSpinValueCount> held{};
  for (int v = 0; v < kSpinValueCount; ++v) held[v] = wheel_.Holds(static_cast<SpinValue>(v));
  for (const SpinValue spin : oldestFirst) {
    if (!IsSpinValue(spin) || !held[static_cast<std::size_t>(spin)]) return false;
  }
  const vornix::Record& record = scored_.Record();
  std::vector<RecordedSpin> spins;
  spins.reserve(record.size() + oldestFirst.size());
  spins = record.Spins();
  const std::uint32_t order = CurrentOrderIndex();
  for (const SpinValue spin : oldestFirst) spins.push_back(RecordedSpin{spin, true, order});
  // The spins of one paste were entered at one moment; those before keep their own times.
  EntryTimes times;
  if (const EntryTime now = EntryNow(); now != kNoTime || !record.Times().empty()) {
    times.reserve(spins.size());
    times = record.Times();
    times.resize(record.size(), kNoTime);
    times.resize(spins.size(), now);
  }
  return ApplyEdit(Change::Replace(ChangeKind::Paste, std::move(spins), std::move(times)));
}

// ---- The journal

void Session::FlushJournal() {
  scored_.FlushJournal();
}

}  // namespace vornix
