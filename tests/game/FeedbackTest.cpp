// Haptics and sound: the switches, their stored states and the click on every new press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/HapticsManager.h"
#include "tests/support/GameHarness.h"

namespace {

// Boots a new game for each test and compares what the harness recorded of the sounds and
// vibrations asked for with the switches and their stored preferences. The managers are reached
// through their static instances after Boot. A record grows until it is cleared, so counts are
// totals since the boot or the last ClearRecord. A restart is played by handing one harness's
// StoredPrefs to the next, once the first has gone out of scope.
int Plays(GameHarness& h, const std::string& clip) {
  const auto& p = h.audio().played();
  return static_cast<int>(std::count_if(p.begin(), p.end(), [&](const auto& x) { return x.clip == clip; }));
}

// An entry without a source fails the check, and so does an empty list, so it cannot pass by
// having nothing to look at.
bool AllSourcesMuted(bool muted) {
  for (auto& entry : AudioSourceManager::Inst->audioSource)
    if (!entry.audioSoure || entry.audioSoure->mute() != muted) return false;
  return !AudioSourceManager::Inst->audioSource.empty();
}

// The label is assigned before SetM runs, because SetM writes the current state into it; that way
// a test can read the text without toggling anything first.
engine::Text* AttachSwitchLabel() {
  auto* go = engine::GameObject::CreateUI("MusicLabel");
  auto* t = go->AddComponent<engine::Text>();
  AudioSourceManager::Inst->MusicText = t;
  AudioSourceManager::Inst->SetM();
  return t;
}

TEST(Feedback, FirstStartHasVibrationAndSoundOn) {
  GameHarness h;
  h.Boot();
  ASSERT_NE(HapticsManager::instance, nullptr);
  ASSERT_NE(AudioSourceManager::Inst, nullptr);
  EXPECT_TRUE(HapticsManager::instance->GetHapticsActive());
  EXPECT_TRUE(AudioSourceManager::Inst->MusicState);
  EXPECT_EQ(AttachSwitchLabel()->text, "音乐 开");
  EXPECT_TRUE(AllSourcesMuted(false));
}

// Three runs hand on their preferences: the first switches the music off, the second finds it off
// and switches it on, the third finds it on.
TEST(Feedback, TheMusicSwitchSurvivesARestart) {
  std::string stored;
  {
    GameHarness h;
    h.Boot();
    engine::Text* label = AttachSwitchLabel();
    AudioSourceManager::Inst->SetMusicBut();
    // The stored number runs opposite to MusicState: 1 means off and 0 means on.
    EXPECT_EQ(h.prefs().GetInt("MusicState"), 1);
    EXPECT_EQ(label->text, "音乐 关");
    EXPECT_TRUE(AllSourcesMuted(true));
    stored = h.StoredPrefs();
  }
  {
    GameHarness h(stored);
    h.Boot();
    EXPECT_FALSE(AudioSourceManager::Inst->MusicState);
    EXPECT_TRUE(AllSourcesMuted(true));
    engine::Text* label = AttachSwitchLabel();
    EXPECT_EQ(label->text, "音乐 关");
    // Muting covers the click too: it is asked for but plays silently.
    h.Tap({540, 1500});
    ASSERT_FALSE(h.audio().played().empty());
    EXPECT_TRUE(h.audio().played().back().params.mute);
    AudioSourceManager::Inst->SetMusicBut();
    EXPECT_EQ(h.prefs().GetInt("MusicState"), 0);
    EXPECT_EQ(label->text, "音乐 开");
    EXPECT_TRUE(AllSourcesMuted(false));
    stored = h.StoredPrefs();
  }
  GameHarness h(stored);
  h.Boot();
  EXPECT_TRUE(AudioSourceManager::Inst->MusicState);
}

TEST(Feedback, EveryNewPressClicksOnce) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  h.Advance(0.6f);
  // Drops whatever sounded during the boot, so that the counts below belong to the presses alone.
  h.audio().ClearRecord();
  h.Tap({540, 1500});
  EXPECT_EQ(Plays(h, "click"), 1);
  // Holding is one press.
  h.Hold({540, 1500}, 1.0f);
  // The record is not cleared in between: one click from the tap and one from the hold make 2.
  EXPECT_EQ(Plays(h, "click"), 2);
}

