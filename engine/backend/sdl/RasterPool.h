#pragma once
// Worker threads that share out one job a band at a time: the depth raster fills the rows of
// the screen in bands on every core. A job runs on the workers and on the calling thread and
// Run returns when every band is done. Started on first use, joined at exit.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterPool {
 public:
  // The process's pool; FD_RENDER_THREADS (1 to 64) overrides the number of threads.
  static RasterPool& Shared();
  explicit RasterPool(int threads);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  // Threads that run a job, the calling one included.
  int threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Calls band(i) for every i in [0, bands), spread over the threads.
  void Run(int bands, const std::function<void(int)>& band);

 private:
  void Work();
  void Drain(const std::function<void(int)>* job, int bands);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0;
  std::atomic<int> next_{0};
  int busy_ = 0;  // workers inside the current job
  uint64_t generation_ = 0;
  bool stop_ = false;
};

}  // namespace engine
