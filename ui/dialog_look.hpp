#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace vornix::ui {

// Sizes of the dialogs are the outer sizes of a window with the classic sizeable
// frame (4 pixels on each side and a 19-pixel caption bar); Qt sizes the client area.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 27;
void SetOuterSize(QWidget* window, int width, int height);

// The stock "OK" button: caption "OK", a green check mark, the dialog's default button.
QPushButton* MakeOkButton(QWidget* parent, int left, int top);

}  // namespace vornix::ui
