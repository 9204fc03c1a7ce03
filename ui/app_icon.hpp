#pragma once

#include <QIcon>

namespace vornix::ui {

// Where the built-in drawing of Vornix's icon lies among the program's resources.
inline constexpr const char* kBuiltInIcon = ":/icons/vornix.svg";

// Vornix's icon: the one the icon theme holds under the application id, as the package
// installs it, or else the built-in drawing.
QIcon ApplicationIcon();

// Gives every window of the program Vornix's icon, dialogs and message boxes included.
void SetApplicationIcon();

}  // namespace vornix::ui
