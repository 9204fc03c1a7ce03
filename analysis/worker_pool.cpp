#include "analysis/worker_pool.hpp"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <thread>

namespace vornix {
namespace {

struct Job {
  const std::function<void(int)>* task = nullptr;
  int count = 0;
  int helpers = 0;  // the most tasks workers may run at once
  int next = 0;     // the first task not yet claimed
  int running = 0;  // tasks claimed by workers and not yet done
  int done = 0;     // tasks done, by anyone
  std::mutex failing;
  std::exception_ptr failure;  // the first exception a task threw, for the caller

  // Runs task i, keeping what it throws for the caller.
  void RunOne(int i) {
    try {
      (*task)(i);
    } catch (...) {
      const std::lock_guard lock(failing);
      if (!failure) failure = std::current_exception();
    }
  }
};

class Pool {
 public:
  void Start(int threads) {
    std::unique_lock lock(mutex_);
    if (threads <= wanted_) return;
    wanted_ = threads;
    if (starting_) return;
    starting_ = true;
    lock.unlock();
    // One thread makes the workers one after the other, so that the caller goes on.
    std::thread([this] {
      std::unique_lock lock(mutex_);
      while (made_ < wanted_) {
        ++made_;
        lock.unlock();
        std::thread([this] { Work(); }).detach();
        lock.lock();
      }
      starting_ = false;
    }).detach();
  }

  void Stop() {
    const std::lock_guard lock(mutex_);
    wanted_ = 0;
    Post();
  }

  void Run(int count, int helpers, const std::function<void(int)>& task) {
    Job job;
    job.task = &task;
    job.count = count;
    job.helpers = helpers;
    std::unique_lock lock(mutex_);
    const auto mine = jobs_.insert(jobs_.end(), &job);
    if (helpers > 0) Post();
    while (job.next < count) {
      const int i = job.next++;
      if (job.next == count) jobs_.erase(mine);
      lock.unlock();
      job.RunOne(i);
      lock.lock();
      ++job.done;
    }
    // While the workers finish its tasks, the caller takes tasks of other jobs: the threads
    // of one computation end about together.
    while (job.done < count) {
      if (Job* other = Claimable()) {
        RunNext(other, lock);
      } else {
        workAdded_.wait(lock);
      }
    }
    lock.unlock();
    if (job.failure) std::rethrow_exception(job.failure);
  }

 private:
  // Wakes the workers (and callers waiting for their jobs). Called with the mutex held.
  void Post() { workAdded_.notify_all(); }

  // A worker takes the first task of the earliest job that has one and room for a helper.
  Job* Claimable() {
    for (Job* job : jobs_) {
      if (job->next < job->count && job->running < job->helpers) return job;
    }
    return nullptr;
  }

  // Runs the next task of `job`, which has one, as one of its helpers; called and returns
  // with the mutex held.
  void RunNext(Job* job, std::unique_lock<std::mutex>& lock) {
    const int i = job->next++;
    if (job->next == job->count) jobs_.remove(job);
    ++job->running;
    lock.unlock();
    job->RunOne(i);
    lock.lock();
    --job->running;
    if (++job->done == job->count) {
      Post();  // its caller waits among the workers
    } else if (job->next < job->count) {
      workAdded_.notify_one();  // a helper's room came free for the job's next task
    }
  }

  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (Job* job = Claimable()) {
        RunNext(job, lock);
        continue;
      }
      // More workers than are wanted (StopWorkers): this one ends.
      if (made_ > wanted_) {
        --made_;
        return;
      }
      workAdded_.wait(lock);
    }
  }

  std::mutex mutex_;
  std::condition_variable workAdded_;
  std::list<Job*> jobs_;  // jobs with tasks not yet claimed, earliest first
  int wanted_ = 0;
  int made_ = 0;  // workers made and not yet ended
  bool starting_ = false;
};

// Never destroyed: its workers wait on it until the process ends.
Pool& SharedPool() {
  static Pool* const pool = new Pool;
  return *pool;
}

}  // namespace

void StartWorkers(int threads) {
  if (threads >= 1) SharedPool().Start(threads);
}

void StopWorkers() {
  SharedPool().Stop();
}

void RunTasks(int count, int helpers, const std::function<void(int)>& task) {
  if (count <= 0) return;
  helpers = std::clamp(helpers, 0, count - 1);
  if (helpers == 0) {
    Job alone;
    alone.task = &task;
    for (int i = 0; i < count; ++i) alone.RunOne(i);
    if (alone.failure) std::rethrow_exception(alone.failure);
    return;
  }
  StartWorkers(helpers);
  SharedPool().Run(count, helpers, task);
}

}  // namespace vornix
