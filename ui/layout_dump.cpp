#include "ui/layout_dump.hpp"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRect>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cstdio>

namespace vornix::ui {

namespace {

QString Quoted(const QString& text) {
  QString escaped = text;
  escaped.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
  return '"' + escaped + '"';
}

QString Size(const QSize& size) {
  return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

void DescribeMenu(const QMenu& menu, const QString& indent, QStringList& lines) {
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      lines << indent + "separator";
      continue;
    }
    QString line = indent + "item " + Quoted(action->text());
    const QString keys =
        QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText);
    if (!keys.isEmpty()) line += " keys " + Quoted(keys);
    if (action->isCheckable()) line += " checkable";
    lines << line;
    if (action->menu()) DescribeMenu(*action->menu(), indent + "  ", lines);
  }
}

bool LayoutHolds(const QLayout& layout, const QWidget& widget) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == &widget) return true;
    if (item->layout() && LayoutHolds(*item->layout(), widget)) return true;
  }
  return false;
}

// Qt names the parts it builds composite widgets of ("qt_tabwidget_tabbar", and in it the
// tab bar's scroll buttons): they belong to their widget, not to the window's layout. The
// pages of a tab widget are the program's own, though they sit in Qt's stacked widget.
bool QtPart(const QWidget& widget) {
  if (widget.objectName().startsWith("qt_")) return true;
  const QWidget* parent = widget.parentWidget();
  return parent && parent->objectName().startsWith("qt_") &&
         !qobject_cast<const QStackedWidget*>(parent);
}

// A control that a layout places moves with the fonts; one placed by hand does not.
bool PlacedByLayout(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return parent && parent->layout() && LayoutHolds(*parent->layout(), widget);
}

}  // namespace

QString DescribeLayout(const QWidget& window) {
  QStringList lines;
  lines << QStringLiteral("window %1 %2 %3 %4")
               .arg(window.objectName(), window.metaObject()->className(), Size(window.size()),
                    Quoted(window.windowTitle()));
  if (const auto* main = qobject_cast<const QMainWindow*>(&window); main && main->menuWidget()) {
    for (const QAction* action : main->menuBar()->actions()) {
      lines << "menu " + Quoted(action->text());
      if (action->menu()) DescribeMenu(*action->menu(), "  ", lines);
    }
  }
  // Named controls sorted by name, so that building them in another order is no change.
  QStringList controls;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty() || QtPart(*widget)) continue;
    if (widget->isWindow() || widget->window() != &window) continue;
    QString line = QStringLiteral("control %1 %2")
                       .arg(widget->objectName(), widget->metaObject()->className());
    // The place within its parent, as the program sets it: a taller menu bar moves the
    // client area, not the controls in it.
    if (!PlacedByLayout(*widget)) {
      const QRect place = widget->geometry();
      line += QStringLiteral(" at %1,%2 %3").arg(place.x()).arg(place.y()).arg(Size(place.size()));
    }
    if (!widget->isVisibleTo(&window)) line += " hidden";
    if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) line += " tab " + Quoted(tabs->tabText(i));
    }
    controls << line;
  }
  std::sort(controls.begin(), controls.end());
  lines << controls;
  return lines.join('\n') + '\n';
}

namespace {

// Remembers every named window as it is first shown and writes them all when the
// program quits.
class LayoutDump : public QObject {
 public:
  LayoutDump(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &LayoutDump::Write);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && !widget->objectName().isEmpty() && !qobject_cast<QMenu*>(widget) &&
          std::find(windows_.begin(), windows_.end(), widget) == windows_.end()) {
        windows_.append(widget);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Write() {
    QString text;
    for (const QPointer<QWidget>& window : windows_) {
      if (window) text += DescribeLayout(*window) + '\n';
    }
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
      std::fprintf(stderr, "vornix: cannot write the layout to %s\n", qPrintable(path_));
    }
  }

  QString path_;
  QList<QPointer<QWidget>> windows_;
};

}  // namespace

void InstallLayoutDump() {
  const QString path = qEnvironmentVariable("VORNIX_LAYOUT_DUMP");
  if (!path.isEmpty()) new LayoutDump(path, qApp);
}

}  // namespace vornix::ui
