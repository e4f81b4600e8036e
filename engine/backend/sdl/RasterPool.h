#pragma once
// Worker threads that share out one job a band at a time: the depth raster fills the rows of
// the screen in bands on every core. A job runs on the workers and on the calling thread and
// Run returns when every band is done. Started on first use, joined at exit.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/ThreadTuner.h"

namespace engine {

class RasterPool {
 public:
  // The process's pool, sized by ThreadsFor from the CPUs this process may run on (its CPU mask
  // and its cgroup's CPU quota) and FD_RENDER_THREADS; its tuner then picks how many of them a
  // job uses from what the first jobs cost, unless FD_RENDER_THREADS gave the count.
  static RasterPool& Shared();

  // How many threads the pool takes: FD_RENDER_THREADS (1 to 64) when set and valid, else the CPUs
  // the process may use, at most kMaxThreads. `maskCpus` is the count of the CPU mask, 0 when
  // unknown; `quotaCpus` the cgroup's quota in whole CPUs (rounded up), 0 when there is none.
  static constexpr int kMaxThreads = 8;
  static int ThreadsFor(int maskCpus, int quotaCpus, const char* env);
  // FD_RENDER_THREADS's count, 0 when it is unset or not a count from 1 to 64.
  static int EnvThreads(const char* env);
  // Whole CPUs (rounded up) a cgroup's "cpu.max" ("150000 100000") or a v1 quota and period
  // allow; 0 for "max", a negative quota or text that does not parse.
  static int CpusOfQuota(const std::string& cpuMax);
  // The CPUs of this process's mask (sched_getaffinity) and of its cgroup's quota, read now.
  static int MaskCpus();
  static int QuotaCpus();
  // `fixed`: the count was given, so the tuner tries no other.
  explicit RasterPool(int threads, bool fixed = true);
  ~RasterPool();
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;

  // Threads that run a job, the calling one included.
  int threads() const { return static_cast<int>(workers_.size()) + 1; }
  // Calls band(i) for every i in [0, bands), spread over at most `use` threads (all of them
  // when 0), the calling one included.
  void Run(int bands, const std::function<void(int)>& band, int use = 0);
  ThreadTuner& tuner() { return tuner_; }

 private:
  void Work(int index);
  void Drain(const std::function<void(int)>* job, int bands);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int bands_ = 0;
  int use_ = 0;  // workers below this index take part in the current job
  std::atomic<int> next_{0};
  int busy_ = 0;  // workers inside the current job
  uint64_t generation_ = 0;
  bool stop_ = false;
  ThreadTuner tuner_;
};

}  // namespace engine
