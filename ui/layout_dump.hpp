#pragma once

#include <QString>

class QWidget;

namespace vornix::ui {

// What a window shows, as text, one line per item: its size and title, its menus with
// their items and keys, its tabs, and each named control with its class, and its place
// within its parent when it is placed by hand rather than by a Qt layout (a layout's
// places follow the fonts). scripts/screenshot.sh keeps this beside the screenshots, so
// a change to the menus or the layout shows as a changed text rather than as changed
// pixels.
QString DescribeLayout(const QWidget& window);

// With VORNIX_LAYOUT_DUMP naming a file, the program writes into it, as it quits, the
// description of every named window it has shown, in the order they were first shown.
// Without it this does nothing.
void InstallLayoutDump();

}  // namespace vornix::ui
