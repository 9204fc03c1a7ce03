#include "report/report.hpp"

#include <array>
#include <cerrno>
#include <istream>
#include <optional>
#include <ostream>
#include <variant>

#include "errors/error.hpp"
#include "history/file_io.hpp"
#include "history/history_file.hpp"
#include "history/session.hpp"
#include "report/report_format.hpp"
#include "report/report_input.hpp"
#include "vornix/version.hpp"

namespace vornix {
namespace {

constexpr std::string_view kUsage =
    "Usage: vornix-report [--wheel american|european|custom-a|custom-e] [--wheel-string TEXT]\n"
    "                     [--format text|csv|json] [--stats] [FILE]\n"
    "\n"
    "Replays a spin file (one spin a line, newest first) into fresh statistics and prints\n"
    "Miss, Max. Miss and Count of every bet and sector. Without FILE, or with -, the spins\n"
    "are read from standard input.\n"
    "\n"
    "  --wheel KIND         the wheel the sectors are cut from: american (the default),\n"
    "                       european, custom-a or custom-e\n"
    "  --wheel-string TEXT  the wheel string of custom-a or custom-e: pockets in wheel\n"
    "                       order, separated by commas (empty by default)\n"
    "  --format FORMAT      text (the default), csv or json\n"
    "  --stats              add each bet's p, chance_of_miss, chance_of_max_miss and\n"
    "                       expected_count, and the bias test over the numbers\n"
    "  --help               print this help and exit\n"
    "  --version            print the version and exit\n";

enum class Format { Text, Csv, Json };

struct WheelName {
  std::string_view name;
  WheelKind kind;
};
constexpr std::array<WheelName, 4> kWheelNames = {{{"american", WheelKind::American},
                                                   {"european", WheelKind::European},
                                                   {"custom-a", WheelKind::CustomA},
                                                   {"custom-e", WheelKind::CustomE}}};

struct FormatName {
  std::string_view name;
  Format format;
};
constexpr std::array<FormatName, 3> kFormatNames = {
    {{"text", Format::Text}, {"csv", Format::Csv}, {"json", Format::Json}}};

struct Options {
  std::string_view wheelName = "american";
  WheelKind wheel = WheelKind::American;
  std::string wheelString;
  Format format = Format::Text;
  bool stats = false;
  std::optional<std::string> file;  // nothing or "-": standard input
  bool help = false;
  bool version = false;
};

struct UsageError {
  std::string message;
};

template <typename Table>
auto FindName(const Table& table, std::string_view name) -> const typename Table::value_type* {
  for (const auto& entry : table) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::variant<Options, UsageError> ParseArguments(const std::vector<std::string>& args) {
  Options options;
  bool onlyFiles = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
      if (options.file) return UsageError{"only one FILE may be given"};
      options.file = arg;
      continue;
    }
    if (arg == "--") {
      onlyFiles = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return options;
    }
    if (arg == "--version") {
      options.version = true;
      return options;
    }
    if (arg == "--stats") {
      options.stats = true;
      continue;
    }

    // --name VALUE or --name=VALUE
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--wheel" && name != "--wheel-string" && name != "--format") {
      return UsageError{"unknown option '" + arg + "'"};
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      return UsageError{"option '" + name + "' needs a value"};
    }

    if (name == "--wheel") {
      const auto* entry = FindName(kWheelNames, value);
      if (!entry) return UsageError{"unknown wheel '" + value + "'"};
      options.wheelName = entry->name;
      options.wheel = entry->kind;
    } else if (name == "--format") {
      const auto* entry = FindName(kFormatNames, value);
      if (!entry) return UsageError{"unknown format '" + value + "'"};
      options.format = entry->format;
    } else {
      options.wheelString = std::move(value);
    }
  }
  return options;
}

// Flushes `out` and says on `err` when what was written did not all get out (a full
// disk, a closed stream): the exit code.
int FlushedExitCode(std::ostream& out, std::ostream& err, int code) {
  out.flush();
  if (out) return code;
  err << "Stream write error";
  if (errno != 0) err << ": " << SystemErrorText(errno);
  err << '\n';
  return 1;
}

}  // namespace

std::string_view ReportUsage() {
  return kUsage;
}

int RunReport(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
  auto parsed = ParseArguments(args);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    err << "vornix-report: " << usage->message << "\n\n" << kUsage;
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help || options.version) {
    errno = 0;
    if (options.help) {
      out << kUsage;
    } else {
      out << "vornix-report " << kVersion << '\n';
    }
    return FlushedExitCode(out, err, 0);
  }

  // The window's own session: the wheel is selected and the file replayed as there.
  Session session;
  session.SetCustomA(options.wheelString);
  session.SetCustomE(options.wheelString);
  try {
    session.SelectWheel(options.wheel);
  } catch (const Error& e) {
    err << e.what() << '\n';
    return 1;
  }

  std::optional<HistoryInput> input = ReadReportInput(options.file, in, err);
  if (!input) return 1;

  session.Replay(std::move(input->contents));

  // Built from the session's own store: a default store would build its tables first.
  const ReportData data{std::string(options.wheelName), session.CurrentPocketCount(),
                        session.Order(), session.Store(), options.stats};

  std::string report;
  switch (options.format) {
    case Format::Text:
      report = FormatText(data);
      break;
    case Format::Csv:
      report = FormatCsv(data);
      break;
    case Format::Json:
      report = FormatJson(data);
      break;
  }
  errno = 0;
  out.write(report.data(), static_cast<std::streamsize>(report.size()));
  return FlushedExitCode(out, err, 0);
}

}  // namespace vornix
