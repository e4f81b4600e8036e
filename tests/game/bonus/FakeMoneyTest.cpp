// The fake-money level through the whole game: the lamp's sweep and the marks it reveals,
// shredding bills, the score over 5 and the bills collected into the box.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/bonus/FakeMoneyChanger.h"
#include "game/bonus/FakeMoneyManager.h"
#include "game/bonus/UIFakeMoney.h"
#include "game/core/UIManager.h"
#include "tests/game/bonus/ShotProbe.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr int kFakeMoneyDay = 35;  // day 35 lays out the bills in the bonus rotation

class FakeMoneyLevel : public ::testing::Test {
 protected:
  void Enter(int fakeCount, int64_t cash = 1000000) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", kFakeMoneyDay);
    h.prefs().SetString("longmoney", std::to_string(cash));
    h.Boot();
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click("UI-6/Start/Play"));
    ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::FakeMoney); }, 3));
    h.random().ClearScript();
    h.random().Script({fakeCount});
    h.Frames(1);
    ASSERT_NE(FakeMoneyManager::instance, nullptr);
    ASSERT_EQ(manager().fakeCount, fakeCount);
  }
  FakeMoneyManager& manager() { return *FakeMoneyManager::instance; }
  GameHarness h;
};

TEST_F(FakeMoneyLevel, ShotInPlay) {
  Enter(2);
  h.Advance(3.0f);
  ShotProbe::Take(h, "bonus_fake_play");
}

}  // namespace
