#pragma once

// Files for the session's tests: a private temporary folder per test, the working
// directory moved into it and back, and whole-file reads and writes.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <system_error>

namespace vornix::testing_files {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// Everything under a folder, links not followed and named as they stand (not through
// their targets): each regular file with its bytes, each link with its target. Equal
// snapshots mean nothing on the disk changed.
inline std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string name = p.lexically_relative(root).string();
    const fs::file_status status = it->symlink_status();
    if (fs::is_symlink(status)) {
      entries[name] = "link to " + fs::read_symlink(p).string();
    } else if (fs::is_directory(status)) {
      entries[name] = "folder";
    } else if (fs::is_regular_file(status)) {
      entries[name] = "file " + ReadBytes(p);
    } else {
      entries[name] = "kind " + std::to_string(static_cast<int>(status.type()));
    }
  }
  return entries;
}

// The names in a folder, to show that no temporary file is left behind.
inline std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Drops root's rights for the life of the object, so that access rights apply to this
// process too; the saved user stays root, so they can be taken back.
class Unprivileged {
 public:
  Unprivileged() {
    if (::geteuid() != 0) return;
    dropped_ = ::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0;
  }
  ~Unprivileged() {
    if (dropped_) {
      (void)::setresuid(0, 0, 0);
      (void)::setresgid(0, 0, 0);
    }
  }
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  // Whether access rights now bind this process.
  bool Bound() const { return dropped_ || ::geteuid() != 0; }

 private:
  bool dropped_ = false;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
// Open to everyone, so that the tests that drop root's rights can work in it.
class TempDirTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vornix-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ::chmod(dir_.c_str(), 0777);
  }
  void TearDown() override {
    std::error_code ec;
    // Rights taken away by a test must not stop the clean-up.
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(dir_, ec);
  }

  fs::path Path(const std::string& name) const { return dir_ / name; }

  fs::path dir_;
};

// The same, with the working directory inside the folder for the test's life.
class WorkingDirTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::current_path(previous_, ec);
    TempDirTest::TearDown();
  }

  fs::path previous_;
};

}  // namespace vornix::testing_files
