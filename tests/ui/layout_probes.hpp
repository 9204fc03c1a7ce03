#pragma once

// What the layout tests ask of a window through Qt's own API: a control's name for a
// message, a caption as it is shown, the room an edit draws in, a modal dialog opened
// by its command.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <functional>

namespace vornix::ui::testing {

inline QString Name(const QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// A caption without its access-key marks.
inline QString Shown(const QString& caption) {
  QString shown = caption;
  shown.replace(QLatin1String("&&"), QLatin1String("\x01"));
  shown.remove('&');
  shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return shown;
}

// The width in which an edit draws its text: Qt's edit keeps 2 pixels free on either
// side of its contents.
inline int EditRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QMargins margins = edit->textMargins();
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
         margins.left() - margins.right() - 4;
}

// Runs `whileOpen` on the modal dialog that `action` opens, once it is the active window
// and the events of its showing are through, then closes the dialog. (Closed with its
// activation still queued, the dialog would take the activation hidden, and keep it: the
// main window would get no keys.)
inline bool WithDialog(QAction* action, const std::function<void(QDialog*)>& whileOpen) {
  bool seen = false;
  QTimer::singleShot(0, action, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !QTest::qWaitForWindowActive(dialog)) return;
    QApplication::processEvents();
    seen = true;
    whileOpen(dialog);
    dialog->reject();
  });
  action->trigger();
  return seen;
}

}  // namespace vornix::ui::testing
