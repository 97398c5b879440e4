#include "render/parallel.h"

#include <exception>
#include <system_error>

namespace qx::render {

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  go_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// Threads up to `wanted`, as many as could be started.
unsigned Workers::Start(unsigned wanted) {
  try {
    while (threads_.size() < wanted)
      threads_.emplace_back(
          [this, index = static_cast<unsigned>(threads_.size()) + 1, seen = round_] { Serve(index, seen); });
  } catch (const std::system_error&) {
    // no more threads to be had: the calling thread does the rest
  }
  return std::min(wanted, static_cast<unsigned>(threads_.size()));
}

void Workers::Run(unsigned count, const std::function<void(unsigned)>& job) {
  std::vector<std::exception_ptr> failed(count);
  const std::function<void(unsigned)> run = [&](unsigned k) {
    try {
      job(k);
    } catch (...) {
      failed[k] = std::current_exception();
    }
  };
  const unsigned helping = count > 1 ? Start(count - 1) : 0;
  if (helping > 0) {
    {
      const std::lock_guard lock(mutex_);
      job_ = &run;
      helping_ = helping;
      left_ = helping;
      ++round_;
    }
    go_.notify_all();
  }
  for (unsigned k = helping + 1; k < count; ++k) run(k);
  if (count > 0) run(0);
  if (helping > 0) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return left_ == 0; });
  }
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
}

// The thread's part of each job handed out after the `seen`-th, until the
// workers end.
void Workers::Serve(unsigned index, unsigned seen) {
  std::unique_lock lock(mutex_);
  for (;;) {
    go_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    if (index > helping_) continue;
    const std::function<void(unsigned)>& job = *job_;
    lock.unlock();
    job(index);
    lock.lock();
    if (--left_ == 0) done_.notify_one();
  }
}

}  // namespace qx::render
