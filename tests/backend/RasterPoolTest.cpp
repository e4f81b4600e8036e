#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/backend/sdl/DepthRaster.h"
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

// A job asked to use fewer threads runs on no more than that many, every band still once.
TEST(RasterPoolRun, KeepsToTheThreadsAskedFor) {
  RasterPool pool(4, false);
  for (int use : {1, 2, 3, 4}) {
    std::mutex m;
    std::set<std::thread::id> ids;
    std::vector<std::atomic<int>> runs(64);
    for (int round = 0; round < 20; ++round)
      pool.Run(
          64,
          [&](int i) {
            runs[static_cast<size_t>(i)].fetch_add(1);
            // Long enough that every thread allowed gets a band now and then.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            std::lock_guard<std::mutex> lock(m);
            ids.insert(std::this_thread::get_id());
          },
          use);
    EXPECT_LE(static_cast<int>(ids.size()), use) << use;
    for (auto& r : runs) EXPECT_EQ(r.load(), 20) << use;
  }
}

// The filler's picture and depth do not depend on the threads or on how many a job uses:
// overlapping solids, shaded ones, blended and textured triangles over a few hundred rows.
TEST(RasterPoolRun, ThePictureIsTheSameWhateverTheThreads) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> x(-20, 320), y(-20, 420), z(0.05f, 2);
  std::uniform_int_distribution<int> c(0, 255);
  std::vector<engine::DepthRaster::Vertex> solids, shaded, blended;
  for (int i = 0; i < 600; ++i) {
    const SDL_Color flat{static_cast<uint8_t>(c(rng)), static_cast<uint8_t>(c(rng)), static_cast<uint8_t>(c(rng)), 255};
    for (int k = 0; k < 3; ++k) {
      solids.push_back({x(rng), y(rng), z(rng), flat});
      const SDL_Color own{static_cast<uint8_t>(c(rng)), static_cast<uint8_t>(c(rng)), static_cast<uint8_t>(c(rng)),
                          static_cast<uint8_t>(c(rng))};
      (i % 2 ? shaded : blended).push_back({x(rng), y(rng), z(rng), own, x(rng) / 300, y(rng) / 400});
    }
  }
  std::vector<uint32_t> texels(64 * 32);
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = static_cast<uint32_t>(i * 2654435761u) | 0x40000000u;
  const engine::DepthRaster::Pixels tex{texels.data(), 64, 32, 64};
  auto draw = [&](RasterPool& pool) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 300, 400, 32, SDL_PIXELFORMAT_RGB888);
    engine::DepthRaster raster;
    raster.UsePool(&pool);
    raster.Begin(s, SDL_Rect{0, 0, 300, 400});
    // Every job on all of the pool's threads: a pool given its count tries no other.
    raster.QueueClearColour(SDL_Rect{0, 0, 300, 400}, SDL_Color{10, 20, 30, 255});
    raster.QueueClearDepth();
    raster.QueueFill(solids.data(), solids.size(), true, true);
    raster.QueueFill(shaded.data(), shaded.size(), true, false);
    raster.QueueBlend(blended.data(), blended.size(), true);
    raster.QueueTextured(shaded.data(), shaded.size(), tex, true);
    raster.QueueRect(SDL_Rect{7, 9, 201, 303}, SDL_Color{200, 100, 50, 90});
    raster.Finish();
    std::vector<uint32_t> out(300 * 400);
    for (int row = 0; row < 400; ++row)
      std::memcpy(out.data() + row * 300, static_cast<uint8_t*>(s->pixels) + row * s->pitch, 300 * 4);
    std::vector<float> depth;
    for (int row = 0; row < 400; row += 7)
      for (int col = 0; col < 300; col += 3) depth.push_back(raster.DepthAt(col, row));
    SDL_FreeSurface(s);
    return std::make_pair(out, depth);
  };
  RasterPool one(1);
  const auto reference = draw(one);
  for (int threads : {2, 3, 8}) {
    RasterPool pool(threads);
    EXPECT_TRUE(draw(pool) == reference) << threads;
  }
}

}  // namespace
