#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "record/journal_folder.hpp"
#include "table/session.hpp"
#include "ui/app_icon.hpp"
#include "ui/command_line.hpp"
#include "ui/language.hpp"
#include "ui/layout_dump.hpp"
#include "ui/main_window.hpp"
#include "vornix/version.hpp"

namespace {

using vornix::ui::CommandLine;

QStringList RawArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

// Exit code 0 when everything printed reached standard output; else 1, and why on
// standard error (a full disk, a closed stream).
int FlushedExitCode(const char* program) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program, std::strerror(errno));
  return 1;
}

// Help and version are printed without starting Qt, so they need no display.
int PrintInformation(CommandLine::Action action) {
  if (action == CommandLine::Action::Help) {
    std::fputs(vornix::ui::kCommandLineUsage, stdout);
  } else {
    std::printf("vornix %s\n", vornix::kVersion);
  }
  return FlushedExitCode("vornix");
}

}  // namespace

int main(int argc, char** argv) {
  // The whole line is read before Qt starts, which without a display would abort: help,
  // version and a wrong option are answered without one.
  const CommandLine line = vornix::ui::ParseCommandLine(RawArguments(argc, argv));
  if (line.action == CommandLine::Action::Help || line.action == CommandLine::Action::Version) {
    return PrintInformation(line.action);
  }
  if (line.action == CommandLine::Action::Usage) {
    std::fprintf(stderr, "vornix: %s\n\n%s", qPrintable(line.error), vornix::ui::kCommandLineUsage);
    return 2;
  }

  QApplication app(argc, argv);
  // The window's words, before the first of them is made.
  const QString code = line.language.value_or(QString());
  if (vornix::ui::ApplyLanguage(code) == "en" && !code.isEmpty() &&
      QLocale(code).language() != QLocale::English) {
    std::fprintf(stderr, "vornix: no translation for '%s': the window stays in English\n",
                 qPrintable(code));
  }
  // The title of the task bar entry and of every message box.
  QApplication::setApplicationName("Vornix");
  QApplication::setApplicationVersion(vornix::kVersion);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(vornix::kApplicationId);
  vornix::ui::SetApplicationIcon();

  vornix::Session session;
  vornix::ui::MainWindow window(session);
  // The record's journal lives in the user's data folder, e.g. ~/.local/share/Vornix, fixed
  // now: a Save that moves the working directory must not move it.
  const vornix::DataFolder data = vornix::JournalFolderFromEnvironment("Vornix");
  window.SetJournalFolder(QFile::decodeName(data.path.c_str()),
                          QString::fromStdString(data.problem));
  // Closing the main window ends the program, whatever other window is open.
  QObject::connect(&window, &vornix::ui::MainWindow::closed, &app, &QApplication::quit);
  vornix::ui::InstallLayoutDump();  // for scripts/screenshot.sh
  vornix::ui::StartWindow(window, line);
  return QApplication::exec();
}
