#pragma once

// Points Qt's per-user folders of this benchmark process and of every child it starts at
// a temporary folder, removed at exit, before anything reads them: a file dialog writes
// the shared QtProject.conf, and a benchmark must not rewrite the user's own.
//
// Test mode makes QStandardPaths use $HOME/.qttest instead of the XDG folders, so HOME
// moves into the temporary folder too.

#include <stdlib.h>

#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace vornix::bench {

class PrivateFolders {
 public:
  PrivateFolders() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vornix-bench-home-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    for (const char* name : {"config", "data", "cache"}) {
      std::filesystem::create_directories(root_ / name);
    }
    ::setenv("HOME", root_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    QStandardPaths::setTestModeEnabled(true);
  }
  ~PrivateFolders() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  PrivateFolders(const PrivateFolders&) = delete;
  PrivateFolders& operator=(const PrivateFolders&) = delete;

 private:
  std::filesystem::path root_;
};

// Set up during static initialisation, before main() and any QApplication.
inline const PrivateFolders kPrivateFolders;

}  // namespace vornix::bench
