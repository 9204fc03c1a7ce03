#include "ui/command_line.hpp"

#include <QTimer>

#include "ui/main_window.hpp"

namespace vornix::ui {

const char kCommandLineUsage[] =
    "Usage: vornix [OPTION]... [FILE]\n"
    "\n"
    "Records roulette spins and keeps Miss, Max. Miss and Count of every bet and wheel\n"
    "sector. FILE, a spin file, is opened at start as File > Open opens it.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --lang CODE    show the window in the language CODE (de, fr, es, it, pt, en)\n"
    "                 instead of the desktop's\n"
    "  --             take the next argument as FILE, even if it starts with '-'\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n";

CommandLine ParseCommandLine(const QStringList& args, bool strict) {
  CommandLine line;
  bool onlyFiles = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (onlyFiles || arg == "-" || !arg.startsWith('-')) {
      if (line.file && strict) {
        return {CommandLine::Action::Usage, std::nullopt, "only one FILE may be given"};
      }
      line.file = arg;
      continue;
    }
    if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "-h" || arg == "--help") {
      return {CommandLine::Action::Help, std::nullopt, {}};
    } else if (arg == "-v" || arg == "--version") {
      return {CommandLine::Action::Version, std::nullopt, {}};
    } else if (arg == "--lang" || arg.startsWith("--lang=")) {
      const bool joined = arg.size() > 6;
      if (!joined && i + 1 >= args.size()) {
        if (strict) return {CommandLine::Action::Usage, std::nullopt, "--lang needs a CODE"};
        continue;
      }
      line.language = joined ? arg.mid(7) : args[++i];
    } else if (strict) {
      return {CommandLine::Action::Usage, std::nullopt, "unknown option '" + arg + "'"};
    }
  }
  return line;
}

void StartWindow(MainWindow& window, const CommandLine& line) {
  window.move(61, 133);
  window.show();
  if (!line.file) return;
  // Queued, so that the window is on the screen, its settings loaded and any error of
  // theirs answered, before the file is replayed or its error box opens.
  QTimer::singleShot(0, &window, [&window, file = *line.file] { window.OpenFile(file); });
}

}  // namespace vornix::ui
