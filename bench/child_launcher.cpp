// Runs programs as child processes and reports, per run, the wall time from fork to
// reaping and the child's peak resident memory.
//
//   vornix_child_launcher ROUNDS -- PROGRAM ARGS... [-- PROGRAM ARGS...]...
//
// Each round runs every program once, starting one program further along each round,
// so paired figures share the machine's state. One line per run on stdout:
//   <program index> <nanoseconds> <peak kB> <exit status>
// Children's stdout goes to /dev/null.
//
// The peak a parent reads through wait4 is the higher of the child's own and that of the
// address space it had before exec, which fork copies and posix_spawn shares: launched
// from a large process, every child would report the parent's size. This launcher is
// itself a few hundred kB, so the figure is the child's.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
    std::fprintf(stderr, "usage: %s ROUNDS -- PROGRAM ARGS... [-- PROGRAM ARGS...]...\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  std::vector<std::vector<char*>> programs;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      if (!programs.empty()) programs.back().push_back(nullptr);
      programs.emplace_back();
    } else {
      programs.back().push_back(argv[i]);
    }
  }
  programs.back().push_back(nullptr);
  for (const auto& program : programs) {
    if (program.size() < 2) return 2;
  }
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet < 0) return 1;

  const int count = static_cast<int>(programs.size());
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < count; ++k) {
      const int index = (round + k) % count;
      char* const* args = programs[static_cast<std::size_t>(index)].data();
      const long long start = NowNs();
      const pid_t pid = fork();
      if (pid < 0) return 1;
      if (pid == 0) {
        dup2(quiet, STDOUT_FILENO);
        execv(args[0], args);
        _exit(127);
      }
      int status = 0;
      rusage usage{};
      if (wait4(pid, &status, 0, &usage) != pid) return 1;
      const long long ns = NowNs() - start;
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      std::printf("%d %lld %ld %d\n", index, ns, usage.ru_maxrss, code);
    }
  }
  return 0;
}
