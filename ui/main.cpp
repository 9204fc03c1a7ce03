#include <QApplication>
#include <QStandardPaths>

#include "history/session.hpp"
#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The title of the task bar entry and of every message box.
  QApplication::setApplicationName("Vornix");

  vornix::Session session;
  vornix::ui::MainWindow window(session);
  // The record's journal lives in the user's data folder, e.g. ~/.local/share/Vornix.
  window.SetJournalFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  // Closing the main window ends the program, whatever other window is open.
  QObject::connect(&window, &vornix::ui::MainWindow::closed, &app, &QApplication::quit);
  window.move(61, 133);
  window.show();
  return QApplication::exec();
}
