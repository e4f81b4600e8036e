#include "engine/backend/sdl/RasterPool.h"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

std::string ReadFirstLine(const std::string& path) {
  std::ifstream f(path);
  std::string line;
  std::getline(f, line);
  return line;
}

}  // namespace

int RasterPool::EnvThreads(const char* env) {
  if (!env) return 0;
  char* end = nullptr;
  const long n = std::strtol(env, &end, 10);
  return end != env && *end == '\0' && n >= 1 && n <= 64 ? static_cast<int>(n) : 0;
}

int RasterPool::ThreadsFor(int maskCpus, int quotaCpus, const char* env) {
  if (int n = EnvThreads(env)) return n;
  // Memory bandwidth, not arithmetic, is what a fill runs out of: a few threads get most of it.
  // More threads than the CPUs the process may run on only wait for each other.
  int n = kMaxThreads;
  if (maskCpus > 0) n = std::min(n, maskCpus);
  if (quotaCpus > 0) n = std::min(n, quotaCpus);
  return std::max(n, 1);
}

int RasterPool::CpusOfQuota(const std::string& cpuMax) {
  std::istringstream in(cpuMax);
  std::string quota;
  long long period = 0;
  if (!(in >> quota >> period) || period <= 0 || quota == "max") return 0;
  char* end = nullptr;
  const long long q = std::strtoll(quota.c_str(), &end, 10);
  if (*end != '\0' || q <= 0) return 0;
  return static_cast<int>((q + period - 1) / period);
}

int RasterPool::MaskCpus() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  return CPU_COUNT(&set);
}

int RasterPool::QuotaCpus() {
  // cgroup v2: the process's own group ("0::/path"), then the root of the mount.
  std::ifstream groups("/proc/self/cgroup");
  std::string line, path;
  while (std::getline(groups, line))
    if (line.rfind("0::", 0) == 0) path = line.substr(3);
  for (const std::string& dir : {"/sys/fs/cgroup" + path, std::string("/sys/fs/cgroup")})
    if (int n = CpusOfQuota(ReadFirstLine(dir + "/cpu.max")); n > 0) return n;
  // cgroup v1.
  const std::string quota = ReadFirstLine("/sys/fs/cgroup/cpu/cpu.cfs_quota_us");
  const std::string period = ReadFirstLine("/sys/fs/cgroup/cpu/cpu.cfs_period_us");
  return CpusOfQuota(quota + " " + period);
}

RasterPool& RasterPool::Shared() {
  const char* env = std::getenv("FD_RENDER_THREADS");
  static RasterPool pool(ThreadsFor(MaskCpus(), QuotaCpus(), env), EnvThreads(env) > 0);
  return pool;
}

RasterPool::RasterPool(int threads, bool fixed) : tuner_(std::max(threads, 1), fixed) {
  for (int i = 1; i < std::max(threads, 1); ++i) workers_.emplace_back([this, i] { Work(i - 1); });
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

void RasterPool::Work(int index) {
  uint64_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
    if (stop_) return;
    seen = generation_;
    // A worker that wakes after the job ended finds no job.
    const std::function<void(int)>* job = job_;
    int bands = bands_;
    if (!job || index >= use_) continue;
    ++busy_;
    lock.unlock();
    Drain(job, bands);
    lock.lock();
    if (--busy_ == 0) done_.notify_all();
  }
}

void RasterPool::Run(int bands, const std::function<void(int)>& band, int use) {
  if (bands <= 0) return;
  const int workers = std::min(use > 0 ? use - 1 : threads() - 1, static_cast<int>(workers_.size()));
  if (workers <= 0 || bands == 1) {
    for (int i = 0; i < bands; ++i) band(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &band;
    bands_ = bands;
    use_ = workers;
    next_.store(0);
    ++generation_;
  }
  // Workers not asked for (an index at or past use_) go back to sleep at once.
  wake_.notify_all();
  Drain(&band, bands);
  // Every band is taken; wait for the workers still inside one.
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return busy_ == 0; });
  job_ = nullptr;
  bands_ = 0;
}

}  // namespace engine
