// The publisher services: the desktop ad panel, analytics lines, identifiers and pages, the
// facades over the one interface, and the event bus.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdPanel.h"
#include "game/services/AdsSwitch.h"
#include "game/services/CoreManager.h"
#include "game/services/DesktopPublisher.h"
#include "game/services/EventManager.h"
#include "game/services/HintPanel.h"
#include "game/services/OruADManager.h"
#include "game/services/PayManager.h"
#include "game/services/Publisher.h"
#include "game/services/PushItem.h"
#include "game/services/TjManager.h"
#include "game/services/ToolManager.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PublisherPaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogWatch.h"

namespace {

// Checks the publisher layer at three levels: DesktopPublisher itself, whose ad panel is driven by
// frames, clicks and Escape; the Oru facades, whose calls are read back from the harness's
// recording publisher; and the event bus. The panel fixture boots a game with short ads and
// collects what each ad reports in one list, which stays empty while an ad runs and gets one entry
// when it is over. Tests outside the fixture build their own harness where they need one, some
// without booting a scene.
class DesktopAdPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The waits in the panel tests are chosen against these three seconds: 2.9 leaves an ad
    // running, 3.1 and 3.2 are past its end. Changing the length means changing them too.
    h.config().adSeconds = 3;
    h.prefs().SetInt("firstrun", 1);
    h.Boot();
    h.Advance(0.6f);
  }
  void Open(const std::string& name) {
    // Cleared before the call, not after: an ad that is refused reports false from inside OpenAd,
    // and that entry must survive.
    outcomes.clear();
    desktop.OpenAd(name, [this](bool watched) { outcomes.push_back(watched); });
  }
  // Members are destroyed in reverse order, so the publisher ends before the harness and its scene
  // do. The opposite order has a test of its own further down.
  GameHarness h;
  DesktopPublisher desktop;
  std::vector<bool> outcomes;
};

TEST_F(DesktopAdPanelTest, WatchedToTheEndReportsTrueWhenClosed) {
  engine::Time::SetTimeScale(0);  // as while a reward is being granted
  Open("level_win_kpra");
  AdPanel* panel = desktop.Panel();
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_EQ(panel->buttonText->text, "跳过");
  h.Advance(2.5f);
  EXPECT_TRUE(outcomes.empty());
  // Half a second of the three is left and the label shows 1, so the remaining time is rounded up;
  // cut down, it would read 0 while the ad still ran.
  EXPECT_EQ(panel->countdownText->text, "1");
  h.Advance(0.6f);
  // The countdown runs on unscaled time; once over, the ad waits to be closed.
  EXPECT_TRUE(outcomes.empty());
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_EQ(panel->buttonText->text, "领取奖励");
  ASSERT_TRUE(h.Click(PublisherPaths::kAdClose));
  // The report comes from the click, not from the countdown reaching its end: the list was still
  // empty just before.
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_FALSE(panel->IsShowing());
  h.Advance(1.0f);
  EXPECT_EQ(outcomes.size(), 1u);
}

// A fault in what the ad's caller does on completion (the wheel's spin) is the caller's: the
// shared panel and its close stay usable for every later ad.
TEST_F(DesktopAdPanelTest, AFaultInTheCompletionCallbackLeavesThePanelUsable) {
  fdtest::ExpectErrorLine("planted spin fault");
  // The exception is thrown while the close button's press is being handled, so it passes through
  // the panel's own closing code.
  desktop.OpenAd("extra_kpra", [](bool) { throw std::runtime_error("planted spin fault"); });
  ASSERT_TRUE(h.Click(PublisherPaths::kAdClose));
  EXPECT_TRUE(h.log().Contains("planted spin fault")) << h.log().Text();
  AdPanel* panel = desktop.Panel();
  EXPECT_FALSE(panel->IsShowing());
  // Hidden and enabled are separate conditions: the panel has to finish closing despite the
  // exception, and its component must not be left switched off, or the ads opened next could not
  // be closed.
  EXPECT_TRUE(panel->enabled());
  Open("extra_kpra");
  ASSERT_TRUE(h.Click(PublisherPaths::kAdClose));
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  // Opened once more to close it by key, since the button and Escape are two ways in. Open has
  // emptied the list, so the single false belongs to this ad.
  Open("extra_kpra");
  h.driver().Key(engine::KeyCode::Escape);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(panel->IsShowing());
}

