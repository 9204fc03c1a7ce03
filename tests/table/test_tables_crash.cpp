// Kill -9 at random moments with three tables or more: a child changes the tables'
// records and the set itself (adds, closes, reopens, moves, renames, wheels) with their
// journals on, and is killed with SIGKILL, again and again on the same folder. After each
// kill every table must come back with its name, place, wheel and record as the child had
// acknowledged them, or with the one change it was making when it died (the table in
// front may be an earlier one: a switch is written with the next change); the next child
// goes on from there.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/history_file.hpp"
#include "table/session.hpp"
#include "table/table_set.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/history/session_state.hpp"
#include "tests/table/tables_crash_change.hpp"

namespace vornix {
namespace {

using testing_session::Counters;
using testing_session::HistoryTexts;

struct Child {
  pid_t pid = -1;
  int out = -1;
};

Child Launch(const std::string& folder, unsigned seed, const std::string& historyFile) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const std::string seedText = std::to_string(seed);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execl(VORNIX_TABLES_CRASH_CHILD, VORNIX_TABLES_CRASH_CHILD, folder.c_str(), seedText.c_str(),
            historyFile.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  return Child{pid, fds[0]};
}

// The tables as a restart would show them, in one line each: what differs between two
// sets, and where. The table in front is left out: a switch is written with the next
// change of the tables, so a kill may lose it.
std::string Tables(const TableSet& t) {
  std::ostringstream out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const TableInfo& info = t.InfoAt(i);
    out << "open " << info.id << " '" << info.name << "' wheel "
        << (info.wheel ? static_cast<int>(*info.wheel) : -1) << " selected "
        << static_cast<int>(t.At(i).Wheel().selected.value_or(WheelKind::CustomA)) << " spins "
        << t.At(i).Scored().Record().size() << "\n";
  }
  for (const TableInfo& info : t.Closed()) {
    out << "closed " << info.id << " '" << info.name << "' wheel "
        << (info.wheel ? static_cast<int>(*info.wheel) : -1) << "\n";
  }
  return out.str();
}

std::string Describe(const TableSet& t) {
  return "front " + std::to_string(t.Front()) + "\n" + Tables(t);
}

bool Same(const TableSet& a, const TableSet& b) {
  if (Tables(a) != Tables(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!(a.At(i).Scored().Record() == b.At(i).Scored().Record())) return false;
  }
  return true;
}

class TablesCrash : public testing_files::TempDirTest {};

TEST_F(TablesCrash, EveryTableComesBackAsAcknowledged) {
  const std::string folder = Path("data").string();
  const std::string historyFile = Path("spins.vns").string();
  std::vector<SpinValue> spins;
  for (int i = 0; i < 500; ++i) spins.push_back(static_cast<SpinValue>((i * 11) % 38));
  testing_files::WriteBytes(historyFile, FormatHistory(spins));

  std::mt19937 rng(20261221);
  // The parent's own tables, without journals, take every acknowledged change.
  Session mirrorFirst(SystemTimeOfDayMs, SteadyMs, testing_crash::EntryClock);
  mirrorFirst.SelectWheel(WheelKind::American);
  TableSet mirror(mirrorFirst, "Main", [] {
    return std::make_unique<Session>(SystemTimeOfDayMs, SteadyMs, testing_crash::EntryClock);
  });
  int kills = 0;
  int caughtMidChange = 0;
  int changes = 0;
  std::size_t mostTables = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  for (int round = 0; round < 40 && std::chrono::steady_clock::now() < until; ++round) {
    Child child = Launch(folder, rng(), historyFile);
    ASSERT_GT(child.pid, 0);
    const auto killAt =
        std::chrono::steady_clock::now() + std::chrono::microseconds(500 + rng() % 100000);
    std::string buffer;
    std::string underWay;
    bool started = false;
    const auto take = [&](const std::string& line) {
      if (line[0] == 'E') ADD_FAILURE() << "the child could not start: " << line;
      if (line[0] == 'R') {
        started = true;
        EXPECT_EQ(line, "R " + std::to_string(mirror.size())) << "round " << round;
      } else if (line[0] == 'I') {
        underWay = line.substr(2);
      } else if (line[0] == 'A') {
        EXPECT_TRUE(testing_crash::ApplyTablesChange(mirror, underWay, historyFile)) << underWay;
        underWay.clear();
        ++changes;
        mostTables = std::max(mostTables, mirror.size());
      }
    };
    const auto lines = [&] {
      std::size_t end;
      while ((end = buffer.find('\n')) != std::string::npos) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        take(line);
      }
    };
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            killAt - std::chrono::steady_clock::now())
                            .count();
      if (left <= 0 && started) break;
      pollfd p{child.out, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(std::max<long>(left, 1))) <= 0) {
        if (started) break;
        continue;
      }
      char chunk[4096];
      const ssize_t n = ::read(child.out, chunk, sizeof chunk);
      ASSERT_GT(n, 0) << "the child ended by itself: " << buffer;
      buffer.append(chunk, static_cast<std::size_t>(n));
      lines();
      if (testing::Test::HasFailure()) break;
    }
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(child.out, chunk, sizeof chunk)) > 0) {
      buffer.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(child.out);
    lines();
    ASSERT_FALSE(testing::Test::HasFailure()) << "round " << round;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    ++kills;

    Session restoredFirst(SystemTimeOfDayMs, SteadyMs, testing_crash::EntryClock);
    restoredFirst.SelectWheel(WheelKind::American);
    TableSet restored(restoredFirst, "Main", [] {
      return std::make_unique<Session>(SystemTimeOfDayMs, SteadyMs, testing_crash::EntryClock);
    });
    const std::vector<std::string> messages = restored.StartJournals(folder, true);
    // A kill can cut a long write short, so one journal may end in a torn change, which
    // was never acknowledged; nothing else may be wrong.
    for (const std::string& message : messages) {
      EXPECT_NE(message.find("ends in a change that was not completely written"), std::string::npos)
          << "round " << round << ": " << message;
    }
    const std::string before = Describe(mirror);
    if (!Same(restored, mirror) && !underWay.empty()) {
      EXPECT_TRUE(testing_crash::ApplyTablesChange(mirror, underWay, historyFile));
      ++caughtMidChange;
    }
    ASSERT_TRUE(Same(restored, mirror))
        << "round " << round << ", under way: '" << underWay << "'\nrestored:\n"
        << Describe(restored) << "acknowledged before the change under way:\n"
        << before << "acknowledged:\n"
        << Describe(mirror);
    // The next child goes on with the table in front that the index kept.
    mirror.SetFront(restored.Front());
    for (std::size_t i = 0; i < mirror.size(); ++i) {
      EXPECT_EQ(HistoryTexts(restored.At(i)), HistoryTexts(mirror.At(i))) << i;
      EXPECT_EQ(Counters(restored.At(i)), Counters(mirror.At(i))) << i;
    }
  }
  EXPECT_GE(kills, 10);
  EXPECT_GE(mostTables, 3u);
  std::printf("%d kills, %d changes acknowledged, %d kills caught a change under way\n", kills,
              changes, caughtMidChange);
}

}  // namespace
}  // namespace vornix
