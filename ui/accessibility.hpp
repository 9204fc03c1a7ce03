#pragma once

#include <QString>

#include "statistics/bet_counter.hpp"
#include "ui/table_builder.hpp"

class QWidget;

// What a screen reader says about the main window's controls. Every button, label and
// list has a name and a description; what a colour shows on the table (a red or black
// number, the last spin's mark, an unusual miss, the spin limit) is said in words too.
//
// A bet label's name carries its figure, "Split 17 / 20: Miss 12". It is made when
// assistive technology asks for it, from the text the label shows, so a spin costs
// nothing more; the label's own change of text tells the screen reader it changed.
namespace vornix::ui {

// Names and describes the table's controls as they are built. Once per window.
void DescribeTable(const TableWidgets& table, const CommandStrip& strip, const Lists& lists);

// Names and describes the controls of a dialog (`Whell`, `Delay`, `Form3`) as it is built.
void DescribeDialog(QWidget* dialog);

// The counter the bet labels show, for their names.
void SetAccessibleMode(const TableWidgets& table, DisplayMode mode);

// A bet label's description; `unusual` while its miss is highlighted as unusual.
QString BetLabelDescription(int bet, bool unusual);
// A bet label's name: the bet, the counter and the figure shown.
QString BetLabelName(int bet, DisplayMode mode, const QString& shown);
// A number button's description; `last` while it carries the last spin's mark, `alarm`
// while it carries the monitoring alarm's.
QString NumberButtonDescription(int number, bool last, bool alarm = false);
// LBr: "Spins: 250", and whether no more spins can be counted.
QString TotalName(const QString& shown);
QString TotalDescription(bool atLimit);
// The typed digit that waits for its second.
QString PendingName(const QString& digit);

}  // namespace vornix::ui