TEST_F(DesktopAdPanelTest, SkippedBeforeTheEndReportsFalseOnce) {
  Open("extra_kpra");
  h.Advance(1.0f);
  ASSERT_TRUE(h.Click(PublisherPaths::kAdClose));
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(desktop.Panel()->IsShowing());
  // Together with the first second this makes 4.0, past the ad's end at 3.0. A countdown still
  // running behind the hidden panel would show up as a second entry.
  h.Advance(3.0f);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

// Escape does what the button does: skip while counting down, close (watched) after.
struct EscapeCase {
  float waitSeconds;
  bool watched;
};
// WithParamInterface adds the parameter to a fixture that already derives from Test, so the cases
// run with the same boot and ad length as the plain panel tests.
class DesktopAdPanelEscape : public DesktopAdPanelTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(DesktopAdPanelEscape, EscapeSkipsOrCloses) {
  Open("double_kpra");
  h.Advance(GetParam().waitSeconds);
  h.driver().Key(engine::KeyCode::Escape);  // down in one frame, up in the next
  EXPECT_EQ(outcomes, std::vector<bool>{GetParam().watched});
  EXPECT_FALSE(desktop.Panel()->IsShowing());
  // The claim on the key outlasts the panel: it still holds when the panel is already hidden, so
  // the game does not take the same press as its own back key. One frame later it is given up.
  EXPECT_TRUE(desktop.TakesBackKey()) << "the frame's back key belonged to the ad";
  h.Frames(1);
  EXPECT_FALSE(desktop.TakesBackKey());
}

// 2.9 and 3.2 lie on either side of the three-second end, so the change from skipped to watched is
// pinned to within 0.3 seconds.
INSTANTIATE_TEST_SUITE_P(Timing, DesktopAdPanelEscape,
                         ::testing::Values(EscapeCase{0.5f, false}, EscapeCase{2.9f, false}, EscapeCase{3.2f, true}));

// The panel names the reward in the player's words, never the placement identifier.
TEST_F(DesktopAdPanelTest, TitleNamesTheRewardNotThePlacement) {
  for (const char* name : {"level_win_kpra", "extra_kpra", "rotary_kpra", "level_fail_kpra", "dj_kpra", "out_kpra",
                           "home_kpra", "buff_kpra", "fast_kpra", "pass_kpra", "double_kpra"}) {
    Open(name);
    AdPanel* panel = desktop.Panel();
    EXPECT_EQ(panel->titleText->text, "广告");
    // A prefix test, followed by a length test, so a bare label with no reward after it fails.
    // Both sizes count bytes of the same encoding, so the comparison holds for Chinese text as
    // well.
    EXPECT_EQ(panel->rewardText->text.rfind("奖励：", 0), 0u) << name;
    EXPECT_GT(panel->rewardText->text.size(), std::string("奖励：").size()) << name;
    for (const auto* t : {panel->titleText.Get(), panel->rewardText.Get(), panel->hintText.Get()})
      EXPECT_EQ(t->text.find("kpra"), std::string::npos) << name;
    // The panel shows one ad at a time and refuses another while busy, so each has to be closed
    // before the next name is opened.
    panel->CloseEarly();
  }
  // This placement has no suffix and no callback, so there is no reward to name: the line says
  // that the game goes on after the ad, without the reward label.
  desktop.OpenAd("level_win", {});
  EXPECT_EQ(desktop.Panel()->rewardText->text, "广告结束后继续游戏");
  EXPECT_EQ(desktop.Panel()->buttonText->text, "跳过");
}

TEST_F(DesktopAdPanelTest, ThePanelTakesEveryPressWhileShowing) {
  Open("extra_kpra");
  const auto menu = h.ui().GetMenuState();
  // The click itself must succeed, yet the menu state noted before it stays the same: the press
  // ends at the panel lying over the play button.
  ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
  EXPECT_EQ(h.ui().GetMenuState(), menu);
  EXPECT_TRUE(desktop.Panel()->IsShowing());
}

TEST_F(DesktopAdPanelTest, NotReadyOrBusyFailsAtOnce) {
  h.config().adsReady = false;
  Open("pass_kpra");
  // No frame runs between the call and this check, so the refusal has to arrive before OpenAd
  // returns.
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_FALSE(desktop.IsAdReady("pass_kpra"));
  h.config().adsReady = true;
  Open("pass_kpra");
  std::vector<bool> second;
  // The refused ad reports to a list of its own. That shows the false goes to the second caller
  // only, while the first ad stays open with nothing reported yet.
  desktop.OpenAd("dj_kpra", [&](bool w) { second.push_back(w); });
  EXPECT_EQ(second, std::vector<bool>{false});
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(DesktopAdPanelTest, PlacementsWithoutCallbackStillShow) {
  // An empty std::function throws when called, so the panel must check for one before reporting
  // the outcome.
  desktop.OpenAd("level_fail", {});
  EXPECT_TRUE(desktop.Panel()->IsShowing());
  h.Advance(3.1f);
  // At 3.1 seconds the ad is over, but with no callback there is no reward to collect, so the
  // button offers a plain close.
  EXPECT_EQ(desktop.Panel()->buttonText->text, "关闭");
  ASSERT_TRUE(h.Click(PublisherPaths::kAdClose));
  EXPECT_FALSE(desktop.Panel()->IsShowing());
}

TEST_F(DesktopAdPanelTest, LoadMsgAndBannerArePlaceholders) {
  // The publisher's rectangle is from the top left; ours from the bottom left.
  desktop.OpenAdYs("load_msg", 1026, 1026, 27, 882, 1080, 1920);
  engine::GameObject* msg = engine::GameObject::Find(PublisherPaths::kLoadMsg);
  ASSERT_NE(msg, nullptr);
  EXPECT_TRUE(msg->activeSelf());
  auto* rt = msg->transform()->AsRect();
  EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 27);
  // Turning a top-left offset into a bottom-left one takes both the offset and the box's height
  // off the screen's height: 1920 - 882 - 1026 = 12. Leaving out the height would put the box 1026
  // units too high.
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, 1920 - 882 - 1026);
  EXPECT_FLOAT_EQ(rt->sizeDelta.x, 1026);
  desktop.CloseAd("load_msg");
  EXPECT_FALSE(msg->activeSelf());
  desktop.CloseAd("load_msg");  // harmless twice

  desktop.OpenAd("banner", {});
  engine::GameObject* banner = engine::GameObject::Find(PublisherPaths::kBanner);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->activeSelf());
  // The banner goes through the same OpenAd as the full ads but must not raise the panel, which
  // would block the game beneath it.
  EXPECT_FALSE(desktop.Panel()->IsShowing());
  desktop.CloseAd("banner");
  EXPECT_FALSE(banner->activeSelf());
}

