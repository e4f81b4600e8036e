// The boat party in the boat shop: the party button for an owned boat, the 3-2-1 countdown and
// the scheduled track, the needle that creeps and is pushed back by taps, the pitch it sets and
// the records' spin.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/BoatPartyManager.h"
#include "game/ui/BoatPartyPaths.h"
#include "game/ui/ShopPaths.h"
#include "tests/game/bonus/ShotProbe.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

struct PitchCase {
  float angle, pitch;
};
std::ostream& operator<<(std::ostream& os, const PitchCase& c) { return os << "needle " << c.angle; }

class BoatPartyPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(BoatPartyPitch, FollowsTheNeedle) {
  EXPECT_FLOAT_EQ(BoatPartyManager::PitchFor(GetParam().angle, 100, 260), GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(Table, BoatPartyPitch,
                         ::testing::Values(PitchCase{180, 1}, PitchCase{170.01f, 1}, PitchCase{189.99f, 1},
                                           // 10 degrees off is no longer inside the middle band.
                                           PitchCase{190, 0.96875f}, PitchCase{170, 1.03125f}, PitchCase{200, 0.9375f},
                                           PitchCase{260, 0.75f}, PitchCase{100, 1.25f}));

class BoatParty : public ::testing::Test {
 protected:
  // The boat shop with the first boat owned (`owned` is the purchase-status string).
  void OpenShop(const std::string& owned = "10000") {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("boat", owned);
    h.prefs().SetString("longmoney", "1000");
    h.Boot();
    h.Advance(0.6f);
    h.ui().SelectScene(UIManager::Scenes::BoatShop);
    h.Advance(1.5f);
    ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::BoatShop));
  }
  bool Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  BoatPartyManager* party() { return FindObjectOfType<BoatPartyManager>(); }
  // The party's track among the sounds played (the shop's clicks are there too).
  std::vector<NullAudioDevice::Played> Tracks() {
    std::vector<NullAudioDevice::Played> out;
    for (const auto& p : h.audio().played())
      if (p.clip == party()->audioSource->clip->name) out.push_back(p);
    return out;
  }
  float Needle() { return party()->arrow->localEulerAngles().z; }
  float RecordAngle() { return party()->records[0]->localEulerAngles().z; }
  // Opens the party and waits out the countdown.
  void StartParty() {
    ASSERT_TRUE(h.Click(ShopPaths::kParty));
    ASSERT_NE(party(), nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return party()->started; }, 5));
  }
  GameHarness h;
};

TEST_F(BoatParty, TheButtonShowsForAnOwnedBoatOnly) {
  OpenShop("10000");
  EXPECT_TRUE(Active(ShopPaths::kParty));
  ASSERT_TRUE(h.Click(ShopPaths::kNext));
  h.Advance(1.0f);
  EXPECT_FALSE(Active(ShopPaths::kParty)) << "the second boat is not owned";
  ASSERT_TRUE(h.Click(ShopPaths::kPrev));
  h.Advance(1.0f);
  EXPECT_TRUE(Active(ShopPaths::kParty));
}

TEST_F(BoatParty, NoBoatNoParty) {
  OpenShop("00000");
  EXPECT_FALSE(Active(ShopPaths::kParty));
  EXPECT_FALSE(h.Click(ShopPaths::kParty));
}

TEST_F(BoatParty, CountsThreeTwoOneThenTheTrackStartsOnTime) {
  OpenShop();
  ASSERT_TRUE(h.Click(ShopPaths::kParty));
  ASSERT_NE(party(), nullptr);
  EXPECT_FALSE(Active(ShopPaths::kParty)) << "no second party while one is on";
  Text* count = party()->countText.Get();
  h.Frames(1);
  EXPECT_EQ(count->text, "3");
  h.Advance(1.0f);
  EXPECT_EQ(count->text, "2");
  EXPECT_TRUE(Tracks().empty());
  h.Advance(1.0f);
  EXPECT_EQ(count->text, "1");
  // At "1" the track is scheduled one second ahead on the audio clock.
  ASSERT_EQ(Tracks().size(), 1u);
  const auto track = Tracks()[0];
  EXPECT_NEAR(track.startAt - track.requestedAt, 1.0, 1e-6);
  EXPECT_NEAR(party()->nextEventTime, track.startAt + 60.0 / 127, 1e-6);
  EXPECT_FALSE(party()->started);
  h.Advance(1.0f);
  EXPECT_TRUE(party()->started);
  EXPECT_FALSE(count->enabled());
}

