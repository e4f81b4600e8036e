// Where the controls sit: every button of every scene and panel keeps 48 logical pixels clear of
// the screen's edges and stays off the ad banner, at both window sizes; the cross-promotion icon
// has a place of its own that covers no control and no text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/HomeManager.h"
#include "game/services/DesktopPublisher.h"
#include "game/services/EventManager.h"
#include "game/services/Publisher.h"
#include "game/ui/BonusUiPaths.h"
#include "game/ui/HomePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/PublisherPaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ScreenProbe.h"

namespace {

using Scenes = UIManager::Scenes;
using engine::GameObject;
using Box = ScreenProbe::Box;

// Climbs from the object to its root and puts each parent's name in front, giving
// "Root/Panel/Button". CheckAt also compares these paths to recognise the promotion icon, so they
// serve as more than failure text.
std::string PathOf(GameObject* go) {
  std::string path = go->name;
  for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

// Left and top, then right and bottom, in probe pixels: "[24,100 - 124,148]".
std::string Describe(const Box& b) {
  return "[" + std::to_string(b.x0) + "," + std::to_string(b.y0) + " - " + std::to_string(b.x1) + "," +
         std::to_string(b.y1) + "]";
}

// Boxes that only touch do not overlap, so a button may end exactly where the banner begins.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// One state of the game to check: the save's level is set before the boot, then reach drives the
// booted game to the state.
struct Placement {
  const char* name;
  int level;                                // the day the save is at
  bool promotion;                           // the promotion icon shows here when asked
  std::function<void(GameHarness&)> reach;  // from the booted start menu to the state to check
  friend void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }
};

// A scene's state settles: cameras fly in, panels pop in.
void Settle(GameHarness& h, float seconds = 3.0f) { h.Advance(seconds); }

// Waits for the scene number to change before settling, so that the settling time is not spent in
// the old scene. A failed ASSERT returns from Reach alone; the test body catches it with
// HasFatalFailure.
void Reach(GameHarness& h, Scenes s) {
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(s); }, 4));
  Settle(h);
}

// Through the start menu's button, as a player goes.
std::function<void(GameHarness&)> Via(const char* button, Scenes s) {
  // Captured by value, since the returned function runs long after Via has returned and references
  // to its parameters would dangle.
  return [button, s](GameHarness& h) {
    ASSERT_TRUE(h.Click(button));
    Reach(h, s);
  };
}

// Through the home's store menu, by the path of its button to the shop.
std::function<void(GameHarness&)> Shop(const char* button, Scenes s) {
  // Goes through Home, as the shops are opened from its store menu; the extra second lets that
  // menu open before its button is pressed.
  return [button, s](GameHarness& h) {
    ASSERT_TRUE(h.Click(PersistentUiPaths::kHome));
    Reach(h, Scenes::Home);
    ASSERT_TRUE(h.Click(HomePaths::kStore));
    h.Advance(1.0f);
    ASSERT_TRUE(h.Click(button));
    Reach(h, s);
  };
}

// The start menu after one of its popups opened and closed by its own button.
std::function<void(GameHarness&)> AfterPopup(const char* popup, const char* close) {
  return [popup, close](GameHarness& h) {
    // Compared through string_view so that the characters decide; comparing two const char
    // pointers would compare addresses.
    if (std::string_view(popup) == PersistentUiPaths::kStatsWindow) {
      ASSERT_TRUE(h.Click(PersistentUiPaths::kStats));
    } else {
      // This popup is switched on directly instead of through a press, together with the popup
      // call on the controller. From here on both popups take the same path.
      h.ui().welcomeBackScreen->SetActive(true);
      h.ui().SetPopupOn();
    }
    h.Advance(1.0f);
    GameObject* window = GameObject::Find(popup);
    // Makes sure the popup was really open, otherwise the case would only repeat the plain start
    // menu.
    ASSERT_TRUE(window && window->activeInHierarchy()) << popup;
    ASSERT_TRUE(h.Click(close));
    h.Advance(1.5f);
  };
}

// A bonus day's level, played from the start menu.
std::function<void(GameHarness&)> Bonus(Scenes s) {
  // The save's level decides where Play leads. Reach then confirms the expected scene, so a wrong
  // level in the table fails here instead of checking another screen.
  return [s](GameHarness& h) {
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    Reach(h, s);
  };
}

