// A few threads for the big pages: a picture's tiles, its deflating.
// Small jobs stay on the calling thread.
#pragma once

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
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

// A few threads kept for the jobs of one picture, its tiles and then its
// deflating, so that each job does not start threads of its own. The
// first of them starts the others, while the thread that made them goes
// on with its own work (recording the marks).
class Workers {
 public:
  // `count` threads in all, the calling thread among them: count - 1
  // started, or fewer when no more are to be had.
  explicit Workers(unsigned count);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // As many as the job should be cut in: the threads asked for.
  unsigned Count() const { return count_; }

  // Runs work(k) for k from 0 to parts - 1, each part taken by the next
  // thread free (the calling thread one of them), and waits for all; what
  // a part threw (memory running out) is thrown here once all have ended.
  // Whatever the parts are, their result must not depend on which thread
  // ran them.
  void Run(unsigned parts, const std::function<void(unsigned)>& work);

 private:
  void StartAndServe(unsigned count);
  void Serve();
  void Take(const std::function<void(unsigned)>& work, unsigned parts);

  unsigned count_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(unsigned)>* work_ = nullptr;
  unsigned parts_ = 0;          // of the job at hand, 0 when none
  std::uint64_t job_ = 0;       // how many jobs were given
  std::atomic<unsigned> next_{0};  // the next part to take
  unsigned finished_ = 0, inside_ = 0;  // parts done, threads in the job
  std::vector<std::exception_ptr> failed_;
  bool stop_ = false;
  std::thread first_;  // which starts the others and ends them
};

}  // namespace qx::render
