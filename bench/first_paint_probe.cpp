// Starts the program as main() does and quits as soon as the main window has painted
// for the first time: the cold-start benchmark runs it as a child process.

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "history/session.hpp"
#include "ui/main_window.hpp"

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vornix");
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  FirstPaint firstPaint;
  window.installEventFilter(&firstPaint);
  window.move(61, 133);
  window.show();
  return QApplication::exec();
}
