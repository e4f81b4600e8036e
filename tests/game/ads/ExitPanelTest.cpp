// The exit panel: the back key everywhere, the paused game, cancel and confirm, the channel's
// extras, the legal pages, the event bus and the flushes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/KeyboardControls.h"
#include "game/core/UIManager.h"
#include "game/services/AdManager.h"
#include "game/services/DesktopPublisher.h"
#include "game/services/EventManager.h"
#include "game/services/Publisher.h"
#include "game/services/QuitUI.h"
#include "game/ui/ExitPanelPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using P = ExitPanelPaths;

// Boots the game on a chosen channel and drives the exit panel by key and click. The harness's
// publisher only records what it is asked for, so the tests check its lists of ads, pages and push
// item calls along with the time scale.
class ExitPanel : public ::testing::Test {
 protected:
  // The channel is set before Boot, so whatever is built at start-up already sees it. With
  // firstRun the "firstrun" preference is left out, and the game opens on the character choice.
  void Start(const std::string& channel = "test", bool firstRun = false) {
    h.publisher().channel = channel;
    if (!firstRun) h.prefs().SetInt("firstrun", 1);
    h.prefs().SetString("pc", "11111");
    h.prefs().SetInt("level", 4);
    h.Boot();
    h.Advance(0.6f);
  }
  // The key, then the panel's pop-in, so its buttons stand still under a press.
  void Escape() {
    h.driver().Key(engine::KeyCode::Escape);
    h.Advance(0.4f);
  }
  // A path that names nothing counts as not shown, and so does an object whose parent is inactive.
  bool Shown(const std::string& path) {
    auto* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  int Opened(const std::string& name) {
    const auto& ads = h.publisher().openedAds;
    return static_cast<int>(std::count(ads.begin(), ads.end(), name));
  }
  GameHarness h;
};

// What the panel exports is what it builds: every exported path names one of its objects, the
// ones QuitUI drives among them.
TEST_F(ExitPanel, EveryExportedPathNamesAnObjectOfThePanel) {
  // The panel has not been opened, and on this channel the email entry stays hidden, yet each path
  // must be found: the lookup reaches inactive objects too. That is why Shown asks for
  // activeInHierarchy as well.
  Start("oppo");
  for (const char* path : {P::kCanvas, P::kQuit, P::kBackdrop, P::kPanel, P::kCancel, P::kAffirm, P::kUserAgreement,
                           P::kPrivacyPolicy, P::kMoreGames, P::kEmail})
    EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
  QuitUI* quit = QuitUI::Instance;
  ASSERT_NE(quit, nullptr);
  // Compares the objects themselves, so a second object with the same path cannot stand in for the
  // one QuitUI drives.
  EXPECT_EQ(engine::GameObject::Find(P::kCanvas), quit->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kQuit), quit->Quit.Get());
  EXPECT_EQ(engine::GameObject::Find(P::kCancel), quit->Cancel->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kAffirm), quit->Affirm->gameObject());
  EXPECT_EQ(engine::GameObject::Find(P::kMoreGames), quit->G_GengDuoJingCai.Get());
  EXPECT_EQ(engine::GameObject::Find(P::kEmail), quit->Emial.Get());
}

TEST_F(ExitPanel, EscapeOpensThePanelAndPausesTheGame) {
  Start();
  // Drops what start-up sent, so the comparison below sees only the panel's own call. The native
  // ads are counted by difference for the same reason.
  h.publisher().pushItem.clear();
  const size_t loadMsgs = h.publisher().loadMsgs.size();
  // Set but not saved, so it can be in the stored file only if opening the panel flushes the
  // preferences.
  engine::PlayerPrefs::SetInt("unsaved", 7);
  Escape();
  EXPECT_TRUE(Shown(P::kQuit));
  EXPECT_TRUE(QuitUI::Instance->IsQuit);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(h.publisher().pushItem, std::vector<bool>{false});
  EXPECT_EQ(Opened("exit_game"), 1);
  EXPECT_EQ(h.publisher().loadMsgs.size(), loadMsgs + 1) << "the native ad comes with the panel";
  EXPECT_NE(h.StoredPrefs().find("\"unsaved\""), std::string::npos) << "flushed on the way out";
  // A second back key while the panel is open does nothing.
  Escape();
  // Still one ad: a repeated opening would have asked for a second "exit_game".
  EXPECT_EQ(Opened("exit_game"), 1);
  EXPECT_TRUE(Shown(P::kQuit));
}

