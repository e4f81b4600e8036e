/*
 * Checks a clock that is set by hand, one that reads the system time, and a static front that
 * forwards to whichever clock is installed. Installing null makes the front use system time again.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/FixedClock.h"
#include "engine/core/SystemClock.h"
#include "engine/core/UtcClock.h"

using namespace engine;

TEST(FixedClockTest, MovesOnlyWhenTold) {
  FixedClock clock(1000);
  EXPECT_EQ(clock.NowUtcSeconds(), 1000);
  clock.Advance(3600);
  EXPECT_EQ(clock.NowUtcSeconds(), 4600);
  clock.Advance(-600);
  EXPECT_EQ(clock.NowUtcSeconds(), 4000);
  clock.Set(7);
  EXPECT_EQ(clock.NowUtcSeconds(), 7);
  EXPECT_GT(FixedClock().NowUtcSeconds(), 0);
}

TEST(SystemClockTest, ReadsUnixSeconds) {
  const int64_t before = static_cast<int64_t>(std::time(nullptr));
  const int64_t now = SystemClock().NowUtcSeconds();
  const int64_t after = static_cast<int64_t>(std::time(nullptr));
  // time() may read a coarser clock that lags a tick behind, hence the slack.
  EXPECT_GE(now, before);
  EXPECT_LE(now, after + 1);
}

TEST(UtcClockTest, ForwardsToTheCurrentClockAndFallsBackToSystemTime) {
  FixedClock clock(42);
  // SetCurrent hands back the clock it replaces. The test puts that one back at the end, because
  // its own clock is a local that dies with the test.
  Clock* previous = UtcClock::SetCurrent(&clock);
  EXPECT_EQ(UtcClock::Now(), 42);
  clock.Advance(8);
  EXPECT_EQ(UtcClock::Now(), 50);
  EXPECT_EQ(UtcClock::SetCurrent(nullptr), &clock);
  EXPECT_GE(UtcClock::Now(), static_cast<int64_t>(std::time(nullptr)) - 1);
  UtcClock::SetCurrent(previous);
}