// The player who turned ads off sees neither the banner nor the native box, whenever the game
// asks for them, and sees what the game still wants once ads are on again.
TEST_F(DesktopAdPanelTest, WithAdsOffTheBannerAndTheNativeBoxStayHidden) {
  // The switch is static and outlives this test. A destructor puts it back even when a failed
  // ASSERT returns early, so later tests do not start with ads off.
  struct Restore {
    ~Restore() { AdsSwitch::Set(true); }
  } restore;
  AdsSwitch::Set(false);
  desktop.OpenAd("banner", {});
  desktop.OpenAdYs("load_msg", 1026, 1026, 27, 882, 1080, 1920);
  // Both objects exist even though ads were off when they were asked for; they are only kept
  // inactive. That is what lets the switch show them below without a second request.
  engine::GameObject* banner = engine::GameObject::Find(PublisherPaths::kBanner);
  engine::GameObject* msg = engine::GameObject::Find(PublisherPaths::kLoadMsg);
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(msg, nullptr);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_FALSE(msg->activeSelf());

  AdsSwitch::Set(true);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_TRUE(msg->activeSelf());

  AdsSwitch::Set(false);
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_FALSE(msg->activeSelf());

  // Closed while ads were off: nothing comes back with them.
  desktop.CloseAd("load_msg");
  AdsSwitch::Set(true);
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FALSE(msg->activeSelf());
}

