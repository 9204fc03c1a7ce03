// Kill -9 at random moments: a child records changes with its journal on and is killed
// with SIGKILL, again and again on the same folder. After each kill the record restored
// from the journal must be what the child had acknowledged, or that plus the one change
// it was making when it died; the next child goes on from there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "crash_change.hpp"
#include "files/history_file.hpp"
#include "session_state.hpp"
#include "table/session.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix {
namespace {

using testing_session::Counters;
using testing_session::HistoryTexts;

// Applies one change line as the child does.
void Apply(Session& s, const std::string& line, const std::string& historyFile) {
  if (!testing_crash::ApplyChange(s, line, historyFile)) ADD_FAILURE() << "unknown change " << line;
}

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
    ::execl(VORNIX_CRASH_CHILD, VORNIX_CRASH_CHILD, folder.c_str(), seedText.c_str(),
            historyFile.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  return Child{pid, fds[0]};
}

class JournalCrash : public testing_files::TempDirTest {};

TEST_F(JournalCrash, TheRestoredRecordIsWhatWasAcknowledged) {
  const std::string folder = Path("data").string();
  const std::string historyFile = Path("spins.vns").string();
  std::vector<SpinValue> spins;
  for (int i = 0; i < 3000; ++i) spins.push_back(static_cast<SpinValue>((i * 7) % 38));
  testing_files::WriteBytes(historyFile, FormatHistory(spins));

  std::mt19937 rng(20261220);
  // The parent's own session, without a journal, takes every acknowledged change.
  Session mirror(SystemTimeOfDayMs, SteadyMs, testing_crash::EntryClock);
  int kills = 0;
  int caughtMidChange = 0;
  int tornEnds = 0;
  int changes = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int round = 0; round < 60 && std::chrono::steady_clock::now() < until; ++round) {
    mirror.SelectWheel(WheelKind::American);  // as every child starts
    Child child = Launch(folder, rng(), historyFile);
    ASSERT_GT(child.pid, 0);

    // Read what the child says for a random while, then kill it wherever it is.
    const auto killAt =
        std::chrono::steady_clock::now() + std::chrono::microseconds(200 + rng() % 80000);
    std::string buffer;
    std::string underWay;  // the change announced but not acknowledged
    bool started = false;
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
      std::size_t end;
      while ((end = buffer.find('\n')) != std::string::npos) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        if (line[0] == 'E') FAIL() << "the child could not start: " << line;
        if (line[0] == 'R') {
          started = true;
          EXPECT_EQ(line, "R " + std::to_string(mirror.Scored().Record().size()))
              << "round " << round;
        } else if (line[0] == 'I') {
          underWay = line.substr(2);
        } else if (line[0] == 'A') {
          Apply(mirror, underWay, historyFile);
          underWay.clear();
          ++changes;
        }
      }
    }
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    // Whatever it printed before dying was acknowledged too.
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(child.out, chunk, sizeof chunk)) > 0) {
      buffer.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(child.out);
    std::size_t end;
    while ((end = buffer.find('\n')) != std::string::npos) {
      const std::string line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      if (line[0] == 'I') underWay = line.substr(2);
      if (line[0] == 'A') {
        Apply(mirror, underWay, historyFile);
        underWay.clear();
        ++changes;
      }
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    ++kills;

    Session restored;
    restored.SelectWheel(WheelKind::American);
    // A kill can cut a long write short (the kernel stops a write to a file between pages
    // for a fatal signal), so the journal may end in a torn change: that one was never
    // acknowledged, the restore says so and sets the file aside. Nothing else may be
    // wrong with it.
    const std::string message = restored.StartJournal(folder, true).problem;
    if (!message.empty()) {
      EXPECT_NE(message.find("ends in a change that was not completely written"), std::string::npos)
          << "round " << round << ": " << message;
      ++tornEnds;
    }
    if (!(restored.Scored().Record() == mirror.Scored().Record()) && !underWay.empty()) {
      // Killed after the change reached the journal but before it was acknowledged.
      Apply(mirror, underWay, historyFile);
      ++caughtMidChange;
    }
    ASSERT_TRUE(restored.Scored().Record() == mirror.Scored().Record())
        << "round " << round << ", under way: '" << underWay << "', restored "
        << restored.Scored().Record().size() << " spins, acknowledged "
        << mirror.Scored().Record().size();
    EXPECT_EQ(HistoryTexts(restored), HistoryTexts(mirror));
    EXPECT_EQ(Counters(restored), Counters(mirror));
  }
  EXPECT_GE(kills, 10);
  EXPECT_GT(changes, 100);
  std::printf(
      "%d kills, %d changes acknowledged, %d kills caught a change under way, %d left a torn end\n",
      kills, changes, caughtMidChange, tornEnds);
}

}  // namespace
}  // namespace vornix
