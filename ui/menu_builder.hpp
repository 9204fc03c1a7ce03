#pragma once

#include <array>

#include "statistics/bet_counter.hpp"

class QAction;
class QMainWindow;

namespace vornix::ui {

// The menu bar's menus and their items, built at their designed places with their
// shortcuts; the window connects the items to its commands.
struct Menus {
  QAction* newSimulation = nullptr;
  QAction* open = nullptr;
  QAction* importSpins = nullptr;  // a column of a text or CSV file
  QAction* exportFile = nullptr;   // the spins or the figures as CSV
  QAction* save = nullptr;
  QAction* deleteFile = nullptr;
  QAction* newTable = nullptr;  // the tables of the window (TableTabs)
  QAction* closeTable = nullptr;
  QAction* reopenTable = nullptr;
  QAction* exit = nullptr;
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* removeSpin = nullptr;
  QAction* correctSpin = nullptr;
  QAction* pasteSpins = nullptr;       // the clipboard's list of spins (Ctrl+V)
  std::array<QAction*, 5> families{};  // F2..F6, in the order of kViewFamilies
  QAction* statistics = nullptr;       // Statistics1: the statistics window (Ctrl+T)
  std::array<QAction*, 3> counter{};   // F7..F9: Miss, Max. Miss, Count
  QAction* wheel = nullptr;            // Roulettewhell1
  QAction* speed = nullptr;            // Delay1
  QAction* zoomIn = nullptr;           // ZoomIn1, Ctrl++ (and Ctrl+=)
  QAction* zoomOut = nullptr;          // ZoomOut1, Ctrl+-
  QAction* actualSize = nullptr;       // ActualSize1, Ctrl+0
  QAction* restoreRecord = nullptr;    // RestoreRecord1, checkable
  // Options > Highlight unusual misses: Off, 5%, 1%, 0.1%, in the order of
  // kHighlightLevels, one of them checked.
  std::array<QAction*, 4> highlight{};
  QAction* sequentialMonitoring = nullptr;  // SequentialMonitoring1, checkable
  QAction* contents = nullptr;
  QAction* about = nullptr;
};
Menus BuildMenus(QMainWindow* window);

// The display modes in the order of Menus::counter.
inline constexpr std::array<DisplayMode, 3> kCounterModes = {
    DisplayMode::Miss, DisplayMode::MaxMiss, DisplayMode::Count};

}  // namespace vornix::ui
