// Starts the window as the program does, opens the spin file named by its argument
// through the session's Open (the path of File > Open, without its message box), and
// quits: the peak-memory script runs it as a child process, on hostile files and on an
// empty one as its anchor. Exit 0 when the file opened, 1 when it was refused.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "table/session.hpp"
#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vornix");
  if (argc != 2) return 2;
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  window.show();
  int code = 0;
  QTimer::singleShot(0, &window, [&] {
    try {
      session.Open(argv[1]);
    } catch (const vornix::Error& e) {
      std::fprintf(stderr, "%s\n", e.what());
      code = 1;
    }
    window.update();
    QTimer::singleShot(0, &app, &QApplication::quit);
  });
  QApplication::exec();
  return code;
}
