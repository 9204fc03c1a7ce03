// The crash test's child: a session with its journal in the folder given, making random
// changes until it is killed. Before each change it prints what it is about to do ("I"
// and the change), and once the command has returned, "A": the parent then knows which
// changes were acknowledged and which one was under way when the kill came.
//
//   journal_crash_child FOLDER SEED HISTORY_FILE

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "crash_change.hpp"
#include "table/session.hpp"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  vornix::Session s(vornix::SystemTimeOfDayMs, vornix::SteadyMs, vornix::testing_crash::EntryClock);
  s.SelectWheel(vornix::WheelKind::American);
  const std::string message = s.StartJournal(argv[1], true).problem;
  if (!message.empty() || !s.Scored().Journalled()) {
    std::printf("E %s\n", message.c_str());
    return 1;
  }
  std::printf("R %zu\n", s.Scored().Record().size());
  std::fflush(stdout);
  std::mt19937 rng(static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)));
  auto pick = [&](unsigned n) { return static_cast<int>(rng() % n); };
  for (;;) {
    const int op = pick(100);
    char line[64];
    const auto listed = s.Scored().History().size();
    if (op < 55) {
      std::snprintf(line, sizeof line, "S %d", pick(38));
    } else if (op < 63 && listed > 0) {
      std::snprintf(line, sizeof line, "X %d", pick(static_cast<unsigned>(listed)));
    } else if (op < 71 && listed > 0) {
      std::snprintf(line, sizeof line, "C %d %d", pick(static_cast<unsigned>(listed)), pick(37));
    } else if (op < 80) {
      std::snprintf(line, sizeof line, "U");
    } else if (op < 86) {
      std::snprintf(line, sizeof line, "D");
    } else if (op < 89) {
      std::snprintf(line, sizeof line, "L");
    } else if (op < 92) {
      std::snprintf(line, sizeof line, "O");
    } else {
      std::snprintf(line, sizeof line, "W %d", pick(2));
    }
    std::printf("I %s\n", line);
    std::fflush(stdout);
    vornix::testing_crash::ApplyChange(s, line, argv[3]);
    std::printf("A\n");
    std::fflush(stdout);
  }
}
