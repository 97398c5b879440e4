// A few threads for the big pages: a picture's tiles, its deflating.
// Small jobs stay on the calling thread.
#pragma once

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qx::render {

// The processors this process may run on: fewer than the machine's when
// it was started on some of them (taskset, a container's share).
inline unsigned UsableProcessors() {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::thread::hardware_concurrency();
}

// How many threads a job of `size` is worth: one below `least`, else as
// many as the process may run at once, eight at most (as many as a big
// picture's deflate parts).
inline unsigned ThreadsFor(std::size_t size, std::size_t least) {
  if (size < least) return 1;
  return std::clamp(UsableProcessors(), 1u, 8u);
}

// Threads kept for the jobs of one picture, started when a job first
// needs them and ended with the object: starting threads costs more than
// handing them a job, the more so on a virtual machine.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  // Runs job(k) for k from 0 to count - 1, each on a thread of its own
  // (the first on this one, and those no thread could be started for),
  // and waits for all; what one of them threw (memory running out) is
  // thrown here once all have ended.
  void Run(unsigned count, const std::function<void(unsigned)>& job);

 private:
  unsigned Start(unsigned wanted);
  void Serve(unsigned index, unsigned seen);

  std::mutex mutex_;
  std::condition_variable go_, done_;
  const std::function<void(unsigned)>* job_ = nullptr;
  unsigned helping_ = 0;  // the threads the job has, from 1
  unsigned left_ = 0;     // of them still at it
  unsigned round_ = 0;    // of jobs handed out
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// Runs work(k) for k from 0 to count - 1 on threads of their own, as
// Workers::Run does, the threads started for this job alone.
template <typename Work>
void OnThreads(unsigned count, const Work& work) {
  Workers workers;
  workers.Run(count, work);
}

// Runs work(k) for k from 0 to count - 1 on `threads` threads, each
// taking every threads-th k: a job cut in parts of its own, whose result
// must not depend on how many threads there were.
template <typename Work>
void EachOnThreads(Workers& workers, unsigned count, unsigned threads, const Work& work) {
  threads = std::clamp(threads, 1u, std::max(count, 1u));
  workers.Run(threads, [&](unsigned t) {
    for (unsigned k = t; k < count; k += threads) work(k);
  });
}
template <typename Work>
void EachOnThreads(unsigned count, unsigned threads, const Work& work) {
  Workers workers;
  EachOnThreads(workers, count, threads, work);
}

}  // namespace qx::render
