#include "table/session.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "errors/bug.hpp"
#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "files/history_input.hpp"
#include "files/replay.hpp"
#include "files/settings_file.hpp"
#include "wheel/integer_text.hpp"
#include "wheel/sectors.hpp"

namespace vornix {

Session::Session(TimeOfDayClock clock, MonotonicClock steady, WallClock wall)
    : scored_(steady),
      simulation_(std::move(clock)),
      steady_(std::move(steady)),
      wall_(std::move(wall)) {}

// ---- Spin entry, history, Clear all

void Session::EnterSpin(SpinValue spin) {
  EnterSpinAs(spin, !simulation_.Running(), false);
}

void Session::EnterSpinAs(SpinValue spin, bool listed, bool simulated) {
  if (scored_.Store().AtSpinLimit() || !IsSpinValue(spin)) return;
  const RecordedSpin recorded{spin, listed, CurrentOrderIndex()};
  historyVisible_ = true;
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

// ---- Wheel

void Session::SetCustomWheel(WheelKind kind, std::string text) {
  VORNIX_BUG_IF(kind != WheelKind::CustomA && kind != WheelKind::CustomE,
                "only the custom wheels have a text of their own");
  (kind == WheelKind::CustomA ? wheel_.customA : wheel_.customE) = std::move(text);
}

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

// ---- Undo, redo, corrections

std::string UndoCaption(const Session& session) {
  const std::string what = session.Scored().Record().UndoText();
  return what.empty() ? "Undo" : "Undo " + what;
}

std::string RedoCaption(const Session& session) {
  const std::string what = session.Scored().Record().RedoText();
  return what.empty() ? "Redo" : "Redo " + what;
}

bool Session::ApplyEdit(const Change& change) {
  if (simulation_.Running()) return false;
  // A refused change leaves the lists as they are.
  const vornix::Record& record = scored_.Record();
  const std::uint64_t revision = record.revision();
  staging_.Clear();
  historyVisible_ = true;
  scored_.Apply(change);
  return record.revision() != revision;
}

bool Session::Undo() {
  return CanUndo(*this) && ApplyEdit(Change::Undo());
}

bool Session::Redo() {
  return CanRedo(*this) && ApplyEdit(Change::Redo());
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
  if (simulation_.Running() || oldestFirst.empty() || oldestFirst.size() > SpinRoom(*this))
    return false;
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
