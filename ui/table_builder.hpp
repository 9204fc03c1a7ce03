#pragma once

#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "ui/list_box.hpp"
#include "ui/menu_builder.hpp"
#include "ui/number_button.hpp"
#include "ui/table_layout.hpp"
#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

class QAbstractItemModel;
class QAction;
class QFrame;
class QLabel;
class QMainWindow;

// The main window's controls, built from the tables of ui/table_layout at their
// designed places and in their stacking order. Nothing here knows the session: the
// window wires the controls to its commands and renders the session into them.
namespace vornix::ui {

// The green cloth the table is drawn on. Painted rather than set as a palette colour so
// that the children do not inherit it.
class TableSurface : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

struct TableWidgets {
  std::array<QLabel*, kBetCount> labels{};  // in catalogue order
  QLabel* zeroLabel = nullptr;              // the 0 cell's label, one of `labels`
  std::array<NumberButton*, kSpinValueCount> numberButtons{};
  std::array<QLabel*, kSectorCount> pocketTexts{};
  QFrame* doubleZeroCell = nullptr;  // the 00 cell
  QFrame* zeroCell = nullptr;        // the 0 cell
  QLabel* spinsLabel = nullptr;
  QLabel* spinLimitNote = nullptr;  // shown at the spin limit
  QLabel* missCaption = nullptr;
  QLabel* maxMissCaption = nullptr;
  QLabel* countCaption = nullptr;
};
// The boxes, the bet labels, captions, number buttons and the sector strip.
TableWidgets BuildTable(QWidget* client);

struct CommandStrip {
  QPushButton* clearAll = nullptr;
  QPushButton* run = nullptr;
  QPushButton* stop = nullptr;
  QPushButton* exit = nullptr;
  QLabel* simulationIndicator = nullptr;  // "Simulation mode"
  QLabel* typedPending = nullptr;         // the typed digit that waits for its second, above LBr
  QLabel* notice = nullptr;               // a short note such as "Restored 1234 spins"
};
CommandStrip BuildCommandStrip(QWidget* client);

struct Lists {
  ListBox* history = nullptr;  // the history
  ListBox* staging = nullptr;  // the lines of the file being opened, beneath it
};
Lists BuildLists(QWidget* client, QAbstractItemModel* history, QAbstractItemModel* staging);

}  // namespace vornix::ui
