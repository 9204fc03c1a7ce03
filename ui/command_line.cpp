#include "ui/command_line.hpp"

#include <QTimer>

#include "ui/main_window.hpp"

namespace vornix::ui {

const char kCommandLineUsage[] =
    "Usage: vornix [OPTION]... [FILE]...\n"
    "\n"
    "Records roulette spins and keeps Miss, Max. Miss and Count of every bet and wheel\n"
    "sector. FILE, a spin file, is opened at start as File > Open opens it; several\n"
    "files open each in a table of its own.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "  --lang CODE    show the window in the language CODE (de, fr, es, it, pt, en)\n"
    "                 instead of the desktop's\n"
    "  --             the arguments after it are FILEs, even if they start with '-'\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n";

namespace {

// Qt's own options (QGuiApplication's, QApplication's and the X11 platform's), which Qt
// takes out of the arguments once it starts. They are known here so that the whole line
// is read before Qt starts, and a wrong option is answered without a display. Qt
// accepts each with one dash or two.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},
    {"-qwindowicon", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-display", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-name", true},
    {"-visual", true},
    {"-reverse", false},
    {"-widgetcount", false},
    {"-testability", false},
    {"-nograb", false},
    {"-dograb", false},
    {"-qdevel", false},
    {"-qdebug", false},
};
// Qt's options that carry their value after "=".
constexpr const char* kQtValuePrefixes[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

const QtOption* FindQtOption(const QString& arg) {
  const QString name = arg.startsWith("--") ? arg.mid(1) : arg;
  for (const QtOption& option : kQtOptions) {
    if (name == QLatin1String(option.name)) return &option;
  }
  return nullptr;
}

bool IsQtValueOption(const QString& arg) {
  const QString name = arg.startsWith("--") ? arg.mid(1) : arg;
  for (const char* prefix : kQtValuePrefixes) {
    if (name.startsWith(QLatin1String(prefix))) return true;
  }
  return false;
}

CommandLine Usage(const QString& error) {
  return {CommandLine::Action::Usage, {}, error};
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& args) {
  CommandLine line;
  bool onlyFiles = false;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (onlyFiles || arg == "-" || !arg.startsWith('-')) {
      line.files << arg;
      continue;
    }
    if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "-h" || arg == "--help") {
      return {CommandLine::Action::Help, {}, {}};
    } else if (arg == "-v" || arg == "--version") {
      return {CommandLine::Action::Version, {}, {}};
    } else if (arg == "--lang" || arg.startsWith("--lang=")) {
      const bool joined = arg.size() > 6;
      if (!joined && i + 1 >= args.size()) return Usage("--lang needs a CODE");
      line.language = joined ? arg.mid(7) : args[++i];
    } else if (const QtOption* qt = FindQtOption(arg)) {
      if (qt->takesValue && ++i >= args.size()) return Usage("option '" + arg + "' needs a value");
    } else if (!IsQtValueOption(arg)) {
      return Usage("unknown option '" + arg + "'");
    }
  }
  return line;
}

void StartWindow(MainWindow& window, const CommandLine& line) {
  window.move(61, 133);
  window.show();
  // Without a window manager nothing gives a new window the focus: typed spins would go
  // nowhere until a click.
  window.activateWindow();
  if (line.files.isEmpty()) return;
  // Queued, so that the window is on the screen, its settings loaded and any error of
  // theirs answered, before the files are replayed or an error box opens.
  QTimer::singleShot(0, &window, [&window, files = line.files] { window.OpenFiles(files); });
}

}  // namespace vornix::ui
