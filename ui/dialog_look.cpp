/*
 * Gives the dialogs their common look: the window size, the OK button with its drawn mark, and
 * text shrunk to fit controls of fixed width. The two fitting functions work alike: they measure
 * the text, lower the font's pixel size step by step and set the result on the control. They read
 * the control's present text, width and font, so those must be set first.
 */
#include "ui/dialog_look.hpp"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/control_names.hpp"

namespace vornix::ui {

// An outer size of 179 by 122 gives a client area of 171 by 95.
void SetOuterSize(QWidget* window, int width, int height) {
  window->resize(width - kFrameWidth, height - kFrameHeight);
}

namespace {

QIcon CheckMarkIcon() {
  QPixmap pixmap(18, 18);
  // A new pixmap's content is undefined, so it is cleared before the mark is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath mark;
  mark.moveTo(2.5, 9.5);
  mark.lineTo(7, 14);
  mark.lineTo(15.5, 3.5);
  painter.setPen(QPen(QColor(0, 128, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(mark);
  painter.end();

  // The same path in grey, given to the icon for its disabled state, so that Qt does not derive
  // that picture from the green one.
  QPixmap disabled(18, 18);
  disabled.fill(Qt::transparent);
  QPainter grey(&disabled);
  grey.setRenderHint(QPainter::Antialiasing);
  grey.setPen(QPen(QColor(128, 128, 128), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  grey.drawPath(mark);
  grey.end();

  QIcon icon(pixmap);
  icon.addPixmap(disabled, QIcon::Disabled);
  return icon;
}

}  // namespace

// The caller connects clicked() itself; being the default button, it also answers Enter in a
// dialog.
QPushButton* MakeOkButton(QWidget* parent, int left, int top) {
  auto* button = new QPushButton(QCoreApplication::translate("Dialog", "OK"), parent);
  button->setObjectName(names::kDialogOkButton);
  button->setGeometry(left, top, 75, 25);
  button->setIcon(CheckMarkIcon());
  button->setIconSize(QSize(18, 18));
  button->setDefault(true);
  return button;
}

void FitCaption(QRadioButton* radio) {
  // The '&' marks the shortcut letter and is not drawn, so it must not count in the width.
  const QString shown = QString(radio->text()).remove('&');
  const int room = radio->width() -
                   radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) -
                   radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
  QFont font = radio->font();
  // The font may be set in points, where pixelSize() is -1; QFontInfo gives the size in real
  // pixels. The loop stops at 6 pixels even if the text is still wider, and never enlarges a font.
  int px = QFontInfo(font).pixelSize();
  while (px > 6 && QFontMetrics(font).horizontalAdvance(shown) > room) font.setPixelSize(--px);
  radio->setFont(font);
}

void FitText(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  // initFrom() fills in only the general widget state. The style needs the frame's width as well,
  // to take it off the contents rectangle measured below.
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QMargins margins = edit->textMargins();
  // An edit keeps 2 pixels free on either side of its text.
  const int room =
      edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
      margins.left() - margins.right() - 4;
  QFont font = edit->font();
  int px = QFontInfo(font).pixelSize();
  while (px > 6 && QFontMetrics(font).horizontalAdvance(edit->text()) > room)
    font.setPixelSize(--px);
  edit->setFont(font);
}

}  // namespace vornix::ui
