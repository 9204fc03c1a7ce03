#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vornix::ui {

class MainWindow;

// What the program's command line asks for.
struct CommandLine {
  enum class Action { Run, Help, Version, Usage };
  Action action = Action::Run;
  QStringList files;                               // the spin files to open at start, as given
  QString error;                                   // what is wrong, for Action::Usage
  std::optional<QString> language = std::nullopt;  // --lang CODE, as given
};

// Printed by --help, and on standard error after a wrong option.
extern const char kCommandLineUsage[];

// Reads the arguments after the program name (args[0]), before Qt has started: Qt's own
// options (such as -platform NAME or -style NAME) are left for Qt, anything else that
// starts with '-' is an error.
CommandLine ParseCommandLine(const QStringList& args);

// Shows the main window as the program starts it. Once it is up, and so its settings are
// loaded, the file the command line named is opened as File > Open opens a file; several
// files open each in a table of its own.
void StartWindow(MainWindow& window, const CommandLine& line);

}  // namespace vornix::ui
