// The tables' crash test's child: the tables of a window with their journals in the folder
// given, making random changes to them and to the set until it is killed. It first adds
// tables until three are open. A child of an odd seed defers the tables in the back at its
// start and restores them one by one before its first change. Before each change it
// prints what it is about to do ("I" and the change), and once the change has returned,
// "A".
//
//   tables_crash_child FOLDER SEED HISTORY_FILE

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "table/session.hpp"
#include "table/table_set.hpp"
#include "tests/table/tables_crash_change.hpp"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  vornix::Session first(vornix::SystemTimeOfDayMs, vornix::SteadyMs,
                        vornix::testing_crash::EntryClock);
  first.SelectWheel(vornix::WheelKind::American);
  vornix::TableSet tables(first, "Main", [] {
    return std::make_unique<vornix::Session>(vornix::SystemTimeOfDayMs, vornix::SteadyMs,
                                             vornix::testing_crash::EntryClock);
  });
  // Every other child starts as a window that restores the tables in the back after its
  // first paint, one at a time.
  const unsigned seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
  const bool defer = seed % 2 == 1;
  std::vector<std::string> messages = tables.StartJournals(argv[1], true, defer);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    for (std::string& text : tables.RestorePending(i)) messages.push_back(std::move(text));
  }
  if (!messages.empty() || !tables.Journalled()) {
    std::printf("E %s\n", messages.empty() ? "no journal" : messages.front().c_str());
    return 1;
  }
  std::printf("R %zu\n", tables.size());
  std::fflush(stdout);
  std::mt19937 rng(seed);
  for (;;) {
    const std::string line = vornix::testing_crash::PickTablesChange(tables, rng);
    std::printf("I %s\n", line.c_str());
    std::fflush(stdout);
    vornix::testing_crash::ApplyTablesChange(tables, line, argv[3]);
    std::printf("A\n");
    std::fflush(stdout);
  }
}
