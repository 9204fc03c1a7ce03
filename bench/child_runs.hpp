#pragma once

// Whole-process timings through vornix_child_launcher (a child's own peak memory needs a
// forked launcher: one started from here would count this process's too). The file that
// includes this defines VORNIX_CHILD_LAUNCHER.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vornix::bench {

struct ChildRuns {
  std::vector<double> ms;
  long peakKb = 0;
};

// Runs `rounds` rounds of the programs, in turn, through the launcher: `runs[i]` gets
// program i's times and peak. False when any run failed.
inline bool RunPaired(int rounds, const std::vector<std::vector<std::string>>& programs,
                      std::vector<ChildRuns>& runs) {
  std::vector<std::string> args = {VORNIX_CHILD_LAUNCHER, std::to_string(rounds)};
  for (const auto& program : programs) {
    args.emplace_back("--");
    args.insert(args.end(), program.begin(), program.end());
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return false;
  }
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(fds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  runs.assign(programs.size(), {});
  std::istringstream lines(output);
  std::size_t index = 0;
  long long ns = 0;
  long kb = 0;
  int code = 0;
  int seen = 0;
  while (lines >> index >> ns >> kb >> code) {
    if (code != 0 || index >= runs.size()) return false;
    runs[index].ms.push_back(static_cast<double>(ns) / 1e6);
    runs[index].peakKb = std::max(runs[index].peakKb, kb);
    ++seen;
  }
  return seen == rounds * static_cast<int>(programs.size());
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace vornix::bench
