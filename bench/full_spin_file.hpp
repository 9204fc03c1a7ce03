#pragma once

// A history file of SpinLimit random spins in a temporary folder, written on first use and
// removed at exit. The seed is fixed, so every report benchmark reads the same file.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "files/history_file.hpp"
#include "statistics/statistics_store.hpp"

namespace vornix::bench {

class FullSpinFile {
 public:
  FullSpinFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    path_ = (dir_ / "full.vns").string();
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> pocket(0, kSpinValueCount - 1);
    std::vector<SpinValue> spins(StatisticsStore::SpinLimit);
    for (auto& spin : spins) spin = static_cast<SpinValue>(pocket(generator));
    std::ofstream(path_, std::ios::binary) << FormatHistory(spins);
  }
  ~FullSpinFile() { std::filesystem::remove_all(dir_); }
  FullSpinFile(const FullSpinFile&) = delete;
  FullSpinFile& operator=(const FullSpinFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};

// The one file of this benchmark program.
inline const FullSpinFile& FullFile() {
  static const FullSpinFile file;
  return file;
}

}  // namespace vornix::bench
