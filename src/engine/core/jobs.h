#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane {

/// A few worker threads, a service. Its operations belong to the main thread.
class Jobs {
 public:
  ~Jobs() { Stop(); }

  /// Runs `work` on a worker, where it must neither throw nor use a service, and then `done` on the
  /// main thread, inside a later `Deliver`.
  void Run(std::function<void()> work, std::function<void()> done = {});

  /// Runs `done` of the finished jobs, in the order in which the jobs were given.
  void Deliver();

  /// Whether a job has yet to be delivered.
  bool Busy() const { return !jobs_.empty(); }

  /// Blocks until the work of every job is finished; delivers nothing.
  void Wait();

  /// Finishes the work that has begun and drops everything else.
  void Stop();

 private:
  struct Job {
    std::function<void()> work;
    std::function<void()> done;
    bool finished = false;
  };

  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;  // Only the main thread adds and removes.
  size_t started_ = 0;    // So many of `jobs_`, from the front, have been taken by a worker.
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace corvane
