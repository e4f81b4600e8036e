#include "engine/backend/sdl/RasterPool.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace engine {

RasterPool& RasterPool::Shared() {
  static RasterPool pool([] {
    if (const char* env = std::getenv("FD_RENDER_THREADS")) {
      int n = std::atoi(env);
      if (n >= 1 && n <= 64) return n;
    }
    // Memory bandwidth, not arithmetic, is what a fill runs out of: a few threads get most of it.
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  }());
  return pool;
}

RasterPool::RasterPool(int threads) {
  for (int i = 1; i < std::max(threads, 1); ++i) workers_.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void RasterPool::Drain(const std::function<void(int)>* job, int bands) {
  for (int i = next_.fetch_add(1); i < bands; i = next_.fetch_add(1)) (*job)(i);
}

void RasterPool::Work() {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
    if (stop_) return;
    seen = generation_;
    // A worker that wakes after the job ended finds no job.
    const std::function<void(int)>* job = job_;
    int bands = bands_;
    if (!job) continue;
    ++busy_;
    lock.unlock();
    Drain(job, bands);
    lock.lock();
    if (--busy_ == 0) done_.notify_all();
  }
}

void RasterPool::Run(int bands, const std::function<void(int)>& band) {
  if (bands <= 0) return;
  if (workers_.empty() || bands == 1) {
    for (int i = 0; i < bands; ++i) band(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &band;
    bands_ = bands;
    next_.store(0);
    ++generation_;
  }
  wake_.notify_all();
  Drain(&band, bands);
  // Every band is taken; wait for the workers still inside one.
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
  job_ = nullptr;
  bands_ = 0;
}

}  // namespace engine
