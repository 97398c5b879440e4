// A few threads for the big pages: a picture's tiles, its deflating.
// Small jobs stay on the calling thread.
#pragma once

#include <sched.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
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

// Runs work(k) for k from 0 to count - 1, each on a thread of its own
// (the first on this one), and waits for all; what one of them threw
// (memory running out) is thrown here once all have ended.
template <typename Work>
void OnThreads(unsigned count, const Work& work) {
  std::vector<std::exception_ptr> failed(count);
  auto run = [&](unsigned k) {
    try {
      work(k);
    } catch (...) {
      failed[k] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(count);
  unsigned started = 1;
  try {
    for (; started < count; ++started) threads.emplace_back(run, started);
  } catch (const std::system_error&) {
    // no more threads to be had: this one does the rest
  }
  for (unsigned k = started; k < count; ++k) run(k);
  run(0u);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
}

// Runs work(k) for k from 0 to count - 1 on `threads` threads, each
// taking every threads-th k: a job cut in parts of its own, whose result
// must not depend on how many threads there were.
template <typename Work>
void EachOnThreads(unsigned count, unsigned threads, const Work& work) {
  threads = std::clamp(threads, 1u, std::max(count, 1u));
  OnThreads(threads, [&](unsigned t) {
    for (unsigned k = t; k < count; k += threads) work(k);
  });
}

}  // namespace qx::render
