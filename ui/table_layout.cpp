#include "ui/table_layout.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <cmath>
#include <string_view>

namespace vornix::ui {
namespace {

// The designed face is an old bitmap sans-serif that no free desktop has. The first of
// these that is installed stands in for it, narrow faces first (five digits must fit a
// 33-pixel label). It is asked for by its one name: a face the font database does not
// hold (the designed one, with the others as its substitutes), or a list of faces, makes
// Qt ask fontconfig for a sorted list of every installed font for each, and those sorts
// were most of what the window's fonts cost at start-up.
const QString& StandInFace() {
  static const QString face = [] {
    // The installed faces by their own names, not through fontconfig's aliases.
    const QStringList installed = QFontDatabase::families();
    for (const char* name : {"Liberation Sans", "Arimo", "Nimbus Sans", "Arial", "Helvetica",
                             "DejaVu Sans Condensed", "DejaVu Sans"}) {
      if (installed.contains(QLatin1String(name), Qt::CaseInsensitive)) return QString(name);
    }
    // None of them: fontconfig picks the nearest sans-serif.
    return QStringLiteral("MS Sans Serif");
  }();
  return face;
}

// Column c (0..11) and row r (0 bottom, 2 top) of a number 1..36.
int ColumnOf(int n) {
  return (n - 1) / 3;
}
int RowOf(int n) {
  return (n - 1) % 3;
}

struct NamedPlace {
  std::string_view label;
  QRect rect;
  bool sector;
};

// Outside bets and sectors, whose places follow no formula.
constexpr std::array<NamedPlace, 21> kNamedPlaces = {{
    {"Lr1", {800, 200, 49, 17}, false},    {"Lr2", {800, 144, 49, 17}, false},
    {"Lr3", {800, 80, 49, 17}, false},     {"L1rd", {184, 232, 49, 17}, false},
    {"L2rd", {440, 232, 49, 17}, false},   {"L3rd", {696, 232, 49, 17}, false},
    {"Lred", {368, 264, 49, 17}, false},   {"Lblack", {480, 264, 49, 17}, false},
    {"Lodd", {624, 264, 49, 17}, false},   {"Leven", {224, 264, 49, 17}, false},
    {"L1to18", {112, 264, 49, 16}, false}, {"L19to36", {736, 264, 49, 17}, false},
    {"LSec2_1", {196, 296, 49, 17}, true}, {"LSec2_2", {604, 296, 49, 17}, true},
    {"LSec3_1", {128, 344, 49, 17}, true}, {"LSec3_2", {400, 344, 49, 17}, true},
    {"LSec3_3", {688, 344, 49, 17}, true}, {"LSec4_1", {88, 392, 49, 17}, true},
    {"LSec4_2", {300, 392, 49, 17}, true}, {"LSec4_3", {516, 392, 49, 17}, true},
    {"LSec4_4", {724, 392, 49, 17}, true},
}};

constexpr Qt::Alignment kTopCentre = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

}  // namespace

QFont TableFont(int pixelSize, bool bold, bool italic) {
  QFont font(StandInFace());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QPoint ZeroCellOffset(vornix::TableLayout layout) {
  return layout == vornix::TableLayout::European ? QPoint(0, -kZeroCellShift) : QPoint(0, 0);
}

QColor FillColor(LabelFill fill) {
  const QPalette palette = QApplication::palette();
  switch (fill) {
    case LabelFill::Light3D:
      return palette.color(QPalette::Midlight);
    case LabelFill::TooltipFill:
      return palette.color(QPalette::ToolTipBase);
    case LabelFill::Yellow:
      return kYellow;
    case LabelFill::Columns:
      return kColumnsFill;
    case LabelFill::TwoColumns:
      return kTwoColumnsFill;
  }
  return kNoneFill;
}

QColor InkColor(LabelFill fill) {
  const QPalette palette = QApplication::palette();
  switch (fill) {
    case LabelFill::Light3D:
      return ReadableInk(FillColor(fill), palette.color(QPalette::WindowText));
    case LabelFill::TooltipFill:
      return ReadableInk(FillColor(fill), palette.color(QPalette::ToolTipText));
    case LabelFill::Yellow:
    case LabelFill::Columns:
    case LabelFill::TwoColumns:
      break;
  }
  return Qt::black;
}

namespace {

double RelativeLuminance(const QColor& colour) {
  auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableInk(const QColor& fill, const QColor& preferred) {
  if (ContrastRatio(fill, preferred) >= 4.5) return preferred;
  const QColor black(Qt::black), white(Qt::white);
  return ContrastRatio(fill, black) >= ContrastRatio(fill, white) ? black : white;
}

QRect NumberButtonRect(int n) {
  if (n == 0) return {16, 144, 33, 33};
  if (n == kDoubleZero) return {16, 56, 33, 33};
  return {56 + 64 * ColumnOf(n), 176 - 64 * RowOf(n), 33, 33};
}

QRect NumberLabelRect(int n) {
  if (n == 0) return {16, 184, 33, 17};
  if (n == kDoubleZero) return {16, 96, 33, 17};
  return {56 + 64 * ColumnOf(n), 208 - 64 * RowOf(n), 33, 17};
}

QColor NumberCaptionColor(int n) {
  if (n == 0 || n == kDoubleZero) return kGreenInk;
  if (IsRedNumber(n)) return kRed;
  // All black numbers in black: the buttons' face is fixed, so the window-text colour
  // that 2, 4, 6 and 8 were once drawn in would follow a theme away from it.
  return Qt::black;
}

BetLabelLook BetLabelLookOf(const Bet& bet) {
  const int k = bet.number;
  switch (bet.family) {
    case BetFamily::Numbers:
      return {NumberLabelRect(k), LabelFill::Light3D, false, kTopCentre};
    case BetFamily::Doubles: {
      // Per column c: two pairs within the column, then three pairs to its right.
      const int c = (k - 1) / 5;
      const int j = (k - 1) % 5;
      static constexpr int kColumnPairTop[] = {160, 96};
      static constexpr int kRowPairTop[] = {184, 120, 56};
      const QRect rect = j < 2 ? QRect(56 + 64 * c, kColumnPairTop[j], 33, 17)
                               : QRect(88 + 64 * c, kRowPairTop[j - 2], 33, 17);
      return {rect, LabelFill::TooltipFill, false, kTopCentre};
    }
    case BetFamily::ZeroPair:
      return {{16, 120, 33, 17}, LabelFill::TooltipFill, false, kCentre};
    case BetFamily::FiveNumbers:
      return {{24, 32, 33, 17}, LabelFill::TooltipFill, false, kCentre};
    case BetFamily::Fours: {
      const int c = (k - 1) / 2;
      return {{88 + 64 * c, k % 2 == 1 ? 144 : 80, 33, 33}, LabelFill::Yellow, false, kCentre};
    }
    case BetFamily::Columns:
      return {{56 + 64 * (k - 1), 32, 33, 17}, LabelFill::Columns, false, kTopCentre};
    case BetFamily::TwoColumns:
      return {{88 + 64 * (k - 1), 32, 33, 17}, LabelFill::TwoColumns, false, kTopCentre};
    default:
      break;
  }
  for (const NamedPlace& place : kNamedPlaces) {
    if (place.label == bet.label) {
      return {place.rect, LabelFill::Light3D, true, place.sector ? kTopCentre : kCentre};
    }
  }
  return {{}, LabelFill::Light3D, true, kCentre};
}

const std::array<OutsideBox, 12> kOutsideBoxes = {{
    {"Shape1",
     {792, 48, 65, 57},
     "StaticText12",
     QT_TRANSLATE_NOOP("Table", "2 to 1"),
     {800, 56},
     49,
     CaptionInk::Black},
    {"Shape2",
     {792, 104, 65, 65},
     "StaticText13",
     QT_TRANSLATE_NOOP("Table", "2 to 1"),
     {800, 112},
     49,
     CaptionInk::Black},
    {"Shape3",
     {792, 168, 65, 57},
     "StaticText14",
     QT_TRANSLATE_NOOP("Table", "2 to 1"),
     {800, 176},
     49,
     CaptionInk::Black},
    {"Shape4",
     {56, 224, 225, 33},
     "StaticText9",
     QT_TRANSLATE_NOOP("Table", "1st 12"),
     {96, 232},
     84,
     CaptionInk::Black},
    {"Shape5",
     {312, 224, 225, 33},
     "StaticText10",
     QT_TRANSLATE_NOOP("Table", "2nd 12"),
     {360, 232},
     76,
     CaptionInk::Black},
    {"Shape6",
     {568, 224, 225, 33},
     "StaticText11",
     QT_TRANSLATE_NOOP("Table", "3rd 12"),
     {608, 232},
     84,
     CaptionInk::Black},
    {"Shape7",
     {56, 256, 113, 33},
     "StaticText7",
     QT_TRANSLATE_NOOP("Table", "1 - 18"),
     {64, 264},
     44,
     CaptionInk::Black},
    {"Shape8",
     {168, 256, 113, 33},
     "StaticText5",
     QT_TRANSLATE_NOOP("Table", "even"),
     {176, 264},
     44,
     CaptionInk::Black},
    {"Shape9",
     {312, 256, 113, 33},
     "StaticText3",
     QT_TRANSLATE_NOOP("Table", "red"),
     {320, 264},
     44,
     CaptionInk::Red},
    {"Shape10",
     {424, 256, 113, 33},
     "StaticText4",
     QT_TRANSLATE_NOOP("Table", "black"),
     {432, 264},
     44,
     CaptionInk::Black},
    {"Shape11",
     {568, 256, 113, 33},
     "StaticText6",
     QT_TRANSLATE_NOOP("Table", "odd"),
     {576, 264},
     44,
     CaptionInk::Black},
    {"Shape12",
     {680, 256, 113, 33},
     "StaticText8",
     QT_TRANSLATE_NOOP("Table", "19-36"),
     {688, 264},
     44,
     CaptionInk::Black},
}};

const std::array<SectorLineCaption, 3> kSectorLineCaptions = {{
    {"Label1", QT_TRANSLATE_NOOP("Table", "2 Sectors"), {8, 296}, 184},
    {"Label2", QT_TRANSLATE_NOOP("Table", "3 Sectors"), {8, 344}, 116},
    {"Label3", QT_TRANSLATE_NOOP("Table", "4 Sectors"), {8, 392}, 76},
}};

const std::array<PocketText, 9> kPocketTexts = {{
    {"Sec2_1", {32, 316, 393, 24}},
    {"Sec2_2", {432, 316, 393, 24}},
    {"Sec3_1", {8, 364, 277, 24}},
    {"Sec3_2", {292, 364, 277, 24}},
    {"Sec3_3", {576, 364, 277, 24}},
    {"Sec4_1", {4, 412, 209, 25}},
    {"Sec4_2", {220, 412, 209, 25}},
    {"Sec4_3", {436, 412, 209, 25}},
    {"Sec4_4", {652, 412, 209, 25}},
}};

}  // namespace vornix::ui
