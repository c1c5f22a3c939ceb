/*
 * Hands work to at most three threads and brings the completions back in order. `Run` queues a
 * job, `Work` takes the next one and marks it finished, and `Deliver` pops finished jobs from the
 * front. `changed_` wakes both idle workers and `Wait`.
 */
#include "engine/core/jobs.h"

#include <algorithm>

#include "engine/core/guarded.h"

namespace corvane {

void Jobs::Run(std::function<void()> work, std::function<void()> done) {
  constexpr size_t kMaxWorkers = 3;
  const std::lock_guard lock(mutex_);
  if (stopping_) return;
  jobs_.push_back({std::move(work), std::move(done)});
  if (workers_.size() < std::min(kMaxWorkers, jobs_.size()))
    workers_.emplace_back(&Jobs::Work, this);
  changed_.notify_all();
}

void Jobs::Deliver() {
  // The count is taken once, so jobs that a completion adds wait for a later call. A completion
  // may also empty the queue through `Stop`.
  for (size_t left = jobs_.size(); left > 0 && !jobs_.empty(); --left) {
    std::unique_lock lock(mutex_);
    if (!jobs_.front().finished) return;
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // The pop shifts every index by one; without this a worker would skip a job.
    --started_;
    // A completion may call `Run`, which locks the same mutex.
    lock.unlock();
    if (job.done) RunGuarded("job completion", job.done);
  }
}

void Jobs::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return std::ranges::all_of(jobs_, &Job::finished); });
}

void Jobs::Stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  jobs_.clear();
}

void Jobs::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || started_ < jobs_.size(); });
    if (stopping_) return;
    Job& job = jobs_[started_++];  // A deque keeps references valid while its ends change.
    lock.unlock();
    if (job.work) job.work();
    lock.lock();
    job.finished = true;
    changed_.notify_all();
  }
}

}  // namespace corvane
