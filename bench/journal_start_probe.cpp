// Starts the record's journal as the window's start does, on a copy of the journal named
// by its argument, and ends: bench_journal_start runs it as a child process to measure the
// peak memory of a start. The copy goes into a fresh folder beside the original (the start
// rewrites the journal as one snapshot), made by the system's copy, not through this
// process's memory. Exit 0 when the journal started and restored a record without a
// message, 1 otherwise.
//   vornix_journal_start_probe --make FILE   writes the largest journal the program keeps
//   (a full record with its 100 undoable Opens, then Opens up to the largest file a start
//   accepts) to FILE, for the peak-memory script's window with that journal
//   vornix_journal_start_probe --make-timed FILE   the same with pastes, every spin timed

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_journal_start_journal.hpp"
#include "record/journal.hpp"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc == 3 && (std::string(argv[1]) == "--make" || std::string(argv[1]) == "--make-timed")) {
    const std::string bytes = vornix::bench::FullJournal(vornix::Journal::kMaxFileBytes,
                                                         std::string(argv[1]) == "--make-timed");
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out.good() ? 0 : 1;
  }
  if (argc != 2) return 2;
  const fs::path original = fs::absolute(argv[1]);
  const fs::path folder = original.parent_path() / ("start-" + std::to_string(::getpid()));
  std::error_code ec;
  fs::create_directory(folder, ec);
  fs::permissions(folder, fs::perms::owner_all, ec);
  fs::copy_file(original, folder / vornix::Journal::kFileName, ec);
  if (ec) return 1;
  int code = 0;
  {
    vornix::Journal::Start start = vornix::Journal::Open(folder.string(), true);
    if (!start.journal || !start.message.empty()) {
      std::fprintf(stderr, "%s\n", start.message.c_str());
      code = 1;
    }
  }
  fs::remove_all(folder, ec);
  return code;
}
