#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "history/session.hpp"
#include "ui/main_window.hpp"
#include "vornix/version.hpp"

namespace {

constexpr char kUsage[] =
    "Usage: vornix [OPTION]... [FILE]\n"
    "\n"
    "Records roulette spins and keeps Miss, Max. Miss and Count of every bet and wheel\n"
    "sector. FILE, a spin file, is opened at start as File > Open opens it.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --             take the next argument as FILE, even if it starts with '-'\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n";

struct CommandLine {
  enum class Action { Run, Help, Version, Usage };
  Action action = Action::Run;
  QString file;   // empty: none given
  QString error;  // what is wrong, for Action::Usage
};

// Reads the arguments after the program name. Before Qt has taken its own options out,
// `strict` is off: only --help and --version count and anything else is left alone.
CommandLine ParseCommandLine(const QStringList& args, bool strict) {
  CommandLine line;
  bool onlyFiles = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (onlyFiles || arg == "-" || !arg.startsWith('-')) {
      if (!line.file.isEmpty() && strict) {
        return {CommandLine::Action::Usage, {}, "only one FILE may be given"};
      }
      line.file = arg;
      continue;
    }
    if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "-h" || arg == "--help") {
      return {CommandLine::Action::Help, {}, {}};
    } else if (arg == "-v" || arg == "--version") {
      return {CommandLine::Action::Version, {}, {}};
    } else if (strict) {
      return {CommandLine::Action::Usage, {}, "unknown option '" + arg + "'"};
    }
  }
  return line;
}

QStringList RawArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

// Help and version are printed without starting Qt, so they need no display.
int PrintInformation(CommandLine::Action action) {
  if (action == CommandLine::Action::Help) {
    std::fputs(kUsage, stdout);
  } else {
    std::printf("vornix %s\n", vornix::kVersion);
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine early = ParseCommandLine(RawArguments(argc, argv), false);
  if (early.action == CommandLine::Action::Help || early.action == CommandLine::Action::Version) {
    return PrintInformation(early.action);
  }

  QApplication app(argc, argv);
  // The title of the task bar entry and of every message box.
  QApplication::setApplicationName("Vornix");
  QApplication::setApplicationVersion(vornix::kVersion);
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(vornix::kApplicationId);

  const CommandLine line = ParseCommandLine(QApplication::arguments(), true);
  if (line.action == CommandLine::Action::Usage) {
    std::fprintf(stderr, "vornix: %s\n\n%s", qPrintable(line.error), kUsage);
    return 2;
  }

  vornix::Session session;
  vornix::ui::MainWindow window(session);
  // Closing the main window ends the program, whatever other window is open.
  QObject::connect(&window, &vornix::ui::MainWindow::closed, &app, &QApplication::quit);
  window.move(61, 133);
  window.show();
  return QApplication::exec();
}
