#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The names of the main window's controls, menus and timers, and of the dialogs' own
// windows: each object carries its name as its objectName, by which the tests, the
// layout dump and the accessibility checks find it. The code calls the controls by what
// they are (the spins label, the history list); the names are the program's documented
// ones and must not change. The rows of the bet labels, the outside boxes, their
// captions and the pocket texts keep their names beside their places (table_layout,
// the bet catalogue); MainWindowNames() lists every name of the window.
namespace vornix::ui::names {

// The window, its client area and the objects without a place of their own.
inline constexpr char kMainWindow[] = "MainForm";
inline constexpr char kClientArea[] = "ClientArea";
inline constexpr char kSimulationTimer[] = "Timer1";
inline constexpr char kTypedEntryTimer[] = "TypedTimer";
inline constexpr char kCancelKey[] = "CancelKey";
inline constexpr char kCorrectSpinDialog[] = "CorrectSpinDialog";

// The drawn table.
inline constexpr char kDoubleZeroCell[] = "Shape13";
inline constexpr char kZeroCell[] = "Shape14";
inline constexpr char kSpinsLabel[] = "LBr";
inline constexpr char kSpinsCaption[] = "Label4";
inline constexpr char kMissCaption[] = "TextMiss";
inline constexpr char kMaxMissCaption[] = "TextMax";
inline constexpr char kCountCaption[] = "TextCount";
inline constexpr char kSpinLimitNote[] = "LimitNote";
// The button of number n (37 is 00).
QString NumberButton(int n);

// The command strip above the table.
inline constexpr char kClearAllButton[] = "BtnClear";
inline constexpr char kRunButton[] = "BtnRun";
inline constexpr char kStopButton[] = "BtnStop";
inline constexpr char kExitButton[] = "BtnExit";
inline constexpr char kSimulationIndicator[] = "StaticText1";
inline constexpr char kTypedPending[] = "TypedPending";
inline constexpr char kNotice[] = "RestoreNotice";

// The tables' tab bar over the table, its holder, and the keys that step through the
// tables; the question before a table with spins closes, and the prompt for a tab's name.
inline constexpr char kTableTabs[] = "TableTabs";
inline constexpr char kTableTabsBand[] = "TableTabsBand";
inline constexpr char kNextTableKey[] = "NextTable1";
inline constexpr char kPreviousTableKey[] = "PreviousTable1";
inline constexpr char kCloseTableBox[] = "CloseTableBox";
inline constexpr char kRenameTableDialog[] = "RenameTableDialog";

// The two list boxes.
inline constexpr char kHistoryList[] = "ListBox1";
inline constexpr char kStagingList[] = "ListBox2";

// The menu bar. A menu's title in the bar is an action named after the menu.
inline constexpr char kMenuBar[] = "MainMenu1";
QString MenuTitle(const char* menu);
inline constexpr char kFileMenu[] = "File1";
inline constexpr char kNewSimulationItem[] = "New1";
inline constexpr char kOpenItem[] = "Open1";
inline constexpr char kImportSpinsItem[] = "ImportSpins1";
inline constexpr char kExportItem[] = "Export1";
inline constexpr char kSaveItem[] = "Save1";
inline constexpr char kDeleteItem[] = "Delete1";
inline constexpr char kTablesSeparator[] = "N5";
inline constexpr char kNewTableItem[] = "NewTable1";
inline constexpr char kCloseTableItem[] = "CloseTable1";
inline constexpr char kReopenTableItem[] = "ReopenTable1";
inline constexpr char kFileSeparator[] = "N2";
inline constexpr char kExitItem[] = "Exit1";
inline constexpr char kEditMenu[] = "Edit1";
inline constexpr char kUndoItem[] = "Undo1";
inline constexpr char kRedoItem[] = "Redo1";
inline constexpr char kRemoveSpinItem[] = "RemoveSpin1";
inline constexpr char kCorrectSpinItem[] = "CorrectSpin1";
inline constexpr char kPasteSpinsItem[] = "PasteSpins1";
inline constexpr char kViewMenu[] = "View1";
// Show/Hide of the families, in the order of kViewFamilies.
inline constexpr std::array<const char*, 5> kFamilyItems = {"ShowHideNumbers1", "ShowHideDouble1",
                                                            "ShowHideFour1", "ShowHideColumns1",
                                                            "ShowHideTwoColumns1"};
inline constexpr char kStatisticsSeparator[] = "N4";
inline constexpr char kStatisticsItem[] = "Statistics1";
inline constexpr char kZoomSeparator[] = "N3";
inline constexpr char kZoomInItem[] = "ZoomIn1";
inline constexpr char kZoomOutItem[] = "ZoomOut1";
inline constexpr char kActualSizeItem[] = "ActualSize1";
inline constexpr char kCounterMenu[] = "Statistic1";
// Miss, Max. Miss, Count, in the order of kCounterModes.
inline constexpr std::array<const char*, 3> kCounterItems = {"ShowMiss", "ShowMaxMiss",
                                                             "ShowCount"};
inline constexpr char kOptionsMenu[] = "Option1";
inline constexpr char kWheelItem[] = "Roulettewhell1";
inline constexpr char kSpeedItem[] = "Delay1";
inline constexpr char kHighlightMenu[] = "HighlightUnusual1";
// Off, 5%, 1%, 0.1%, in the order of kHighlightLevels.
inline constexpr std::array<const char*, 4> kHighlightItems = {"HighlightOff", "Highlight5",
                                                               "Highlight1", "Highlight01"};
inline constexpr char kSequentialMonitoringItem[] = "SequentialMonitoring1";
inline constexpr char kRestoreRecordItem[] = "RestoreRecord1";
inline constexpr char kHelpMenu[] = "Help1";
inline constexpr char kContentsItem[] = "Contents1";
inline constexpr char kAboutItem[] = "About1";

// The dialogs and the help window.
inline constexpr char kWheelDialog[] = "Whell";
inline constexpr char kSpeedDialog[] = "Delay";
inline constexpr char kSpeedSeconds[] = "SpinEdit1";
inline constexpr char kSpeedCaption[] = "StaticText1";
inline constexpr char kSecondsCaption[] = "StaticText2";
inline constexpr char kAboutDialog[] = "Form3";
inline constexpr char kDialogOkButton[] = "BitBtn1";
inline constexpr char kHelpWindow[] = "HelpWindow";

// Every name the main window gives its own controls, menus, actions and timers (not
// those of the dialogs), each once.
QStringList MainWindowNames();

}  // namespace vornix::ui::names