TEST_F(BoatParty, UntouchedTheNeedleCreepsToTheSlowEnd) {
  OpenShop();
  StartParty();
  EXPECT_NEAR(Needle(), 180, 0.5f);
  h.Advance(12.0f);
  EXPECT_FLOAT_EQ(party()->arrowTarget, 260);
  EXPECT_NEAR(Needle(), 260, 0.5f);
  EXPECT_NEAR(party()->pitch, 0.75f, 0.005f);
  EXPECT_NEAR(party()->audioSource->pitch(), party()->pitch, 1e-6f);
  // The records spin clockwise at speed x pitch^3 degrees a second.
  const float before = RecordAngle();
  h.Advance(1.0f);
  const float turned = Mathf::Repeat(before - RecordAngle(), 360);
  EXPECT_NEAR(turned, 0.421875f * party()->speed, 0.02f * party()->speed);
}

TEST_F(BoatParty, FastTapsHoldTheFastEnd) {
  OpenShop();
  StartParty();
  for (int i = 0; i < 60; ++i) {
    h.Tap({540, 1500});
    h.Frames(2);
  }
  EXPECT_LE(party()->arrowTarget, 110);
  h.Advance(0.05f);
  for (int i = 0; i < 120; ++i) {
    h.Tap({540, 1500});
    h.Frames(1);
  }
  // Pushed back to 100 by each tap, crept up a degree a frame until the next.
  EXPECT_LE(party()->arrowTarget, 103);
  EXPECT_LT(Needle(), 115);
  EXPECT_GT(party()->pitch, 1.2f);
}

TEST_F(BoatParty, AroundTheMiddleTheTrackPlaysAtItsOwnSpeed) {
  OpenShop();
  StartParty();
  // Right after the start the needle is still within the middle band.
  h.Advance(0.5f);
  ASSERT_GT(Needle(), 170);
  ASSERT_LT(Needle(), 190);
  EXPECT_EQ(party()->pitch, 1.0f);
  EXPECT_EQ(party()->audioSource->pitch(), 1.0f);
}

TEST_F(BoatParty, EndingThePartyStopsTheMusic) {
  OpenShop();
  StartParty();
  h.Advance(0.5f);
  AudioSource* music = party()->audioSource.Get();
  ASSERT_TRUE(music->isPlaying());
  ASSERT_TRUE(h.Click(BoatPartyPaths::kLeave));
  h.Frames(2);
  EXPECT_EQ(party(), nullptr);
  EXPECT_EQ(GameObject::Find(BoatPartyPaths::kCanvas), nullptr);
  EXPECT_TRUE(Active(ShopPaths::kParty)) << "the shop is back, the party can start again";
}

TEST_F(BoatParty, Screenshot) {
  if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
  OpenShop();
  auto shop = ShotProbe::Take(h, "boat_party_button");
  ASSERT_TRUE(shop);
  // The gold party button, off its label.
  GameObject* button = GameObject::Find(ShopPaths::kParty);
  const Color gold = shop->At({button->transform()->position().x - 150, button->transform()->position().y});
  EXPECT_GT(gold.r, 0.8f);
  EXPECT_GT(gold.g, 0.55f);
  EXPECT_LT(gold.b, 0.4f);
  StartParty();
  h.Advance(6.0f);
  auto shot = ShotProbe::Take(h, "boat_party_play");
  ASSERT_TRUE(shot);
  // Drawn where the needle points now: well to the slow (left) side of the hub.
  RectTransform* n = party()->arrow.Get();
  const float a = Needle() * kDeg2Rad;
  const Vector2 tip{n->position().x + std::sin(a) * 200, n->position().y - std::cos(a) * 200};
  EXPECT_LT(tip.x, n->position().x - 100);
  const Color needle = shot->At(tip);
  EXPECT_GT(needle.r, 0.85f);
  EXPECT_GT(needle.b, 0.85f);
  // A record's black vinyl between its grooves.
  RectTransform* rec = party()->records[0].Get();
  const Color vinyl = shot->At({rec->position().x - 155, rec->position().y});
  EXPECT_LT(vinyl.r + vinyl.g + vinyl.b, 0.4f);
}

}  // namespace
