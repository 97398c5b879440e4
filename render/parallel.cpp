#include "render/parallel.h"

#include <system_error>

namespace qx::render {

Workers::Workers(unsigned count) : count_(std::max(count, 1u)) {
  if (count_ < 2) return;
  try {
    first_ = std::thread([this] { StartAndServe(count_ - 1); });
  } catch (const std::system_error&) {
    // no threads to be had: the calling thread does every part
  }
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (first_.joinable()) first_.join();
}

// The first thread's: the others started, its share of the jobs served,
// and the others ended with it.
void Workers::StartAndServe(unsigned count) {
  std::vector<std::thread> others;
  try {
    for (unsigned k = 1; k < count; ++k) others.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
    // fewer threads: the parts go to those there are
  }
  Serve();
  for (std::thread& t : others) t.join();
}

void Workers::Serve() {
  std::uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || job_ != seen; });
    if (stop_) return;
    seen = job_;
    const unsigned parts = parts_;
    if (parts == 0) continue;  // that job is over
    const std::function<void(unsigned)>& work = *work_;
    ++inside_;
    lock.unlock();
    Take(work, parts);
    lock.lock();
    if (--inside_ == 0) done_.notify_all();
  }
}

// Parts of the job at hand until none is left.
void Workers::Take(const std::function<void(unsigned)>& work, unsigned parts) {
  for (unsigned k; (k = next_++) < parts;) {
    std::exception_ptr failure;
    try {
      work(k);
    } catch (...) {
      failure = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    failed_[k] = failure;
    if (++finished_ == parts) done_.notify_all();
  }
}

void Workers::Run(unsigned parts, const std::function<void(unsigned)>& work) {
  if (parts == 0) return;
  {
    const std::lock_guard lock(mutex_);
    work_ = &work;
    parts_ = parts;
    next_ = 0;
    finished_ = 0;
    failed_.assign(parts, nullptr);
    ++job_;
  }
  if (first_.joinable() && parts > 1) wake_.notify_all();
  Take(work, parts);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return finished_ == parts && inside_ == 0; });
  parts_ = 0;
  work_ = nullptr;
  for (const std::exception_ptr& e : failed_)
    if (e) std::rethrow_exception(e);
}

}  // namespace qx::render