TEST_F(ExitPanel, CancelResumesTheGameAndShowsThePushItem) {
  Start();
  Escape();
  // Removes the false sent on opening, leaving only what Cancel sends.
  h.publisher().pushItem.clear();
  ASSERT_TRUE(h.Click(P::kCancel));
  EXPECT_FALSE(Shown(P::kQuit));
  EXPECT_FALSE(QuitUI::Instance->IsQuit);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(h.publisher().pushItem, std::vector<bool>{true});
  // Cancel also closes the native ad that came with the panel.
  EXPECT_EQ(h.publisher().closedAds.back(), "load_msg");
  // Opens again on the next back key.
  Escape();
  EXPECT_TRUE(Shown(P::kQuit));
}

TEST_F(ExitPanel, ConfirmExitsTheApp) {
  Start();
  Escape();
  ASSERT_TRUE(h.Click(P::kAffirm));
  // The harness's publisher just counts the exit, so the test runs on and can see that IsQuit was
  // reset.
  EXPECT_EQ(h.publisher().exits, 1);
  EXPECT_FALSE(QuitUI::Instance->IsQuit);
}

TEST_F(ExitPanel, AChannelWithItsOwnExitDialogNeverOpensThePanel) {
  Start();
  // Set after start-up, which shows that the channel's own dialog is asked about when the key is
  // pressed and not remembered from boot.
  h.publisher().supportExit = true;
  Escape();
  EXPECT_FALSE(Shown(P::kQuit));
  EXPECT_EQ(h.publisher().pages, std::vector<std::string>{"exit_dialog"});
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ExitPanel, LegalPagesOpenFromThePanel) {
  Start();
  Escape();
  ASSERT_TRUE(h.Click(P::kUserAgreement));
  ASSERT_TRUE(h.Click(P::kPrivacyPolicy));
  // The second click works only because the panel stays open behind the first page.
  EXPECT_EQ(h.publisher().pages, (std::vector<std::string>{"agreement", "privacy"}));
}

TEST_F(ExitPanel, AnAdRewardDoesNotResumeTimeUnderThePanel) {
  Start();
  Escape();
  // Both ways an ad can end are tried while the panel holds the game paused, the rewarded call and
  // the interstitial's close. Each has its own check, so a failure shows which one set time
  // running.
  AdManager::instance->ShowRewarded("no_such_reward");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  AdManager::instance->InterstitialAdClosedEvent();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

struct ChannelCase {
  const char* channel;
  bool moreGames, email;
  friend void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.channel; }
};
class ExitChannel : public ExitPanel, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ExitChannel, ExtrasFollowTheChannel) {
  Start(GetParam().channel);
  Escape();
  // Compared in both directions, so an extra that appears on the wrong channel fails as well as
  // one that is missing.
  EXPECT_EQ(Shown(P::kMoreGames), GetParam().moreGames);
  EXPECT_EQ(Shown(P::kEmail), GetParam().email);
  if (GetParam().moreGames) {
    ASSERT_TRUE(h.Click(P::kMoreGames));
    EXPECT_EQ(h.publisher().pages, std::vector<std::string>{"more_games"});
  }
}

// The "test" channel has neither extra. It is also the default of Start, so most tests here see
// the plain panel.
INSTANTIATE_TEST_SUITE_P(Channels, ExitChannel,
                         ::testing::Values(ChannelCase{"oppo", true, false}, ChannelCase{"vivo", false, true},
                                           ChannelCase{"test", false, false}));

// Everywhere: the character choice of a first run, the day's menus, a scene far from the desk.
TEST_F(ExitPanel, EscapeOpensThePanelInEveryScene) {
  Start("test", true);
  ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::ChooseCharacter));
  Escape();
  EXPECT_TRUE(Shown(P::kQuit));
  // The panel must be closed before each scene change: it stops the time scale and ignores a
  // further back key while open.
  ASSERT_TRUE(h.Click(P::kCancel));
  // Runs up to kSceneCount, so a scene added to the game is covered without a change here.
  for (int scene = 1; scene < UIManager::kSceneCount; ++scene) {
    h.ui().SelectScene(scene);
    h.Advance(1.2f);
    // Stops the test if the scene did not load, as the checks would otherwise pass on the previous
    // one.
    ASSERT_EQ(h.scene(), scene);
    Escape();
    EXPECT_TRUE(Shown(P::kQuit)) << "scene " << scene;
    ASSERT_TRUE(h.Click(P::kCancel)) << "scene " << scene;
  }
}