TEST(Feedback, CashIncreasesPlayTheCoinSoundFiveTimesApart) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  h.audio().ClearRecord();
  h.ui().AddMyMoney(50);
  // The first coin sounds within the call, before a frame has run; two more follow by 0.5 s and
  // the fifth has sounded by 1.5 s.
  EXPECT_EQ(Plays(h, "coin"), 1);
  h.Advance(0.5f);
  EXPECT_EQ(Plays(h, "coin"), 3);
  h.Advance(1.0f);
  EXPECT_EQ(Plays(h, "coin"), 5);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "150");
}

TEST(Feedback, HapticsFollowTheSwitch) {
  GameHarness h;
  h.Boot();
  HapticsManager* haptics = HapticsManager::instance;
  haptics->HapticButtonClick();
  haptics->HapticMoneyCollect();
  ASSERT_EQ(h.haptics().played.size(), 2u);
  EXPECT_EQ(h.haptics().played[0].pattern, HapticPattern::MediumImpact);
  EXPECT_TRUE(h.haptics().played[1].continuous);
  EXPECT_FLOAT_EQ(h.haptics().played[1].intensity, 0.4f);
  EXPECT_FLOAT_EQ(h.haptics().played[1].duration, 1.0f);

  haptics->ToggleHapticsActive();
  // The default passed is the opposite of the value expected, here and after the second toggle, so
  // a key that was never written fails the check.
  EXPECT_EQ(h.prefs().GetInt("haptics", 1), 0);
  const size_t before = h.haptics().played.size();
  haptics->HapticButtonClick();
  haptics->HapticCardEntered();
  haptics->HapticBuyStuff();
  EXPECT_EQ(h.haptics().played.size(), before);
  haptics->ToggleHapticsActive();
  EXPECT_EQ(h.prefs().GetInt("haptics", 0), 1);
  haptics->HapticCardEntered();
  // HapticCardEntered was called twice, once with the switch off, yet each pattern counts once: a
  // call made while off is dropped, not kept for later.
  EXPECT_EQ(h.haptics().Count(HapticPattern::HeavyImpact), 1);
  EXPECT_EQ(h.haptics().Count(HapticPattern::Success), 1);
}

TEST(Feedback, StoredVibrationOffIsReadAtCreation) {
  GameHarness h;
  h.prefs().SetInt("haptics", 0);
  h.Boot();
  EXPECT_FALSE(HapticsManager::instance->GetHapticsActive());
  HapticsManager::instance->LightClick();
  EXPECT_TRUE(h.haptics().played.empty());
}

TEST(Feedback, AnUnsupportedDeviceVibratesNothing) {
  GameHarness h;
  h.haptics().supported = false;
  h.Boot();
  HapticsManager::instance->HapticButtonClick();
  HapticsManager::instance->HapticMoneyWithdraw();
  EXPECT_TRUE(h.haptics().played.empty());
}

// check-paths: fixture roots SecondHaptics
TEST(Feedback, ADuplicateHapticsManagerDestroysItself) {
  GameHarness h;
  h.Boot();
  HapticsManager* first = HapticsManager::instance;
  // Announced ahead of the steps that log it; the spelling has to match the manager's own message.
  fdtest::ExpectErrorLine("Destoying duplicate Haptics Manager");
  auto* extra = engine::GameObject::Create("SecondHaptics");
  extra->AddComponent<HapticsManager>();
  h.Frames(1);
  EXPECT_EQ(HapticsManager::instance, first);
  EXPECT_EQ(engine::GameObject::Find("SecondHaptics"), nullptr);
  EXPECT_TRUE(h.log().Contains("Destoying duplicate Haptics Manager"));
}

}  // namespace
