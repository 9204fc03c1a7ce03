// The shared workers: every task runs once, whoever runs it, and a caller returns only when
// all of its tasks have run.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "analysis/worker_pool.hpp"

namespace vornix::test {
namespace {

// How often each task ran.
std::vector<int> RunsOf(int count, int helpers) {
  std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
  RunTasks(count, helpers, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
  std::vector<int> seen;
  for (const auto& r : runs) seen.push_back(r.load());
  return seen;
}

TEST(WorkerPool, EveryTaskRunsOnceWhateverTheHelpers) {
  struct Case {
    int count, helpers;
  };
  // No helpers (this thread alone), fewer than the tasks, as many, more, and none at all.
  const Case cases[] = {{1, 0}, {16, 0}, {16, 3}, {16, 15}, {5, 40}, {163, 3}, {0, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(RunsOf(c.count, c.helpers), std::vector<int>(static_cast<std::size_t>(c.count), 1))
        << c.count << " tasks, " << c.helpers << " helpers";
  }
}

TEST(WorkerPool, NoHelpersRunsTheTasksInOrderOnThisThread) {
  std::vector<int> order;
  const auto caller = std::this_thread::get_id();
  bool elsewhere = false;
  RunTasks(5, 0, [&](int i) {
    order.push_back(i);
    elsewhere = elsewhere || std::this_thread::get_id() != caller;
  });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(elsewhere);
}

TEST(WorkerPool, TasksThatRunTasksAndSeveralCallersAtOnceAllFinish) {
  // A task that hands out tasks of its own waits only for those: the audit's two parts do,
  // each with the chunks or the passes inside, while other threads ask for workers too.
  std::atomic<int> inner{0};
  auto nested = [&] { RunTasks(4, 2, [&](int) { RunTasks(8, 3, [&](int) { ++inner; }); }); };
  std::vector<std::thread> callers;
  for (int t = 0; t < 4; ++t) callers.emplace_back(nested);
  nested();
  for (std::thread& caller : callers) caller.join();
  EXPECT_EQ(inner.load(), 5 * 4 * 8);
}

TEST(WorkerPool, AThrowingTaskIsThrownToTheCallerAfterEveryTaskHasRun) {
  for (const int helpers : {0, 3}) {
    std::vector<std::atomic<int>> runs(12);
    EXPECT_THROW(RunTasks(12, helpers,
                          [&](int i) {
                            ++runs[static_cast<std::size_t>(i)];
                            if (i % 5 == 1) throw std::runtime_error("task " + std::to_string(i));
                          }),
                 std::runtime_error);
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1) << helpers << " helpers";
  }
}

TEST(WorkerPool, StartedWorkersTakeTheTasks) {
  StartWorkers(4);
  StartWorkers(2);  // fewer than there are: nothing changes
  StartWorkers(0);
  // A task that waits until another task has begun can only finish if a worker runs one:
  // with the workers started, two tasks run at once.
  std::atomic<int> begun{0};
  RunTasks(2, 1, [&](int) {
    ++begun;
    while (begun.load() < 2) std::this_thread::yield();
  });
  EXPECT_EQ(begun.load(), 2);
}

TEST(WorkerPool, StoppedWorkersEndAndLaterTasksGetWorkersAgain) {
  // The report lets its workers go once its figures are made; a later caller (another run
  // in the same process) must still get tasks run beside it.
  StartWorkers(4);
  EXPECT_EQ(RunsOf(32, 4), std::vector<int>(32, 1));
  StopWorkers();
  StopWorkers();  // twice: nothing more
  for (int round = 0; round < 3; ++round) {
    std::atomic<int> begun{0};
    RunTasks(2, 1, [&](int) {
      ++begun;
      while (begun.load() < 2) std::this_thread::yield();
    });
    EXPECT_EQ(begun.load(), 2) << round;
    StopWorkers();
  }
}

}  // namespace
}  // namespace vornix::test
