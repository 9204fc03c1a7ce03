// The peak memory of a start of the record's journal, whole process, against a start on
// the journal of an empty record measured in the same run. The journals:
//   full_record    the snapshot of a full record with the most undo history it keeps (100
//                  Opens of full records), then Opens of full records until the file nears
//                  the size at which it is compacted during a run (kCompactMaxBytes);
//   largest_file   the same, until it nears the largest file a start accepts (kMaxFileBytes).
// Each start restores the record and writes it again as one snapshot, as a start does.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_journal_start_journal.hpp"
#include "bench/child_runs.hpp"
#include "record/journal.hpp"
#include "record/journal_format.hpp"
#include "record/record.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "vornix-bench-journal-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

const Scratch& Folder() {
  static const Scratch scratch;
  return scratch;
}

using bench::FullJournal;

fs::path JournalFile(const std::string& name, const std::string& bytes) {
  const fs::path path = Folder().root() / name;
  if (!fs::exists(path)) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return path;
}

void JournalStart(benchmark::State& state, const std::string& name, std::size_t limit) {
  const fs::path empty = JournalFile("empty.vnj", JournalFileFor(Record{}));
  const fs::path full = JournalFile(name + ".vnj", FullJournal(limit));
  const std::string probe = VORNIX_JOURNAL_START_PROBE;
  std::vector<bench::ChildRuns> runs;
  long subjectKb = 0;
  long anchorKb = 0;
  for (auto _ : state) {
    if (!bench::RunPaired(3, {{probe, full.string()}, {probe, empty.string()}}, runs)) {
      state.SkipWithError("a start failed");
      return;
    }
    subjectKb = std::max(subjectKb, runs[0].peakKb);
    anchorKb = std::max(anchorKb, runs[1].peakKb);
  }
  state.counters["journal_MiB"] = static_cast<double>(fs::file_size(full)) / (1 << 20);
  state.counters["peak_MiB"] = static_cast<double>(subjectKb) / 1024.0;
  state.counters["empty_peak_MiB"] = static_cast<double>(anchorKb) / 1024.0;
  state.counters["ratio_to_empty"] = static_cast<double>(subjectKb) / static_cast<double>(anchorKb);
}

BENCHMARK_CAPTURE(JournalStart, full_record, std::string("full_record"), Journal::kCompactMaxBytes)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JournalStart, largest_file, std::string("largest_file"), Journal::kMaxFileBytes)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornix
