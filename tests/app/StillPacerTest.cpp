// The window loop builds every frame while the picture changes and looks less often once it has
// stood still; an event or a change brings it back at once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/StillPacer.h"

namespace {

// Runs `loops` loops where the picture changes on the loops in `changes` and events come on the
// loops in `events`; returns the loops that built a frame.
std::vector<int> Built(int loops, const std::vector<int>& changes, const std::vector<int>& events) {
  StillPacer pacer;
  std::vector<int> built;
  auto has = [](const std::vector<int>& v, int i) {
    for (int x : v)
      if (x == i) return true;
    return false;
  };
  int changedSince = -1;  // the picture changed after the last build
  for (int i = 0; i < loops; ++i) {
    if (has(changes, i)) changedSince = i;
    if (pacer.ShouldDraw(has(events, i))) {
      built.push_back(i);
      pacer.Drew(changedSince >= 0);
      changedSince = -1;
    }
  }
  return built;
}

int CountFrom(const std::vector<int>& built, int from, int to) {
  int n = 0;
  for (int b : built) n += b >= from && b < to;
  return n;
}

TEST(StillPacer, AChangingPictureIsBuiltEveryLoop) {
  std::vector<int> every;
  for (int i = 0; i < 200; ++i) every.push_back(i);
  EXPECT_EQ(Built(200, every, {}), every);
}

TEST(StillPacer, AStillPictureIsLookedAtEveryThirdLoopAfterHalfASecond) {
  const std::vector<int> built = Built(330, {}, {});
  EXPECT_EQ(CountFrom(built, 0, StillPacer::kStillFrames), StillPacer::kStillFrames) << "every loop at first";
  EXPECT_EQ(CountFrom(built, 30, 330), 100) << "then one loop in three";
}

struct WakeCase {
  std::string what;
  std::vector<int> changes, events;
  int wakeAt;  // the first loop from which every loop builds again
  friend void PrintTo(const WakeCase& c, std::ostream* os) { *os << c.what; }
};

class StillPacerWakes : public testing::TestWithParam<WakeCase> {};

TEST_P(StillPacerWakes, AndBuildsEveryLoopAgain) {
  const WakeCase& c = GetParam();
  const std::vector<int> built = Built(400, c.changes, c.events);
  // Latest within two loops of the wake, and every loop for half a second from there.
  ASSERT_FALSE(built.empty());
  int first = -1;
  for (int b : built)
    if (b >= c.wakeAt) {
      first = b;
      break;
    }
  ASSERT_GE(first, c.wakeAt);
  EXPECT_LE(first, c.wakeAt + StillPacer::kLookEvery - 1) << "late by " << first - c.wakeAt << " loops";
  EXPECT_EQ(CountFrom(built, first, first + StillPacer::kStillFrames), StillPacer::kStillFrames);
}

INSTANTIATE_TEST_SUITE_P(Cases, StillPacerWakes,
                         testing::Values(WakeCase{"AnEventDrawsTheSameLoop", {}, {200}, 200},
                                         WakeCase{"AChangeIsSeenWithinTwoLoops", {200}, {}, 200},
                                         WakeCase{"AChangeOnTheLoopAfterALook", {201}, {}, 201},
                                         WakeCase{"AnEventRightAfterTheStillnessBegins", {}, {31}, 31}),
                         [](const testing::TestParamInfo<WakeCase>& i) { return i.param.what; });

}  // namespace
