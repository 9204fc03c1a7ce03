#include "ui/app_icon.hpp"

#include <QGuiApplication>

#include "vornix/version.hpp"

// The window library is a static library: its resources are registered by hand.
static void InitApplicationIcon() {
  Q_INIT_RESOURCE(app_icon);
}

namespace vornix::ui {

QIcon ApplicationIcon() {
  InitApplicationIcon();
  return QIcon::fromTheme(QString::fromLatin1(kApplicationId),
                          QIcon(QString::fromLatin1(kBuiltInIcon)));
}

void SetApplicationIcon() {
  QGuiApplication::setWindowIcon(ApplicationIcon());
}

}  // namespace vornix::ui
