/*
 * Composes the main window's patterned object names and gathers its full list of names. The names
 * of number buttons and menu titles are built from a number or a menu's name; the others come from
 * the header's constants, the bet catalogue and the layout's tables. MainWindowNames() goes
 * through the same two helpers, so a listed name and one asked for singly cannot differ. Nothing
 * is cached: the list is built anew at each call.
 */
#include "ui/control_names.hpp"

#include "statistics/bet_catalogue.hpp"
#include "ui/table_layout.hpp"
#include "wheel/spin_value.hpp"

namespace vornix::ui::names {

// The number goes in without padding: 0 gives "Btn0", and 37, the double zero, gives "Btn37".
QString NumberButton(int n) {
  return QStringLiteral("Btn%1").arg(n);
}

// "File1" gives "File1Title". The suffix keeps the title's action apart from the menu itself,
// which carries the bare name.
QString MenuTitle(const char* menu) {
  return QStringLiteral("%1Title").arg(QLatin1String(menu));
}

// A new single constant has to be added to this list by hand. Names of dialogs stay out: the Delay
// dialog's caption shares "StaticText1" with the simulation indicator, so listing it would break
// the rule that each name occurs once.
QStringList MainWindowNames() {
  QStringList names{kMainWindow,
                    kClientArea,
                    kSimulationTimer,
                    kTypedEntryTimer,
                    kCancelKey,
                    kDoubleZeroCell,
                    kZeroCell,
                    kSpinsLabel,
                    kSpinsCaption,
                    kMissCaption,
                    kMaxMissCaption,
                    kCountCaption,
                    kSpinLimitNote,
                    kClearAllButton,
                    kRunButton,
                    kStopButton,
                    kExitButton,
                    kSimulationIndicator,
                    kTypedPending,
                    kNotice,
                    kHistoryList,
                    kStagingList,
                    kMenuBar,
                    kNewSimulationItem,
                    kOpenItem,
                    kSaveItem,
                    kDeleteItem,
                    kFileSeparator,
                    kExitItem,
                    kUndoItem,
                    kRedoItem,
                    kRemoveSpinItem,
                    kCorrectSpinItem,
                    kPasteSpinsItem,
                    kImportSpinsItem,
                    kExportItem,
                    kStatisticsSeparator,
                    kStatisticsItem,
                    kZoomSeparator,
                    kZoomInItem,
                    kZoomOutItem,
                    kActualSizeItem,
                    kWheelItem,
                    kSpeedItem,
                    kSequentialMonitoringItem,
                    kRestoreRecordItem,
                    kContentsItem,
                    kAboutItem,
                    kTablesSeparator,
                    kNewTableItem,
                    kCloseTableItem,
                    kReopenTableItem,
                    kTableTabs,
                    kTableTabsBand,
                    kNextTableKey,
                    kPreviousTableKey};
  for (const char* menu :
       {kFileMenu, kEditMenu, kViewMenu, kCounterMenu, kOptionsMenu, kHighlightMenu, kHelpMenu}) {
    names << menu << MenuTitle(menu);
  }
  // These loops follow their arrays and tables, so an entry added there is listed without a change
  // here.
  for (const char* item : kFamilyItems) names << item;
  for (const char* item : kCounterItems) names << item;
  for (const char* item : kHighlightItems) names << item;
  for (int n = 0; n < kSpinValueCount; ++n) names << NumberButton(n);
  for (const Bet& bet : BetCatalogue()) names << QString::fromStdString(bet.label);
  // An outside box is two objects, its shape and its caption, and so gives two names.
  for (const OutsideBox& box : kOutsideBoxes) names << box.shape << box.caption;
  for (const SectorLineCaption& caption : kSectorLineCaptions) names << caption.name;
  for (const PocketText& text : kPocketTexts) names << text.name;
  return names;
}

}  // namespace vornix::ui::names