class ControlPlacement : public ::testing::TestWithParam<Placement> {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so nothing below depends on a
    // renderer that is not there.
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", GetParam().level);
    h.prefs().SetInt("weekday", 3);
    h.Boot();
    h.Advance(1.0f);
  }

  // The buttons a press can reach now (some point of them takes a press: not hidden, covered
  // or off the screen), with the rectangles a press lands in.
  struct Pressable {
    std::string path;
    std::vector<Box> rects;
  };
  // Collects the buttons with the boxes a press lands in, and keeps those where at least one
  // sampled point really arrives at the button. A button hidden behind an open panel therefore is
  // not held to the placement rules.
  std::vector<Pressable> Pressables(const ScreenProbe& probe) {
    engine::EventSystem& events = h.engine().events();
    // Factors from probe pixels to the 1080 x 1920 space the event system works in; at 540 x 960
    // both are 2.
    const float kx = 1080.0f / static_cast<float>(probe.width()), ky = 1920.0f / static_cast<float>(probe.height());
    // Samples the centres of a 6 x 6 grid over the box. One hit is enough, so a partly covered
    // button still counts as reachable.
    auto reaches = [&](engine::Button* button, const Box& r) {
      constexpr int kSteps = 6;
      for (int i = 0; i < kSteps; ++i)
        for (int j = 0; j < kSteps; ++j) {
          // Cell centres, never the border itself: a box from x = 60 with width 120 is probed at
          // 70, 90 and so on up to 170.
          const float px =
              static_cast<float>(r.x0) + (static_cast<float>(r.width()) * (static_cast<float>(i) + 0.5f)) / kSteps;
          const float py =
              static_cast<float>(r.y0) + (static_cast<float>(r.height()) * (static_cast<float>(j) + 0.5f)) / kSteps;
          // The part of a box outside the window cannot be pressed, but the remaining points are
          // still tried.
          if (px < 0 || py < 0 || px >= static_cast<float>(probe.width()) || py >= static_cast<float>(probe.height()))
            continue;
          // Probe rows count down from the top while the raycast counts up from the bottom, so y
          // is flipped: py = 0 becomes 1920.
          engine::Graphic* g = events.RaycastUI({px * kx, 1920.0f - py * ky});
          // The ray usually meets a label or picture inside the button. The climb stops at the
          // nearest Button above it, so a hit on another button lying on top or nested inside does
          // not count for this one.
          engine::Transform* t = g ? g->transform() : nullptr;
          while (t && !t->gameObject()->GetComponent<engine::Button>()) t = t->parent();
          if (t && t->gameObject() == button->gameObject()) return true;
        }
      return false;
    };
    std::vector<Pressable> out;
    for (engine::Behaviour* b : h.engine().world().behaviours()) {
      auto* button = dynamic_cast<engine::Button*>(b);
      // A disabled button counts too: it takes presses once it is enabled.
      if (!button || !button->isActiveAndEnabled()) continue;
      Pressable p{PathOf(button->gameObject()), {}};
      bool reachable = false;
      for (const Box& r : probe.PressableRectsOf(button->gameObject())) {
        // A backdrop that closes its panel on a press anywhere is not a control.
        if (r.empty() || r.width() >= probe.width() * 9 / 10) continue;
        // The box is kept even if this one cannot be reached, so a button with one reachable box
        // is checked with its other boxes as well.
        p.rects.push_back(r);
        reachable = reachable || reaches(button, r);
      }
      // Unreachable buttons are dropped only after their boxes have been tried.
      if (reachable) out.push_back(p);
    }
    return out;
  }

  // Checks the current state at one window size. The promotion icon is taken away for the first
  // round and put back for its own, so the order of steps matters and the icon is on again when
  // the next size begins.
  void CheckAt(int width, int height) {
    ScreenProbe probe(h.engine(), *GameHarness::Fonts(), width, height);
    ASSERT_TRUE(probe.ok()) << probe.error();
    const std::string shot = std::string(GetParam().name) + "_" + std::to_string(width);
#ifdef FD_SCREENSHOT_DIR
    probe.SavePng(std::string(FD_SCREENSHOT_DIR) + "/placement_" + shot + ".png");
#endif
    // The 48 logical pixels scaled to the window and rounded down: 24 at width 540, 48 at 1080.
    const int edge = static_cast<int>(std::floor(48.0f * static_cast<float>(width) / 1080.0f));
    // The test opened the banner before this, so having no rectangle for it is a failure and not a
    // reason to pass the overlap checks.
    auto banner = probe.RectOf(PublisherPaths::kBanner);
    ASSERT_TRUE(banner.has_value());
    GameObject* promo = GameObject::Find(PublisherPaths::kPushItem);
    const bool promoShown = promo && promo->activeSelf();
    // While shown, the icon would catch the presses of a button beneath it. That button would then
    // drop out as unreachable and the overlap would go unnoticed.
    if (promoShown) promo->SetActive(false);
    const std::vector<Pressable> all = Pressables(probe);
    for (const Pressable& p : all)
      for (const Box& r : p.rects) {
        EXPECT_TRUE(r.x0 >= edge && r.y0 >= edge && r.x1 <= width - edge && r.y1 <= height - edge)
            << shot << ": " << p.path << " " << Describe(r) << " lies within " << edge << " px of an edge";
        EXPECT_FALSE(Overlap(r, *banner))
            << shot << ": " << p.path << " " << Describe(r) << " lies under the banner " << Describe(*banner);
      }
    // Runs while the icon is still hidden, so its texts do not take part.
    CheckBonusBanner(probe, shot);
    // Where it shows, the promotion icon keeps the same rules and covers nothing.
    if (!promoShown) return;
    // Needed by the checks below, and by the next window size, which decides from activeSelf
    // whether there is an icon to check.
    promo->SetActive(true);
    // Collected through Pressables again, so the icon must be pressable where it stands and not
    // just visible. An empty result means that something covers it.
    std::vector<Box> own;
    for (const Pressable& p : Pressables(probe))
      if (p.path == PathOf(promo)) own = p.rects;
    ASSERT_FALSE(own.empty()) << shot << ": the promotion icon cannot be pressed";
    for (const Box& o : own)
      EXPECT_TRUE(o.x0 >= edge && o.y0 >= edge && o.x1 <= width - edge && o.y1 <= height - edge && !Overlap(o, *banner))
          << shot << ": the promotion icon " << Describe(o) << " lies within " << edge
          << " px of an edge or under the banner";
    // The list taken without the icon is passed on, as it still holds the buttons the icon may now
    // be covering.
    CheckPromotion(probe, all, own, shot);
  }

  // A bonus level's title banner lies over no text of the scene.
  void CheckBonusBanner(const ScreenProbe& probe, const std::string& shot) {
    GameObject* banner = GameObject::Find(BonusUiPaths::kBanner);
    // States without a bonus title have nothing to check.
    if (!banner || !banner->activeInHierarchy()) return;
    auto own = probe.RectOf(banner);
    ASSERT_TRUE(own.has_value());
    for (engine::Behaviour* b : h.engine().world().behaviours()) {
      auto* text = dynamic_cast<engine::Text*>(b);
      // Text that is empty or nearly transparent cannot be read, so lying under the banner does it
      // no harm.
      if (!text || !text->isActiveAndEnabled() || text->text.empty() || text->EffectiveAlpha() < 0.05f) continue;
      // The banner's own title naturally lies inside its rectangle.
      if (text->transform()->IsChildOf(banner->transform())) continue;
      auto r = probe.TextRectOf(*text);
      // Text parked outside the window is left out, since the banner hides nothing there.
      if (!r || r->empty() || !Overlap(*r, Box{0, 0, probe.width(), probe.height()})) continue;
      EXPECT_FALSE(Overlap(*r, *own)) << shot << ": the title banner " << Describe(*own) << " covers \"" << text->text
                                      << "\" " << Describe(*r);
    }
  }

  // The promotion icon, shown over the state, covers no control and no text.
  void CheckPromotion(const ScreenProbe& probe, const std::vector<Pressable>& all, const std::vector<Box>& own,
                      const std::string& shot) {
    // Compares the icon's boxes with the reachable buttons and then with the readable texts; the
    // icon's own texts are skipped because they lie on it by design.
    GameObject* promo = GameObject::Find(PublisherPaths::kPushItem);
    for (const Pressable& p : all)
      for (const Box& r : p.rects)
        for (const Box& o : own)
          EXPECT_FALSE(Overlap(r, o)) << shot << ": the promotion icon " << Describe(o) << " covers " << p.path << " "
                                      << Describe(r);
    for (engine::Behaviour* b : h.engine().world().behaviours()) {
      auto* text = dynamic_cast<engine::Text*>(b);
      if (!text || !text->isActiveAndEnabled() || text->text.empty() || text->EffectiveAlpha() < 0.05f) continue;
      if (text->transform()->IsChildOf(promo->transform())) continue;
      auto r = probe.TextRectOf(*text);
      if (!r || r->empty()) continue;
      for (const Box& o : own)
        EXPECT_FALSE(Overlap(*r, o)) << shot << ": the promotion icon " << Describe(o) << " covers the text \""
                                     << text->text << "\" " << Describe(*r);
    }
  }

  GameHarness h;
};

