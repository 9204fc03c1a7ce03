#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <Qt>
#include <array>

#include "statistics/bet_catalogue.hpp"
#include "table/session.hpp"

// Where everything on the main window's drawn table sits, and how it looks. Places are
// client-area pixels of the American layout, the one the window opens in.
namespace vornix::ui {

// The client area that holds every control at its designed place: the designed outer
// size of 928 x 493 less a resizable frame, a caption bar and a menu bar.
inline constexpr int kClientWidth = 920;
inline constexpr int kClientHeight = 446;

// The European layout moves the 0 cell up by this much, into the place of the 00 cell.
inline constexpr int kZeroCellShift = 46;
// Where the 0 cell's controls (Shape14, Btn0, Ln0) sit in a layout, relative to their
// designed American places.
QPoint ZeroCellOffset(vornix::TableLayout layout);

inline const QColor kGreen(0, 128, 0);  // the window's fill
inline const QColor kYellow(255, 255, 0);
// The red of the red numbers and of every red text. Pure red reads at only 4:1 on white
// (and white on it); this one keeps 5.9:1, and 5.2:1 on a light grey button.
inline const QColor kRed(204, 0, 0);
// The 0 and 00 captions: the cloth's green reads at 4.5:1 at best on a light button.
inline const QColor kGreenInk(0, 100, 0);
// The number buttons' face: a fixed light grey, so their fixed inks read under any theme.
inline const QColor kButtonFace(239, 239, 239);
inline const QColor kColumnsFill(130, 228, 105);
inline const QColor kTwoColumnsFill(128, 255, 255);
inline const QColor kNoneFill(255, 255, 255);  // what a "no colour" control is painted with
// The frame on the button of the last recorded spin: gold, apart from the yellow fills.
inline const QColor kLastSpinMark(255, 176, 0);
inline constexpr int kLastSpinMarkWidth = 2;
// The corner of a number in monitoring alarm: dark blue, 7.6:1 on the button's face and
// 4.8:1 on the last spin's gold, and apart from the red, black and green of the captions.
inline const QColor kAlarmMark(0, 60, 190);

// The window font's face at a character height in pixels. The designed face is an old
// bitmap sans-serif; whatever installed sans-serif comes nearest stands in for it.
QFont TableFont(int pixelSize, bool bold = false, bool italic = false);

inline constexpr int kWindowFontPx = 11;
inline constexpr int kNumberCaptionPx = 19;
inline constexpr int kOutsideCaptionPx = 16;
inline constexpr int kOutsideLabelPx = 13;
inline constexpr int kPocketTextPx = 16;
inline constexpr int kIndicatorPx = 24;
inline constexpr int kModeCaptionPx = 16;
inline constexpr int kListPx = 16;
inline constexpr int kListItemHeight = 20;

// Which colour a bet label is filled with; the system ones come from the palette.
enum class LabelFill { Light3D, TooltipFill, Yellow, Columns, TwoColumns };
QColor FillColor(LabelFill fill);
// The ink of a label on that fill. On a fixed fill a fixed black; on a fill that follows
// the theme, the theme's text colour for it, unless that reads at less than 4.5:1 there.
QColor InkColor(LabelFill fill);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// `preferred` when it reads at 4.5:1 or more on `fill`, else black or white, whichever
// reads better: one of them always reaches 4.5:1.
QColor ReadableInk(const QColor& fill, const QColor& preferred);

struct BetLabelLook {
  QRect rect;
  LabelFill fill;
  bool outsideFont;  // bold 13 px instead of the window font
  Qt::Alignment alignment;
};
BetLabelLook BetLabelLookOf(const Bet& bet);

// Number cells, n = 0..37 (37 is 00).
QRect NumberButtonRect(int n);
QRect NumberLabelRect(int n);
inline constexpr QRect kDoubleZeroCell(8, 48, 49, 73);  // Shape13
inline constexpr QRect kZeroCell(8, 136, 49, 73);       // Shape14
QColor NumberCaptionColor(int n);

// The twelve white boxes of the outside bets with their captions. A caption is sized to
// its text within its room: up to 4 pixels before its label, or for a "2 to 1" box, whose
// label lies beneath, up to as far from the box's right edge as it starts from the left.
enum class CaptionInk { Black, Red };
struct OutsideBox {
  const char* shape;
  QRect rect;
  const char* caption;
  const char* captionText;
  QPoint captionPlace;
  int captionRoom;  // the widest the caption grows, in pixels at 100%
  CaptionInk ink;
};
extern const std::array<OutsideBox, 12> kOutsideBoxes;

// The sector strip: a caption per line, with room up to 4 pixels before the line's
// first sector label, and the bordered pocket texts.
struct SectorLineCaption {
  const char* name;
  const char* text;
  QPoint place;
  int room;
};
extern const std::array<SectorLineCaption, 3> kSectorLineCaptions;

// The one-line note shown while the store is full, between the sector labels of the
// first sector line.
inline constexpr QRect kLimitNoteRect(250, 294, 352, 20);
inline constexpr const char* kSpinLimitNote =
    QT_TRANSLATE_NOOP("Table", "Spin limit reached: save the spins, then Clear all to go on");
// LBr's tooltip at the limit.
inline constexpr const char* kSpinLimitTip = QT_TRANSLATE_NOOP(
    "Table", "32767 spins, the most that can be counted: further spins change nothing");

struct PocketText {
  const char* name;
  QRect rect;
};
// In sector order, as the session lists the sector texts.
extern const std::array<PocketText, 9> kPocketTexts;

}  // namespace vornix::ui
