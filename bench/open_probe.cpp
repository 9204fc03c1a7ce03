// Starts the window as the program does, opens the spin file named by its argument
// through the session's Open (the path of File > Open, without its message box), and
// quits: the peak-memory script runs it as a child process, on hostile files and on an
// empty one as its anchor. Exit 0 when the file opened, 1 when it was refused. With
// --journal first, the window also keeps the record's journal in the user's data folder, as
// the program does, restoring what it holds.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <string_view>

#include "record/journal_folder.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Vornix");
  const bool journal = argc == 3 && std::string_view(argv[1]) == "--journal";
  if (argc != 2 && !journal) return 2;
  const char* file = argv[argc - 1];
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  if (journal) {
    const vornix::DataFolder data = vornix::JournalFolderFromEnvironment("Vornix");
    window.SetJournalFolder(QFile::decodeName(data.path.c_str()),
                            QString::fromStdString(data.problem));
  }
  window.show();
  int code = 0;
  QTimer::singleShot(0, &window, [&] {
    try {
      OpenHistoryFile(session, file);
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
