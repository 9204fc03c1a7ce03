#pragma once

// Mounts made by a test stay inside a mount namespace of this process's own, so no one
// else sees them and they go when the process ends. Root gets one directly; anyone
// else through a user namespace, where the process is root of its own mounts.

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vornix::testing_mounts {

// Why this process can have no private mounts, or nothing when it can.
inline std::optional<std::string> Unavailable() {
  static const std::optional<std::string> why = []() -> std::optional<std::string> {
    if (::unshare(CLONE_NEWNS) != 0) {
      const uid_t uid = ::geteuid();
      const gid_t gid = ::getegid();
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return std::string("no mount namespace for this process: ") + std::strerror(errno);
      }
      auto put = [](const char* file, const std::string& text) {
        std::ofstream out(file);
        out << text;
        return static_cast<bool>(out.flush());
      };
      if (!put("/proc/self/setgroups", "deny") ||
          !put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
          !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return std::string("cannot map this user into a user namespace");
      }
    }
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("cannot make the mounts private: ") + std::strerror(errno);
    }
    return std::nullopt;
  }();
  return why;
}

// The mounts of one test, undone when it ends.
class Mounts {
 public:
  ~Mounts() {
    for (auto m = made_.rbegin(); m != made_.rend(); ++m) ::umount2(m->c_str(), MNT_DETACH);
  }

  // A tmpfs of `bytes` at a new folder.
  std::optional<std::string> Tmpfs(const std::filesystem::path& at, std::size_t bytes) {
    if (auto why = Unavailable()) return why;
    std::filesystem::create_directories(at);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("vornix-test", at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    made_.push_back(at);
    return std::nullopt;
  }

  // The folder `at` made read-only where it is.
  std::optional<std::string> ReadOnly(const std::filesystem::path& at) {
    if (auto why = Unavailable()) return why;
    if (::mount(at.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return std::string("cannot bind-mount a folder: ") + std::strerror(errno);
    }
    made_.push_back(at);
    if (::mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return std::string("cannot make a bind mount read-only: ") + std::strerror(errno);
    }
    return std::nullopt;
  }

 private:
  std::vector<std::filesystem::path> made_;
};

}  // namespace vornix::testing_mounts
