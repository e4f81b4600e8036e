// The bills that fly into the cash counter all land and leave, whatever happens during the
// flight: a second burst on top of the first, time standing still, the effect hidden mid-way.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"
#include "game/trading/MoneyCollectScript.h"
#include "tests/support/GameHarness.h"

namespace {

// One way of disturbing the flight. The callback gets the harness, to let time pass, and the
// effect itself, to start it again or hide it.
struct DuringCase {
  const char* name;
  std::function<void(GameHarness&, MoneyCollectScript&)> during;  // 0.2 s into the first burst
  bool landsHome;                                                 // every bill ends on the cash icon
  friend void PrintTo(const DuringCase& c, std::ostream* os) { *os << c.name; }
};

class MoneyEffect : public ::testing::TestWithParam<DuringCase> {
 protected:
  // Bills are recognised by their object name. Those already being destroyed are left out, since
  // they have finished their flight even if the world still lists them.
  int BillsLeft() {
    int n = 0;
    for (engine::GameObject* go : h.engine().world().AllObjects())
      if (go->name == "moneyBit" && !go->isDestroying()) ++n;
    return n;
  }
  GameHarness h;
};

TEST_P(MoneyEffect, EveryBillLandsAndLeaves) {
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 3);
  h.Boot();
  h.Advance(1.0f);
  MoneyCollectScript* burst = h.ui().moneyCollectScript.Get();
  ASSERT_NE(burst, nullptr);
  burst->CollectMoney();
  h.Advance(0.2f);
  // Bills must be in the air at this point, or the disturbance below would have nothing to
  // disturb.
  EXPECT_GT(BillsLeft(), 0);
  GetParam().during(h, *burst);
  // Where each bill was last seen before it left.
  std::map<const engine::GameObject*, engine::Vector3> lastSeen;
  for (int frame = 0; frame < 240; ++frame) {
    // Positions are noted before each frame runs and overwritten while the bill lives, so the
    // entry that remains is from just before it left. The pointers serve only as keys and are not
    // followed afterwards.
    for (engine::GameObject* go : h.engine().world().AllObjects())
      if (go->name == "moneyBit" && !go->isDestroying()) lastSeen[go] = go->transform()->position();
    h.Frames(1);
  }
  ASSERT_NE(burst->target.Get(), nullptr);
  const engine::Vector3 home = burst->target->position();
  // A burst that was hidden in mid-flight may drop its bills where they are, so the landing place
  // is checked only for the cases that promise it. The check that none is left applies to all.
  if (GetParam().landsHome) {
    for (const auto& [bill, at] : lastSeen)
      EXPECT_LT(engine::Vector3::Distance(at, home), 40.0f) << "a bill left before it reached the cash icon";
  }
  EXPECT_EQ(BillsLeft(), 0) << "bills are left on the screen";
  // Either outcome is accepted: the effect has emptied its list, or the list still has entries but
  // each refers to a bill that is gone.
  EXPECT_TRUE(burst->moneyBits.empty() || [&] {
    for (auto& b : burst->moneyBits)
      if (b) return false;
    return true;
  }());
  // The time scale is global and one case sets it to 0, so it is put back for the tests that
  // follow.
  engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, MoneyEffect,
    ::testing::Values(DuringCase{"Alone", [](GameHarness&, MoneyCollectScript&) {}, true},
                      DuringCase{"ASecondBurst", [](GameHarness&, MoneyCollectScript& m) { m.CollectMoney(); }, true},
                      DuringCase{"ThreeQuickBursts",
                                 [](GameHarness& h, MoneyCollectScript& m) {
                                   m.CollectMoney();
                                   h.Advance(0.1f);
                                   m.CollectMoney();
                                 },
                                 true},
                      DuringCase{"ABurstAsTheFirstGathers",
                                 [](GameHarness& h, MoneyCollectScript& m) {
                                   // The first burst is about 0.7 s old when the second starts:
                                   // 0.2 s from the test body and 0.5 s here.
                                   h.Advance(0.5f);
                                   m.CollectMoney();
                                 },
                                 true},
                      DuringCase{"TimeStandsStill",
                                 [](GameHarness&, MoneyCollectScript&) { engine::Time::SetTimeScale(0); }, true},
                      DuringCase{"HiddenAndShownAgain",
                                 [](GameHarness& h, MoneyCollectScript& m) {
                                   // Time passes while the effect is hidden, so the bills in
                                   // flight have to be dealt with although the object that
                                   // launched them is inactive.
                                   m.gameObject()->SetActive(false);
                                   h.Advance(0.5f);
                                   m.gameObject()->SetActive(true);
                                 },
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
