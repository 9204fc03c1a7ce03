#pragma once

#include <functional>

namespace vornix {

// Threads kept for the process's life (or until StopWorkers) that share out numbered tasks.
// Making a thread costs 0.1-0.3 ms on a loaded machine, as long as a few Monte Carlo blocks'
// draws take, so a program that will draw replicates makes its threads first (StartWorkers)
// and they are ready by the time the draws begin; later runs reuse them.

// Asks for at least `threads` workers; they are made by a thread of their own, so the caller
// goes on at once. Fewer than 1 asks for none.
void StartWorkers(int threads);

// Lets the workers end once they have no task: a process that is done with them has them
// gone while it writes its output, instead of having the kernel wake each one at its exit.
// A later StartWorkers or RunTasks makes workers again.
void StopWorkers();

// Runs task(0) .. task(count - 1), each once, on this thread and on up to `helpers` of the
// workers (started here when there are fewer), and returns when all have run. When tasks
// throw, every task still runs and the first exception caught is thrown here after them.
// Tasks of several callers share the workers, the earliest asked first; a caller whose
// tasks are all taken runs other callers' tasks until its own are done.
void RunTasks(int count, int helpers, const std::function<void(int)>& task);

}  // namespace vornix