TEST_F(DesktopAdPanelTest, PromotionIconShowsAndHides) {
  desktop.SetPushItemVisible(true);
  engine::GameObject* icon = engine::GameObject::Find(PublisherPaths::kPushItem);
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeSelf());
  desktop.SetPushItemVisible(false);
  EXPECT_FALSE(icon->activeSelf());
}

// What the publisher exports is what it builds: with the ad, the banner, the promotion icon and the
// native panel up, every exported path names one of its objects, and the objects its panel
// drives are the ones under those paths.
TEST_F(DesktopAdPanelTest, EveryExportedPathNamesAnObjectOfTheOverlay) {
  Open("extra_kpra");
  desktop.OpenAd("banner", {});
  desktop.SetPushItemVisible(true);
  desktop.OpenAdYs("load_msg", 100, 100, 0, 0, 1080, 1920);
  for (const char* path :
       {PublisherPaths::kOverlay, PublisherPaths::kAdPanel, PublisherPaths::kAdBackdrop, PublisherPaths::kAdCard,
        PublisherPaths::kAdProgress, PublisherPaths::kAdProgressFill, PublisherPaths::kAdClose, PublisherPaths::kBanner,
        PublisherPaths::kPushItem, PublisherPaths::kNative, PublisherPaths::kLoadMsg})
    EXPECT_NE(engine::GameObject::Find(path), nullptr) << path;
  AdPanel* panel = desktop.Panel();
  // Compares the objects themselves: a path that exists but leads to some other object than the
  // one the panel works with would pass the null check above and fail here.
  EXPECT_EQ(engine::GameObject::Find(PublisherPaths::kAdPanel), panel->gameObject());
  EXPECT_EQ(engine::GameObject::Find(PublisherPaths::kAdProgressFill), panel->progressFill->gameObject());
  // The label has no exported path of its own, so it is tied to the close button through its
  // parent.
  EXPECT_EQ(panel->buttonText->transform()->parent()->gameObject(), engine::GameObject::Find(PublisherPaths::kAdClose));
}

// The promotion icon lives on the overlay, which outlasts any one publisher: a press after the
// publisher is gone reaches nothing, and a scene torn down first leaves the publisher's own end
// harmless.
TEST(DesktopPublisher, PromotionIconPressedAfterThePublisherIsGoneDoesNothing) {
  GameHarness h;
  std::vector<std::string> urls;
  // Replaces the platform's opener, so no browser starts. Returning true tells the publisher that
  // the page was taken.
  h.engine().openUrl = [&](const std::string& u) {
    urls.push_back(u);
    return true;
  };
  h.config().moreGamesUrl = "https://example.org/games";
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  h.Advance(0.6f);
  auto desktop = std::make_unique<DesktopPublisher>();
  desktop->SetPushItemVisible(true);
  h.Frames(1);
  ASSERT_TRUE(h.Click(PublisherPaths::kPushItem));
  // Shows that the icon works while the publisher lives. Without this, the unchanged count after
  // the reset could just as well mean that the icon never did anything.
  EXPECT_EQ(urls, std::vector<std::string>{"https://example.org/games"});

  desktop.reset();
  ASSERT_TRUE(h.Click(PublisherPaths::kPushItem));
  EXPECT_EQ(urls.size(), 1u);
}

