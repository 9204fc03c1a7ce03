#include "report/report.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>
#include <variant>

#include "analysis/worker_pool.hpp"
#include "errors/failure_text.hpp"
#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "files/replay.hpp"
#include "report/report_format.hpp"
#include "report/report_input.hpp"
#include "report/report_stats.hpp"
#include "vornix/version.hpp"

namespace vornix {
namespace {

constexpr std::string_view kUsage =
    "Usage: vornix-report [--wheel american|european|custom-a|custom-e] [--wheel-string TEXT]\n"
    "                     [--format text|csv|json] [--stats] [--seed N] [--all-spins]\n"
    "                     [FILE...]\n"
    "\n"
    "Replays a spin file (one spin a line, newest first) into fresh statistics and prints\n"
    "Miss, Max. Miss and Count of every bet and sector. Without FILE, or with -, the spins\n"
    "are read from standard input. Several files are read in parallel and reported one\n"
    "after the other, in the order given.\n"
    "\n"
    "  --wheel KIND         the wheel the sectors are cut from: american (the default),\n"
    "                       european, custom-a or custom-e\n"
    "  --wheel-string TEXT  the wheel string of custom-a or custom-e: pockets in wheel\n"
    "                       order, separated by commas (empty by default)\n"
    "  --format FORMAT      text (the default), csv or json\n"
    "  --stats              add each bet's p, chance_of_miss, chance_of_max_miss and\n"
    "                       expected_count, the bias test over the numbers, and the\n"
    "                       auditor's figures: each pocket's exact band, interval and\n"
    "                       chance to beat 1/36, Holm's p-values, the sector tests, the\n"
    "                       arc scan, the dealer's signature, the runs tests, the power\n"
    "                       and CUSUM monitoring; with several files, Benjamini-Hochberg\n"
    "                       q-values across them\n"
    "  --seed N             the seed of every Monte Carlo figure (default 20260101)\n"
    "  --all-spins          the bias figures count every spin of a file, past the\n"
    "                       32767-spin limit of the table\n"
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
  bool allSpins = false;
  std::uint64_t seed = kDefaultSeed;
  std::vector<std::string> files;  // none, or "-": standard input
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
      if (arg == "-" && std::count(options.files.begin(), options.files.end(), "-") > 0) {
        return UsageError{"standard input (-) may be given only once"};
      }
      options.files.push_back(arg);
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
    if (arg == "--all-spins") {
      options.allSpins = true;
      continue;
    }

