// Many played days in one run: the bot plays through the game's own buttons while the test
// watches for contained faults, error lines and anything that grows with the days played.
// FD_SOAK_DAYS sets the length (the suite's default is short; the long soak sets 2000).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Faults.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "game/autoplay/AutoPlayer.h"
#include "tests/support/GameHarness.h"

namespace {

int SoakDays() {
  const char* v = std::getenv("FD_SOAK_DAYS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 40;
}

struct Footprint {
  size_t objects = 0, behaviours = 0, invokes = 0, routines = 0, save = 0, logLines = 0;
};

Footprint Measure(GameHarness& h) {
  Footprint f;
  f.objects = h.engine().world().AllObjects().size();
  f.behaviours = h.engine().world().behaviours().size();
  f.invokes = h.engine().invokes().Count();
  f.routines = h.engine().routines().Count();
  f.save = h.prefs().ToJson().size();
  f.logLines = h.log().Size();
  return f;
}

TEST(Soak, PlayedDaysLeaveNoFaultAndNothingThatGrowsWithThem) {
  const int days = SoakDays();
  const size_t faultsBefore = engine::Faults::Count();
  GameHarness h;
  h.Boot();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  // The first days build the shops' and the desk's objects once; measure after them.
  const int settle = std::min(days / 4, 20);
  Footprint early;
  bool measured = false;
  int unstuck = 0;
  while (static_cast<int>(bot.days().size()) < days) {
    bot.Frame();
    // The bot does not know every mini-game yet; where it stalls, the day is passed the way the
    // game's own continue button does, so the soak goes on. Counted and printed.
    if (bot.stuckSeconds() > 120.0f && h.scene() != static_cast<int>(UIManager::Scenes::Gameplay)) {
      ++unstuck;
      h.ui().IncreaseLevel();
      h.ui().SelectScene(UIManager::Scenes::Gameplay);
      h.Advance(1.5f);  // the fade out, the load and the fade in
    }
    ASSERT_LT(bot.stuckSeconds(), 900.0f) << "stuck after " << bot.days().size() << " days on " << bot.DescribeScreen();
    if (!measured && static_cast<int>(bot.days().size()) >= settle) {
      early = Measure(h);
      measured = true;
    }
  }
  const Footprint late = Measure(h);
  EXPECT_EQ(engine::Faults::Count(), faultsBefore) << h.log().Text().substr(0, 4000);
  EXPECT_FALSE(h.log().Contains("Could not save")) << h.log().Text().substr(0, 4000);
  // A scene holds what it holds whatever the day; a leak grows with the days.
  EXPECT_LE(late.objects, early.objects * 3 / 2 + 500) << "objects";
  EXPECT_LE(late.behaviours, early.behaviours * 3 / 2 + 500) << "components";
  EXPECT_LE(late.invokes, early.invokes + 100) << "delayed calls";
  EXPECT_LE(late.routines, early.routines + 100) << "routines";
  EXPECT_LT(late.save, 64u * 1024) << "the save";
  EXPECT_LE(late.logLines, static_cast<size_t>(days) * 40 + 200) << "log lines";
  RecordProperty("days", days);
  std::printf(
      "soak: %d days (%d won, %d passed for the bot), %zu objects, %zu components, save %zu bytes, %zu log lines, "
      "%zu faults\n",
      days, bot.totals().daysWon, unstuck, late.objects, late.behaviours, late.save, late.logLines,
      engine::Faults::Count() - faultsBefore);
}

}  // namespace