TEST(DesktopPublisher, SceneTornDownBeforeThePublisherLeavesItsEndHarmless) {
  // Created outside the inner block so that it outlives the harness, which is torn down with its
  // scene at the closing brace.
  auto desktop = std::make_unique<DesktopPublisher>();
  {
    GameHarness h;
    h.prefs().SetInt("firstrun", 1);
    h.Boot();
    h.Advance(0.6f);
    desktop->SetPushItemVisible(true);
    h.Frames(1);
  }
  // No expectation follows: the test passes if the destructor finishes although the overlay
  // holding its icon is already gone.
  desktop.reset();
}

TEST(DesktopPublisher, PagesOpenThroughThePlatformUrlOpener) {
  // Never booted: opening a page needs the settings and the opener, not a scene.
  GameHarness h;
  std::vector<std::string> urls;
  h.engine().openUrl = [&](const std::string& u) {
    urls.push_back(u);
    return true;
  };
  h.config().privacyUrl = "https://example.org/privacy";
  h.config().termsUrl = "https://example.org/terms";
  h.config().moreGamesUrl = "https://example.org/games; rm -rf ~";
  DesktopPublisher desktop;
  desktop.OpenPrivacyPolicy();
  desktop.OpenUserAgreementNoCompany();
  desktop.OpenMoreGame();
  // The address is handed over as it stands, never through a shell.
  EXPECT_EQ(urls, (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms",
                                            "https://example.org/games; rm -rf ~"}));
}

// With no browser to hand a page to, each link shows its address in a toast that stays long
// enough to read, and logs it to copy from; a page a browser took shows nothing.
TEST(DesktopPublisher, APageNoBrowserTookShowsItsAddress) {
  struct Link {
    const char* address;
    // A pointer to member lets one loop run the same checks on all three pages.
    void (DesktopPublisher::*open)();
  };
  const Link links[] = {{"https://example.org/privacy", &DesktopPublisher::OpenPrivacyPolicy},
                        {"https://example.org/terms", &DesktopPublisher::OpenUserAgreementNoCompany},
                        {"https://example.org/games", &DesktopPublisher::OpenMoreGame}};
  for (bool opened : {false, true}) {
    for (const Link& link : links) {
      // A new harness for each of the six runs (three links, opened or not), so that the count of
      // exactly one toast belongs to this link alone.
      GameHarness h;
      h.prefs().SetInt("firstrun", 1);
      h.Boot();
      h.Advance(0.5f);
      // The opener's result alone separates the two cases: false means that nothing took the page.
      h.engine().openUrl = [opened](const std::string&) { return opened; };
      h.config().privacyUrl = "https://example.org/privacy";
      h.config().termsUrl = "https://example.org/terms";
      h.config().moreGamesUrl = "https://example.org/games";
      DesktopPublisher desktop;
      (desktop.*link.open)();
      if (opened) {
        EXPECT_TRUE(h.toasts().empty()) << link.address;
        continue;
      }
      ASSERT_EQ(h.toasts().size(), 1u) << link.address;
      EXPECT_NE(h.toasts()[0].find(link.address), std::string::npos) << h.toasts()[0];
      EXPECT_TRUE(h.log().Contains(link.address)) << link.address;
      // Still up, at full size, well after an ordinary hint would have gone.
      h.Advance(3.5f);
      h.Screenshot("link_without_browser");
      // HintPanel may have no instance; the null is passed on so that the ASSERT reports it and
      // nothing dereferences it.
      engine::GameObject* toast = HintPanel::Instance() ? HintPanel::Instance()->ImageToast.Get() : nullptr;
      ASSERT_NE(toast, nullptr);
      EXPECT_TRUE(toast->activeInHierarchy()) << link.address;
      // Active alone is not enough: a toast already shrinking away would still be active, but no
      // longer readable.
      EXPECT_NEAR(toast->transform()->localScale().x, 1.0f, 1e-3f) << link.address;
      // Brings the total to 6.5 seconds. The toast was still up at 3.5, so it has to go somewhere
      // between the two.
      h.Advance(3.0f);
      EXPECT_FALSE(toast->activeInHierarchy()) << link.address;
    }
  }
}

