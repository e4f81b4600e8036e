// The raster pool's thread count chosen from what jobs cost, with a fake clock: each case gives
// a job's cost a pixel on each count and the count the tuner must settle on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "engine/backend/sdl/ThreadTuner.h"

namespace engine {
namespace {

constexpr double kPixels = 100000;

// Runs jobs until the tuner settles (or 1,000 jobs), each costing cost(threads, job) a pixel.
// Returns the jobs it took, or -1 when it never settled.
int Settle(ThreadTuner& tuner, const std::function<double(int, int)>& cost, std::map<int, int>* tried = nullptr) {
  for (int job = 0; job < 1000; ++job) {
    if (tuner.settled()) return job;
    const int n = tuner.Next(true);
    if (tried) ++(*tried)[n];
    tuner.Record(n, cost(n, job) * kPixels, kPixels);
  }
  return -1;
}

struct Case {
  const char* name;
  int most;
  std::map<int, double> costs;  // ns a pixel on each count
  int chosen;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ThreadTunerChoice : public ::testing::TestWithParam<Case> {};

TEST_P(ThreadTunerChoice, SettlesOnTheCountThatLastPaid) {
  const Case& c = GetParam();
  ThreadTuner tuner(c.most, false);
  std::map<int, int> tried;
  ASSERT_GE(Settle(
                tuner, [&](int n, int) { return c.costs.at(n) * 1e-9; }, &tried),
            0);
  EXPECT_EQ(tuner.chosen(), c.chosen);
  EXPECT_EQ(tuner.Next(true), c.chosen);
  // Only counts on the way up are tried: never past the one that stopped paying.
  for (const auto& [n, jobs] : tried) EXPECT_LE(n, std::min(c.chosen * 2, c.most)) << n;
}

INSTANTIATE_TEST_SUITE_P(Costs, ThreadTunerChoice,
                         ::testing::Values(
                             // Free cores and memory that keeps up: every doubling pays.
                             Case{"EveryStepPays", 8, {{1, 10}, {2, 5.2}, {4, 2.8}, {8, 1.7}}, 8},
                             // Memory bandwidth runs out after two threads.
                             Case{"TwoThenFlat", 8, {{1, 10}, {2, 5.5}, {4, 5.3}, {8, 5.6}}, 2},
                             // Two CPUs in the mask but the other one busy: the second thread only waits.
                             Case{"NoGain", 2, {{1, 10}, {2, 9.8}}, 1},
                             // Slower on two: a thread count that costs is not kept.
                             Case{"Slower", 2, {{1, 10}, {2, 14}}, 1},
                             // A pool of six: the last step is to six, not eight.
                             Case{"UpToTheMost", 6, {{1, 10}, {2, 5.2}, {4, 2.8}, {6, 2.0}}, 6},
                             // Just short of the gain asked for.
                             Case{"SmallGainIsNotEnough", 4, {{1, 10}, {2, 9.2}}, 1}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ThreadTuner, AGivenCountOrASingleThreadTriesNothing) {
  ThreadTuner given(4, true), single(1, false);
  for (ThreadTuner* t : {&given, &single}) {
    EXPECT_TRUE(t->settled());
    EXPECT_EQ(t->Next(true), t == &given ? 4 : 1);
  }
  given.Record(1, 1.0, kPixels);  // a slow job changes nothing once settled
  EXPECT_EQ(given.chosen(), 4);
}

TEST(ThreadTuner, AJobHeldUpByTheSchedulerDoesNotDecide) {
  // Two threads pay (half the cost), but one two-thread job in five takes twenty times as long
  // and the one-thread jobs now and then too: the medians still see the gain.
  ThreadTuner tuner(2, false);
  int twos = 0, ones = 0;
  auto cost = [&](int n, int) {
    if (n == 2) return (++twos % 5 == 3 ? 200.0 : 5.0) * 1e-9;
    return (++ones % 5 == 1 ? 1.0 : 10.0) * 1e-9;
  };
  ASSERT_GE(Settle(tuner, cost), 0);
  EXPECT_EQ(tuner.chosen(), 2);
}

TEST(ThreadTuner, JobsThatAreNoSamplesRunOnTheCountKept) {
  ThreadTuner tuner(2, false);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(tuner.Next(false), 1);
  EXPECT_FALSE(tuner.settled());
  // It settles on samples alone, after a handful of each count, the others in between.
  int jobs = 0;
  while (!tuner.settled() && jobs < 100) {
    EXPECT_EQ(tuner.Next(false), 1);
    const int n = tuner.Next(true);
    tuner.Record(n, (n == 2 ? 5.0 : 10.0) * 1e-9 * kPixels, kPixels);
    ++jobs;
  }
  EXPECT_EQ(jobs, 2 * ThreadTuner::kSamples);
  EXPECT_EQ(tuner.chosen(), 2);
  EXPECT_EQ(tuner.Next(false), 2);
}

TEST(ThreadTuner, ChoosesAgainAfterAWhileAsTheLoadChanges) {
  // Busy cores at first (two threads gain nothing), free ones later: after kRecheck jobs the
  // choice is made again and finds the gain; a given count is never tried again.
  ThreadTuner tuner(2, false), given(2, true);
  ASSERT_GE(Settle(tuner, [](int n, int) { return (n == 2 ? 10.0 : 10.0) * 1e-9; }), 0);
  EXPECT_EQ(tuner.chosen(), 1);
  for (int i = 1; i < ThreadTuner::kRecheck; ++i) EXPECT_EQ(tuner.Next(true), 1);
  EXPECT_TRUE(tuner.settled());
  EXPECT_EQ(tuner.Next(true), 1);  // the first sample of the new trial, on the count kept
  EXPECT_FALSE(tuner.settled());
  tuner.Record(1, 10e-9 * kPixels, kPixels);
  ASSERT_GE(Settle(tuner, [](int n, int) { return (n == 2 ? 5.0 : 10.0) * 1e-9; }), 0);
  EXPECT_EQ(tuner.chosen(), 2);
  for (int i = 0; i < 2 * ThreadTuner::kRecheck; ++i) ASSERT_EQ(given.Next(true), 2);
  EXPECT_TRUE(given.settled());
}

TEST(ThreadTuner, AJobOnACountOutsideTheTrialIsIgnored) {
  // A job the caller ran on another count (say a small pool's own) must not be taken for either side.
  ThreadTuner tuner(4, false);
  for (int i = 0; i < 20; ++i) tuner.Record(3, 1e-9 * kPixels, kPixels);
  EXPECT_FALSE(tuner.settled());
  EXPECT_EQ(tuner.chosen(), 1);
}

}  // namespace
}  // namespace engine
