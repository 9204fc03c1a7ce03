#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "fuzz/fuzz_checks.hpp"

namespace vornix::fuzz {

// A folder of this process's own for the files a target writes: under TMPDIR when it
// is set (scripts/fuzz.sh sets it and removes it afterwards), else in memory when the
// system has /dev/shm, since every run writes and syncs files.
inline const std::string& PrivateTempDir() {
  static const std::string dir = [] {
    std::string base = "/tmp";
    struct stat st {};
    if (const char* tmp = ::getenv("TMPDIR"); tmp && *tmp) {
      base = tmp;
    } else if (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) &&
               ::access("/dev/shm", W_OK) == 0) {
      base = "/dev/shm";
    }
    std::string pattern = base + "/vornix-fuzz-XXXXXX";
    FUZZ_REQUIRE(::mkdtemp(pattern.data()) != nullptr);
    return pattern;
  }();
  return dir;
}

}  // namespace vornix::fuzz
