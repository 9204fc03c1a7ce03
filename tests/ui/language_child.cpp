// Starts as the program starts, with the language chosen from the command line or the
// desktop, and prints the main window's menu titles, one line, then exits.

#include <QApplication>
#include <QMenuBar>
#include <cstdio>

#include "table/session.hpp"
#include "ui/command_line.hpp"
#include "ui/language.hpp"
#include "ui/main_window.hpp"

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const vornix::ui::CommandLine line = vornix::ui::ParseCommandLine(args);
  QApplication app(argc, argv);
  const QString language = vornix::ui::ApplyLanguage(line.language.value_or(QString()));
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  QStringList titles;
  for (QAction* action : window.menuBar()->actions()) titles << action->text();
  std::printf("%s %s\n", qPrintable(language), qPrintable(titles.join('|')));
  return 0;
}