TEST_F(ExitPanel, EscapeOnTheKeyboardHelpOnlyClosesTheHelp) {
  Start();
  ASSERT_NE(KeyboardControls::instance, nullptr);
  KeyboardControls::instance->ToggleHelp();
  h.Frames(1);  // on screen
  ASSERT_TRUE(KeyboardControls::instance->HelpShown());
  // The first press is used up by the help, and the same key opens the panel only once the help is
  // gone.
  Escape();
  EXPECT_FALSE(KeyboardControls::instance->HelpShown());
  EXPECT_FALSE(Shown(P::kQuit));
  Escape();
  EXPECT_TRUE(Shown(P::kQuit));
}

TEST_F(ExitPanel, PushItemFollowsTheEventBus) {
  Start();
  h.publisher().pushItem.clear();
  Vek::EventManager::eventManager.DispatchEvent("PUSHITEM", true);
  Vek::EventManager::eventManager.DispatchEvent("PUSHITEM", false);
  // A static flag, so it outlives this test's game. It is put back below, or later tests would
  // have their push item events ignored.
  QuitUI::IsPush = true;
  Vek::EventManager::eventManager.DispatchEvent("PUSHITEM", true);  // ignored while IsPush
  QuitUI::IsPush = false;
  // Three events leave two entries, since the one sent while IsPush was set never reached the
  // publisher.
  EXPECT_EQ(h.publisher().pushItem, (std::vector<bool>{true, false}));
  EXPECT_TRUE(h.log().Contains("PUSHITEM:True"));
  const size_t msgs = h.publisher().loadMsgs.size();
  // Hiding the push item asks for one more native ad and sends a false of its own.
  QuitUI::Instance->HidePush();
  EXPECT_EQ(h.publisher().loadMsgs.size(), msgs + 1);
  EXPECT_EQ(h.publisher().pushItem.back(), false);
}

TEST_F(ExitPanel, PauseFocusAndQuitFlushTheStore) {
  Start();
  for (int i = 0; i < 3; ++i) {
    // Each round writes a new key, so a flush made by an earlier callback cannot make a later one
    // pass.
    const std::string key = "pending" + std::to_string(i);
    engine::PlayerPrefs::SetInt(key, i);
    // The three callbacks are tried in their leaving sense: paused is true, focused is false, then
    // quit.
    if (i == 0) QuitUI::Instance->OnApplicationPause(true);
    if (i == 1) QuitUI::Instance->OnApplicationFocus(false);
    if (i == 2) QuitUI::Instance->OnApplicationQuit();
    EXPECT_NE(h.StoredPrefs().find("\"" + key + "\""), std::string::npos) << key;
  }
}

TEST_F(ExitPanel, StartUpEnablesTheBackKeyAndOpensTheBanner) {
  Start();
  // Exactly one of each, so a repeated start-up call would fail too.
  EXPECT_EQ(h.publisher().keyEnables, 1);
  EXPECT_EQ(Opened("banner"), 1);
}

// With the desktop's ad on screen, Escape belongs to the ad.
TEST(ExitPanelDesktop, EscapeOnAnAdSkipsItAndLeavesThePanelClosed) {
  // Declared before the harness so that it is destroyed after it.
  DesktopPublisher desktop;
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  h.Advance(0.6f);
  Publisher::SetCurrent(&desktop);
  // A list rather than a flag, so a callback that is called twice would show.
  std::vector<bool> outcome;
  desktop.OpenAd("level_win_kpra", [&](bool w) { outcome.push_back(w); });
  h.driver().Key(engine::KeyCode::Escape);
  // Skipping reports false, meaning the ad was not watched to its end.
  EXPECT_EQ(outcome, std::vector<bool>{false});
  EXPECT_FALSE(QuitUI::Instance->IsQuit);
  h.driver().Key(engine::KeyCode::Escape);
  EXPECT_TRUE(QuitUI::Instance->IsQuit) << "with the ad gone, the next back key opens the panel";
  // The desktop publisher is local to this test, so the harness's own takes its place before it
  // goes out of scope.
  Publisher::SetCurrent(&h.publisher());
}

}  // namespace
