#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "history/journal_folder.hpp"
#include "history/session.hpp"
#include "ui/command_line.hpp"
#include "ui/main_window.hpp"
#include "vornix/version.hpp"

namespace {

using vornix::ui::CommandLine;

QStringList RawArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

// Help and version are printed without starting Qt, so they need no display.
int PrintInformation(CommandLine::Action action) {
  if (action == CommandLine::Action::Help) {
    std::fputs(vornix::ui::kCommandLineUsage, stdout);
  } else {
    std::printf("vornix %s\n", vornix::kVersion);
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine early = vornix::ui::ParseCommandLine(RawArguments(argc, argv), false);
  if (early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version) {
    return PrintInformation(early.action);
  }

  QApplication app(argc, argv);
  // The title of the task bar entry and of every message box.
  QApplication::setApplicationName("Vornix");
  QApplication::setApplicationVersion(vornix::kVersion);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(vornix::kApplicationId);

  // Qt has now taken out its own options, such as -platform; what is left is ours.
  const CommandLine line = vornix::ui::ParseCommandLine(QApplication::arguments(), true);
  if (line.action == CommandLine::Action::Usage) {
    std::fprintf(stderr, "vornix: %s\n\n%s", qPrintable(line.error), vornix::ui::kCommandLineUsage);
    return 2;
  }

  vornix::Session session;
  vornix::ui::MainWindow window(session);
  // The record's journal lives in the user's data folder, e.g. ~/.local/share/Vornix, fixed
  // now: a Save that moves the working directory must not move it.
  const vornix::DataFolder data = vornix::JournalFolderFromEnvironment("Vornix");
  window.SetJournalFolder(QFile::decodeName(data.path.c_str()),
                          QString::fromStdString(data.problem));
  // Closing the main window ends the program, whatever other window is open.
  QObject::connect(&window, &vornix::ui::MainWindow::closed, &app, &QApplication::quit);
  vornix::ui::StartWindow(window, line);
  return QApplication::exec();
}