TEST(DesktopPublisher, IdentifiersComeFromTheSettings) {
  GameHarness h;
  h.config().projectId = "fd-42";
  h.config().channel = "steam";
  DesktopPublisher desktop;
  EXPECT_EQ(desktop.GetPrjid(), "fd-42");
  EXPECT_EQ(desktop.GetChannel(), "steam");
  EXPECT_FALSE(desktop.IsSupportExit());
}

TEST(DesktopPublisher, ExitFlushesTheStoreAndQuits) {
  GameHarness h;
  h.prefs().SetInt("level", 7);
  DesktopPublisher desktop;
  desktop.ApplicationExit();
  // Exit only raises this flag and does not end the process, which is why the test can go on to
  // look at what was stored.
  EXPECT_TRUE(h.engine().quitRequested);
  EXPECT_NE(h.StoredPrefs().find("\"level\""), std::string::npos);
}

TEST(DesktopPublisher, AnalyticsAreAppendedAsJsonLines) {
  GameHarness h;
  const auto dir = std::filesystem::temp_directory_path() / ("fd-analytics-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  h.engine().dataDir = dir.string();
  // A fixed time, so that the time field can be compared exactly below.
  h.clock().Set(1750000000);
  DesktopPublisher desktop;
  desktop.Track({AnalyticsEvent::Kind::LevelStart, "day12", {}, {}, {}});
  desktop.Track({AnalyticsEvent::Kind::Custom, "universal_skin_click", {}, {{"cars", "红色跑车"}}, {}});
  desktop.Track({AnalyticsEvent::Kind::LevelFinish, "day12", {}, {}, ""});

  std::ifstream in(dir / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  // Each line is parsed by itself, and parse throws on a malformed one, so a record spread over
  // several lines would fail here.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["type"], "level_start");
  EXPECT_EQ(lines[0]["event"], "day12");
  EXPECT_EQ(lines[0]["time"], 1750000000);
  EXPECT_EQ(lines[1]["attributes"]["cars"], "红色跑车");
  EXPECT_EQ(lines[2]["type"], "level_finish");
  // An empty score is still a score and has to be written. Were the key missing, operator[] would
  // insert null, which does not equal an empty string, so the check would fail.
  EXPECT_EQ(lines[2]["score"], "");
  std::filesystem::remove_all(dir);
}

TEST(DesktopPublisher, WithoutADataFolderAnalyticsAreDropped) {
  GameHarness h;
  h.engine().dataDir.clear();
  DesktopPublisher desktop;
  desktop.Track({AnalyticsEvent::Kind::Custom, "app_home_show", {}, {}, {}});
  // An empty folder joined with the file name leaves a bare relative name, which would land in the
  // working directory; that is the place checked here.
  EXPECT_FALSE(std::filesystem::exists("analytics.jsonl"));
}

TEST(Facades, ForwardToThePublisherInForce) {
  GameHarness h;
  h.publisher().projectId = "recorded";
  EXPECT_EQ(Oru::CoreManager::Instance().GetPrjid(), "recorded");
  EXPECT_EQ(Oru::CoreManager::Instance().GetChannel(), "test");
  Oru::TjManager::Instance().TJCustomEvent("self_BTC", "BTC_cash");
  Oru::TjManager::Instance().FailLevel("day4", "");
  Oru::ADManager::Instance().CloseAd("load_msg");
  Oru::PayManager::Instance().OpenMoreGame();
  Oru::CoreManager::Instance().OpenPrivacyPolicy();
  Oru::ToolManager::Instance().SetKeyEnable();
  PushItem::Instance().SetVisible(true);
  // Exactly two, because the game was not booted: startup reports events of its own, which would
  // come first and shift the indexes.
  ASSERT_EQ(h.analytics().size(), 2u);
  EXPECT_EQ(h.analytics()[0].label, "BTC_cash");
  EXPECT_EQ(h.analytics()[1].kind, AnalyticsEvent::Kind::LevelFail);
  EXPECT_EQ(h.publisher().closedAds, std::vector<std::string>{"load_msg"});
  // Both facades add to the same list, so this also checks the order of the calls.
  EXPECT_EQ(h.publisher().pages, (std::vector<std::string>{"more_games", "privacy"}));
  EXPECT_EQ(h.publisher().keyEnables, 1);
  EXPECT_EQ(h.publisher().pushItem, std::vector<bool>{true});
}

TEST(Facades, AdOutcomeReachesTheCallback) {
  GameHarness h;
  std::vector<bool> got;
  // Chosen before the ad is opened, since ClosedEarly answers false during the call itself. Held
  // keeps the callback, so the list has one entry after two ads until FinishHeldAd delivers the
  // second.
  h.publisher().adOutcome = RecordingPublisher::AdOutcome::ClosedEarly;
  Oru::ADManager::Instance().OpenAd("out_kpra", [&](bool w) { got.push_back(w); });
  h.publisher().adOutcome = RecordingPublisher::AdOutcome::Held;
  Oru::ADManager::Instance().OpenAd("out_kpra", [&](bool w) { got.push_back(w); });
  EXPECT_EQ(got, std::vector<bool>{false});
  EXPECT_TRUE(h.publisher().FinishHeldAd(true));
  EXPECT_EQ(got, (std::vector<bool>{false, true}));
}

TEST(Facades, StartupReportsLoadingAndHome) {
  GameHarness h;
  h.Boot();
  // At least two, so startup may report more afterwards; only the first two are fixed. The ASSERT
  // guards the indexing below.
  ASSERT_GE(h.analytics().size(), 2u);
  EXPECT_EQ(h.analytics()[0].name, "app_loading_show");
  EXPECT_EQ(h.analytics()[1].name, "app_home_show");
}

TEST(EventBus, DispatchCallsListenersInOrderOnce) {
  // One static bus serves the whole process, so listeners left on it could be called from other
  // tests. This test ends with none on its event.
  auto& bus = Vek::EventManager::eventManager;
  std::vector<std::string> calls;
  // any_cast throws if the payload has another type, so whoever dispatches this event has to pass
  // a bool.
  auto a = Vek::EventManager::MakeListener(
      [&](const std::any& s) { calls.push_back("a" + std::string(std::any_cast<bool>(s) ? "1" : "0")); });
  auto b = Vek::EventManager::MakeListener([&](const std::any&) { calls.push_back("b"); });
  bus.AddEventListener("PUSHITEM", a);
  bus.AddEventListener("PUSHITEM", b);
  bus.AddEventListener("PUSHITEM", a);  // kept once
  bus.DispatchEvent("PUSHITEM", true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b"}));
  bus.DispatchEvent("NOBODY");  // nothing listens: nothing happens
  bus.RemoveEventListener("PUSHITEM", a);
  bus.DispatchEvent("PUSHITEM", false);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b", "b"}));
  // A listener whose owner let go is never called again.
  b.reset();
  bus.DispatchEvent("PUSHITEM", false);
  EXPECT_EQ(calls.size(), 3u);
  // One listener left by an explicit removal, the other because its owner released it; neither may
  // remain in the count.
  EXPECT_EQ(bus.ListenerCount("PUSHITEM"), 0u);
}

TEST(EventBus, PopupCloseAnnouncesThePromotionItem) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.Boot();
  std::vector<bool> shown;
  // The bus does not keep a listener alive, so this variable has to stay in scope until the popup
  // has closed.
  auto l = Vek::EventManager::MakeListener([&](const std::any& s) { shown.push_back(std::any_cast<bool>(s)); });
  Vek::EventManager::eventManager.AddEventListener("PUSHITEM", l);
  h.ui().SetPopupOn();
  h.ui().SetPopupOff();
  // Opening and closing together give one announcement, with the value true. The listener was
  // added after the boot, so nothing from startup is in the list.
  EXPECT_EQ(shown, std::vector<bool>{true});
  EXPECT_FALSE(h.ui().popUpOn);
}

}  // namespace
