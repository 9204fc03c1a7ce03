#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vornix::ui {

// Sizes of the dialogs are the outer sizes of a window with the classic sizeable
// frame (4 pixels on each side and a 19-pixel caption bar); Qt sizes the client area.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 27;
void SetOuterSize(QWidget* window, int width, int height);

// The stock "OK" button: caption "OK", a green check mark, the dialog's default button.
QPushButton* MakeOkButton(QWidget* parent, int left, int top);

// A radio button's caption in the largest pixel size of its font that fits its fixed
// width beside the mark: a wide face or a long translation is drawn smaller, never cut.
void FitCaption(QRadioButton* radio);
// The same for an edit that only shows its text: all of it, from its first character.
void FitText(QLineEdit* edit);

}  // namespace vornix::ui
