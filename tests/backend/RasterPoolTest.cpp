#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <vector>

#include "engine/backend/sdl/RasterPool.h"

namespace {

using engine::RasterPool;

struct ThreadsCase {
  int mask;
  int quota;
  const char* env;
  int threads;
};

class PoolThreads : public testing::TestWithParam<ThreadsCase> {};

TEST_P(PoolThreads, FollowTheCpusTheProcessMayUse) {
  const ThreadsCase& c = GetParam();
  EXPECT_EQ(RasterPool::ThreadsFor(c.mask, c.quota, c.env), c.threads);
}

INSTANTIATE_TEST_SUITE_P(Cases, PoolThreads,
                         testing::Values(ThreadsCase{2, 0, nullptr, 2},     // taskset -c 0,1
                                         ThreadsCase{32, 0, nullptr, 8},    // a big machine: the cap
                                         ThreadsCase{16, 3, nullptr, 3},    // a quota of 2.5 CPUs, rounded up
                                         ThreadsCase{1, 4, nullptr, 1},     // the smaller of the two
                                         ThreadsCase{0, 0, nullptr, 8},     // nothing known
                                         ThreadsCase{2, 0, "6", 6},         // the variable overrides
                                         ThreadsCase{2, 0, "0", 2},         // out of range: ignored
                                         ThreadsCase{2, 0, "65", 2},        // out of range: ignored
                                         ThreadsCase{2, 0, "4 threads", 2}  // not a number: ignored
                                         ));

struct QuotaCase {
  const char* text;
  int cpus;
};

class Quota : public testing::TestWithParam<QuotaCase> {};

TEST_P(Quota, IsReadAsWholeCpus) { EXPECT_EQ(RasterPool::CpusOfQuota(GetParam().text), GetParam().cpus); }

INSTANTIATE_TEST_SUITE_P(Cases, Quota,
                         testing::Values(QuotaCase{"max 100000", 0}, QuotaCase{"200000 100000", 2},
                                         QuotaCase{"150000 100000", 2}, QuotaCase{"50000 100000", 1},
                                         QuotaCase{"-1 100000", 0},  // cgroup v1: no quota
                                         QuotaCase{"", 0}, QuotaCase{"100000", 0}, QuotaCase{"100000 0", 0},
                                         QuotaCase{"abc 100000", 0}));

// The mask is the one the process runs under now, as taskset sets it.
TEST(PoolThreads, CountTheCpuMask) {
  cpu_set_t before;
  ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
  int first = -1;
  for (int i = 0; i < CPU_SETSIZE && first < 0; ++i)
    if (CPU_ISSET(i, &before)) first = i;
  ASSERT_GE(first, 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int cpus = RasterPool::MaskCpus();
  sched_setaffinity(0, sizeof before, &before);
  EXPECT_EQ(cpus, 1);
  EXPECT_EQ(RasterPool::MaskCpus(), CPU_COUNT(&before));
}

// Every band runs exactly once whatever the number of threads.
TEST(RasterPoolRun, RunsEveryBandOnce) {
  for (int threads : {1, 2, 5}) {
    RasterPool pool(threads);
    EXPECT_EQ(pool.threads(), threads);
    for (int bands : {1, 3, 64}) {
      std::vector<std::atomic<int>> runs(static_cast<size_t>(bands));
      pool.Run(bands, [&](int i) { runs[static_cast<size_t>(i)].fetch_add(1); });
      for (int i = 0; i < bands; ++i) EXPECT_EQ(runs[static_cast<size_t>(i)].load(), 1) << threads << " " << bands;
    }
  }
}

}  // namespace