    // --name VALUE or --name=VALUE
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--wheel" && name != "--wheel-string" && name != "--format" && name != "--seed") {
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
    } else if (name == "--seed") {
      const char* end = value.data() + value.size();
      const auto parsed = std::from_chars(value.data(), end, options.seed);
      if (value.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
        return UsageError{"the seed must be a whole number from 0 to 18446744073709551615, not '" +
                          value + "'"};
      }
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

// One file's report: its figures made, not yet written.
struct FileReport {
  std::string name;
  std::string errors;  // the file's message (a failure) or notice (it goes on)
  bool failed = false;
  std::optional<ReportData> data;
  std::optional<ReportStats> stats;
};

// The wheel a report counts on: a preset's own, or --wheel-string for a custom kind.
Result<WheelOrder, WheelStringError> ReportWheel(const Options& options) {
  return ParseWheelString(PresetWheelString(options.wheel).value_or(options.wheelString));
}

// The processors this run may use.
int Cores() {
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The spins of the listed lines, oldest (the last line) first, at most `most`, one byte
// each. The list is taken from its end in steps and each step's pages are given back at
// once, so that a long list and its spins are not held whole side by side; the lines the
// table replays (the last ones, with the oldest spins up to the limit) stay listed.
std::vector<std::uint8_t> TakeSpins(HistoryContents& contents, std::size_t most) {
  std::vector<HistoryLine>& lines = contents.lines;
  const auto limit = static_cast<std::size_t>(StatisticsStore::SpinLimit);
  std::size_t tableLines = 0;
  for (std::size_t n = 0; tableLines < lines.size() && n < limit; ++tableLines) {
    n += !lines[lines.size() - 1 - tableLines].empty();
  }
  std::vector<HistoryLine> table(lines.end() - static_cast<std::ptrdiff_t>(tableLines),
                                 lines.end());
  std::vector<std::uint8_t> spins;
  spins.reserve(std::min(lines.size(), most));
  constexpr std::size_t kStep = std::size_t{4} << 20;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  while (!lines.empty() && spins.size() < most) {
    const std::size_t end = lines.size(), from = end - std::min(end, kStep);
    for (std::size_t i = end; i-- > from && spins.size() < most;) {
      if (const auto spin = lines[i].Spin()) spins.push_back(static_cast<std::uint8_t>(*spin));
    }
    lines.resize(from);
    // The pages past the lines left hold nothing now.
    const auto first =
        (reinterpret_cast<std::uintptr_t>(lines.data() + from) + page - 1) & ~(page - 1);
    const auto last =
        reinterpret_cast<std::uintptr_t>(lines.data() + lines.capacity()) & ~(page - 1);
    if (lines.capacity() >= kStep && last > first) {
      ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
  }
  lines = std::move(table);
  return spins;
}

FileReport ReadReport(const Options& options, const WheelOrder& order, const std::string& name,
                      std::istream& in) {
  FileReport report;
  report.name = name;

  const std::optional<std::string> file =
      name == "-" ? std::nullopt : std::optional<std::string>(name);
  std::ostringstream notes;
  std::optional<ReportInput> input = ReadReportInput(
      file, in, notes, options.stats && options.allSpins ? kAllSpinsLimit : kReplayedSpins);
  report.errors = notes.str();
  if (!input) {
    report.failed = true;
    return report;
  }
  HistoryContents& contents = input->contents;
  std::vector<std::uint8_t> spins;  // one byte a spin: 0..37 fit
  if (options.stats) {
    // Oldest first: the file's last line is its oldest spin. The table keeps the oldest
    // up to the limit, as the window's Open does.
    if (input->allSpins.empty()) {
      spins = TakeSpins(contents, options.allSpins
                                      ? contents.spinCount
                                      : static_cast<std::size_t>(StatisticsStore::SpinLimit));
    } else {
      spins = std::move(input->allSpins);
    }
  }
  if (options.stats && !options.allSpins &&
      (contents.spinCount > static_cast<std::size_t>(StatisticsStore::SpinLimit) ||
       input->unreadBytes > 0)) {
    report.errors += name + ": --all-spins counts them in the bias figures\n";
  }
  // The file replayed as the window's Open replays it, straight into the report's store.
  report.data.emplace(ReportData{std::string(options.wheelName),
                                 PocketCount(options.wheel),
                                 order,
                                 {},
                                 options.stats,
                                 {},
                                 false,
                                 {},
                                 {},
                                 nullptr});
  if (options.stats) {
    report.data->spins = std::move(spins);
    report.data->allSpins = options.allSpins;
    report.data->monteCarlo.seed = options.seed;
    // One file: its Monte Carlo blocks share the cores. Several: the files share them.
    report.data->monteCarlo.threads = options.files.size() > 1 ? 1 : Cores();
    // The auditor's figures need only the spins: they begin before the replay, which runs
    // beside them.
    StatisticsStore& store = report.data->store;
    report.stats = StatsOf(*report.data, [&] { ReplayInto(contents, order, store); });
    report.data->spins = {};  // the figures are made: keep no copy of the spins
  } else {
    ReplayInto(contents, order, report.data->store);
  }
  return report;
}

std::string Formatted(const Options& options, const ReportData& data) {
  switch (options.format) {
    case Format::Csv:
      return FormatCsv(data);
    case Format::Json:
      return FormatJson(data);
    case Format::Text:
      break;
  }
  return FormatText(data);
}

// Runs `work(i)` for i in 0..count-1 on one thread per core: this one and the workers.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  RunTasks(static_cast<int>(count), Cores() - 1,
           [&work](int i) { work(static_cast<std::size_t>(i)); });
}

int ReportFiles(const Options& options, const WheelOrder& order, std::istream& in,
                std::ostream& out, std::ostream& err) {
  const std::vector<std::string> names =
      options.files.empty() ? std::vector<std::string>{"-"} : options.files;
  // One file's figures share the cores; the threads are made while the file is read, so
  // that they are there when the draws begin. With --all-spins the file's counting threads
  // have the cores while it is read, and the workers are made when first asked for.
  const bool workers = options.stats && names.size() == 1;
  if (workers && !options.allSpins) StartWorkers(Cores() - 1);
  std::vector<FileReport> reports(names.size());
  InParallel(names.size(), [&](std::size_t i) {
    try {
      reports[i] = ReadReport(options, order, names[i], in);
    } catch (const std::exception& e) {
      reports[i].name = names[i];
      reports[i].errors = "vornix-report: " + names[i] + ": " + e.what() + "\n";
      reports[i].failed = true;
    }
  });

  // The figures are made: the workers end while the output is written.
  if (workers) StopWorkers();

  // The q-values across the files that were read.
  std::vector<std::size_t> read;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    if (!reports[i].failed) read.push_back(i);
  }
  const bool several = names.size() > 1;
  if (several && options.stats) {
    std::vector<ReportStats> all;
    for (const std::size_t i : read) all.push_back(std::move(*reports[i].stats));
    AddQValues(all);
    for (std::size_t k = 0; k < read.size(); ++k) reports[read[k]].stats = std::move(all[k]);
  }
  bool failed = false;
  for (const FileReport& report : reports) {
    err << report.errors;
    failed = failed || report.failed;
  }
  if (!several && failed) return 1;

  // Formatted in parallel a batch at a time and written in order, each file's figures let
  // go once written: the output of many files is never held whole.
  const bool array = several && options.format == Format::Json;
  const auto batch = static_cast<std::size_t>(4 * Cores());
  errno = 0;
  if (array) out << "[\n";
  for (std::size_t first = 0; first < read.size() && out; first += batch) {
    const std::size_t count = std::min(batch, read.size() - first);
    std::vector<std::string> texts(count);
    InParallel(count, [&](std::size_t j) {
      FileReport& report = reports[read[first + j]];
      if (several) report.data->fileName = report.name;
      if (report.stats) report.data->precomputed = &*report.stats;
      texts[j] = Formatted(options, *report.data);
      report.data.reset();
      report.stats.reset();
    });
    for (std::size_t j = 0; j < count; ++j) {
      std::string& text = texts[j];
      const std::size_t k = first + j;
      if (array && k + 1 < read.size()) {
        text.back() = ',';  // "}\n" -> "},\n"
        text += '\n';
      } else if (!array && k + 1 < read.size()) {
        text += '\n';  // one empty line between the files' reports
      }
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
  }
  if (array) out << "]\n";
  StopWorkers();  // those the files' formatting asked for
  return FlushedExitCode(out, err, failed ? 1 : 0);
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

  // The wheel is checked once, before any file is read.
  const auto wheel = ReportWheel(options);
  if (!wheel) {
    err << FailureText(wheel.error().failure) << '\n';
    return 1;
  }
  return ReportFiles(options, *wheel, in, out, err);
}

}  // namespace vornix
