/*
 * Turns a session's record and the display state into the text and visibility of the bet labels
 * and the spins label, and carries out the commands that touch both. The label queries read the
 * session's store and wheel at every call, so nothing here goes stale when the record changes.
 * Commands set the written flags, and until then LabelValue and TotalText give nothing. Settings
 * pass through in both directions: the families by their place in the file, the wheel by way of
 * the session.
 */
#include "ui/table_view_state.hpp"

#include "statistics/bet_catalogue.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "table/table_settings.hpp"

namespace vornix::ui {
namespace {

// ZeroPair goes with the Doubles command. A family that has no View command gives nullopt, which
// LabelVisible reads as not hidden by any toggle.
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

void TableViewState::ShowCounter(DisplayMode mode) {
  mode_ = mode;
  // Only the bet labels count as written here; the spins label has its own flag and may stay
  // empty.
  labelsWritten_ = true;
}

void TableViewState::FamilyToggle(ViewFamily family) {
  auto& shown = shown_[static_cast<std::size_t>(family)];
  shown = !shown;
}

std::optional<int> TableViewState::LabelValue(const Session& session, int catalogueIndex) const {
  if (!labelsWritten_) return std::nullopt;
  return session.Scored().Store().Field(catalogueIndex, mode_);
}

std::string TableViewState::LabelText(const Session& session, int catalogueIndex) const {
  const std::optional<int> value = LabelValue(session, catalogueIndex);
  return value ? std::to_string(*value) : std::string();
}

bool TableViewState::LabelVisible(const Session& session, int catalogueIndex) const {
  const Bet& bet = BetCatalogue()[static_cast<std::size_t>(catalogueIndex)];
  const bool american = session.Wheel().layout == TableLayout::American;
  // The labels of the 00 cell exist only in the American layout.
  const bool doubleZeroCell = (bet.family == BetFamily::Numbers && bet.number == kDoubleZero) ||
                              bet.family == BetFamily::ZeroPair ||
                              bet.family == BetFamily::FiveNumbers;
  if (doubleZeroCell && !american) return false;
  const auto view = ViewFamilyOf(bet.family);
  return !view || FamilyShown(*view);
}

std::string TableViewState::TotalText(const Session& session) const {
  return totalWritten_ ? std::to_string(session.Scored().Store().TotalSpins()) : std::string();
}

void TableViewState::ApplySettings(const Settings& settings) {
  for (const ViewFamily family : kViewFamilies) {
    // A toggle hides a family only while it is shown, so this counts on the state in which all
    // five start. For a family already hidden, the same call would show it again.
    if (!settings.familyShown[ViewLine(family)]) FamilyToggle(family);
  }
}

void TableViewState::StoreSettings(Settings& settings) const {
  for (const ViewFamily family : kViewFamilies) {
    settings.familyShown[ViewLine(family)] = FamilyShown(family);
  }
}

void ClearAll(Session& session, TableViewState& view) {
  view.TableWritten();
  session.ClearAll();
}

void NewSimulation(Session& session, TableViewState& view) {
  view.TableWritten();
  session.NewSimulation();
}

OpenLeftOut Open(Session& session, TableViewState& view, const std::string& path) {
  const OpenLeftOut opened = OpenHistoryFile(session, path);
  // Reached only when the read returns: an exception from it leaves both flags as they were.
  view.TableWritten();
  return opened;
}

void LoadSettings(const TableSettings& file, Session& session, TableViewState& view) {
  const std::optional<Settings> settings = file.Read();
  // Without settings the families stay as they are, but the empty optional still goes on to the
  // wheel.
  if (settings) view.ApplySettings(*settings);
  ApplyWheelSettings(session, settings);
}

void SaveSettings(const TableSettings& file, const Session& session, const TableViewState& view) {
  Settings settings;
  view.StoreSettings(settings);
  StoreWheelSettings(session, settings);
  file.Save(settings);
}

}  // namespace vornix::ui