TEST_P(ControlPlacement, ClearOfTheEdgesAndTheBanner) {
  GetParam().reach(h);
  // The reach functions assert inside nested calls that return only from themselves. Checking a
  // half-reached state would just add misleading failures.
  if (HasFatalFailure()) return;
  // The desktop's banner over whatever the state shows, and its promotion icon where the game
  // lets it show when asked (as a closing popup asks).
  DesktopPublisher desktop;
  // Installs a pointer to a local object, so the former services must be put back before desktop
  // is destroyed.
  PublisherServices* previous = Publisher::SetCurrent(&desktop);
  // Declared after desktop and therefore destroyed before it, also when a fatal failure ends the
  // test early. The current publisher never points to a dead object.
  struct Restore {
    PublisherServices* p;
    ~Restore() { Publisher::SetCurrent(p); }
  } restore{previous};
  // Opened for each state, as CheckAt requires the banner's rectangle.
  desktop.OpenAd("banner", {});
  Vek::EventManager::eventManager.DispatchEvent("PUSHITEM", true);
  h.Frames(2);
  GameObject* promo = GameObject::Find(PublisherPaths::kPushItem);
  // Compared in both directions: the icon has to show on the start menu and has to stay away
  // elsewhere, even though the event asked for it.
  EXPECT_EQ(promo && promo->activeInHierarchy(), GetParam().promotion)
      << "the promotion icon shows on the start menu only";
  // The same live state is probed at both sizes, without a new boot in between.
  CheckAt(540, 960);
  CheckAt(1080, 1920);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ControlPlacement,
    ::testing::Values(Placement{"StartMenu", 3, true, [](GameHarness&) {}},
                      Placement{"StartMenuAfterStats", 3, true,
                                AfterPopup(PersistentUiPaths::kStatsWindow, PersistentUiPaths::kStatsClose)},
                      Placement{"StartMenuAfterWelcomeBack", 3, true,
                                AfterPopup(PersistentUiPaths::kWelcomeBack, PersistentUiPaths::kWelcomeCollect)},
                      Placement{"Trading", 3, false,
                                [](GameHarness& h) {
                                  // Only settles instead of waiting for a scene number.
                                  ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
                                  Settle(h);
                                }},
                      Placement{"Home", 3, false, Via(PersistentUiPaths::kHome, Scenes::Home)},
                      Placement{"HomeStore", 3, false,
                                [](GameHarness& h) {
                                  // Via returns a function, which is called at once to reach Home
                                  // before the store menu is opened.
                                  Via(PersistentUiPaths::kHome, Scenes::Home)(h);
                                  ASSERT_TRUE(h.Click(HomePaths::kStore));
                                  h.Advance(1.0f);
                                }},
                      Placement{"CityView", 3, false,
                                [](GameHarness& h) {
                                  Via(PersistentUiPaths::kCity, Scenes::CityView)(h);
                                  // Comes on top of the 3 seconds Reach already waited, so the
                                  // camera gets 7 in total.
                                  Settle(h, 4.0f);
                                }},
                      Placement{"BitcoinMiningTutorial", 3, false,
                                Via(PersistentUiPaths::kMining, Scenes::BitcoinMining)},
                      Placement{"BitcoinMining", 3, false,
                                [](GameHarness& h) {
                                  // Set before the scene is opened. This key is the only
                                  // difference from the tutorial case above, so both appearances
                                  // of the scene get checked.
                                  h.prefs().SetInt("btctutorial", 1);
                                  Via(PersistentUiPaths::kMining, Scenes::BitcoinMining)(h);
                                }},
                      Placement{"PcShop", 3, false, Via(PersistentUiPaths::kUpgrade, Scenes::PcShop)},
                      Placement{"HouseShop", 3, false, Shop(HomePaths::kHouseShop, Scenes::HouseShop)},
                      Placement{"CarShop", 3, false, Shop(HomePaths::kCarShop, Scenes::CarShop)},
                      Placement{"PlaneShop", 3, false, Shop(HomePaths::kPlaneShop, Scenes::PlaneShop)},
                      Placement{"CharShop", 3, false, Shop(HomePaths::kCharShop, Scenes::CharShop)},
                      Placement{"BlingShop", 3, false, Shop(HomePaths::kBlingShop, Scenes::BlingShop)},
                      Placement{"BoatShop", 3, false, Shop(HomePaths::kBoatShop, Scenes::BoatShop)},
                      Placement{"ChooseCharacter", 1, false,
                                [](GameHarness& h) {
                                  // Selected directly through the controller, without a press on
                                  // the start menu.
                                  h.ui().SelectScene(Scenes::ChooseCharacter);
                                  Reach(h, Scenes::ChooseCharacter);
                                }},
                      Placement{"UploadVirus", 40, false, Bonus(Scenes::UploadVirus)},
                      Placement{"InfoTheft", 45, false, Bonus(Scenes::InfoTheft)},
                      Placement{"UntangleGraph", 10, false, Bonus(Scenes::UntangleGraph)},
                      Placement{"SortMoney", 15, false, Bonus(Scenes::SortMoney)},
                      Placement{"GraphRace", 20, false, Bonus(Scenes::GraphRace)},
                      Placement{"RotateGraph", 65, false, Bonus(Scenes::RotateGraph)},
                      Placement{"SafeCrack", 30, false, Bonus(Scenes::SafeCrack)},
                      Placement{"FakeMoney", 35, false, Bonus(Scenes::FakeMoney)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
