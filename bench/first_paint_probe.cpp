// Starts the program as main() does and quits as soon as the main window has painted
// for the first time: the cold-start benchmark runs it as a child process. An argument
// names the journal folder the start restores its tables from, as the user's data folder.

#include <QApplication>

#include "bench/first_paint.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vornix");
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  if (argc > 1) window.SetJournalFolder(QString::fromLocal8Bit(argv[1]));
  QuitAtFirstPaint firstPaint;
  window.installEventFilter(&firstPaint);
  window.move(61, 133);
  window.show();
  return QApplication::exec();
}
