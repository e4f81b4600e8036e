// Every scene's texts in both languages: each label's letters fit its rectangle and nothing
// covers them on the screens as the game shows them; every text, hidden panels' too, fits
// across and down, has its glyphs in the font, and in English no Chinese is left. Each screen
// is drawn at 540 x 960 and 1080 x 1920 into the screenshot folder (<language>_<screen>_<width>).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translations.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ApplyLayouts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/UIManager.h"
#include "game/services/LanguageSwitch.h"
#include "game/ui/HomePaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/LabelFaults.h"
#include "tests/game/TradingFixture.h"

namespace {

// A Chinese character or CJK punctuation, by its UTF-8 lead bytes (U+3000 to U+9FFF, and the
// full-width forms U+FF00 to U+FFEF).
bool HasChinese(const std::string& s) {
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]), c = static_cast<unsigned char>(s[i + 1]);
    if (b >= 0xE3 && b <= 0xE9) return true;
    if (b == 0xEF && (c == 0xBC || c == 0xBD || c == 0xBE || c == 0xBF)) return true;
  }
  return false;
}

std::string Hex(const std::u32string& s) {
  std::string out;
  char buf[16];
  for (char32_t c : s) {
    std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

class LanguageLookBase : public TradingDay {
 protected:
  virtual std::string Language() const = 0;
  void SetUp() override { ASSERT_TRUE(h.UseLanguage(Language())); }
  bool English() const { return Language() == "en"; }

  // The texts of every shown label and world text, and of every hidden panel when `hidden`.
  void CheckTexts(const std::string& where, bool hidden) {
    engine::FontLibrary* fonts = GameHarness::Fonts();
    for (engine::Behaviour* b : h.engine().world().behaviours()) {
      const engine::ShownText* text = nullptr;
      if (auto* t = dynamic_cast<engine::Text*>(b)) text = &t->text;
      if (auto* m = dynamic_cast<engine::TextMesh*>(b)) text = &m->text;
      if (!text || text->empty() || (!hidden && !b->gameObject()->activeInHierarchy())) continue;
      const std::string name = where + ": " + engine::Faults::PathOf(b->gameObject()) + " \"" + *text + "\"";
      if (!checked_.insert(name).second) continue;
      EXPECT_FALSE(English() && HasChinese(*text)) << name << " is still Chinese";
      if (fonts && fonts->ok()) {
        const std::u32string missing = fonts->Missing(*text);
        EXPECT_TRUE(missing.empty()) << name << " lacks " << Hex(missing);
      }
    }
  }

  // The screen as it is: labels clear, texts whole, drawn at both sizes.
  void ExpectScreen(const std::string& where) {
    for (const std::string& f : look::LabelFaults(h.engine().textMeasurer())) ADD_FAILURE() << where << ": " << f;
    CheckTexts(where, false);
    if (!GameHarness::ScreenshotsAvailable()) return;
    for (auto [w, hgt] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
      const std::string file =
          std::string(FD_SCREENSHOT_DIR) + "/" + Language() + "_" + where + "_" + std::to_string(w) + ".png";
      EXPECT_TRUE(engine::Offscreen::RenderToPng(h.engine(), *GameHarness::Fonts(), w, hgt, file)) << file;
    }
  }

  // Every panel the scene keeps hidden, shown one at a time (and inside it those it hides):
  // its labels fit across and down. Covering is not asked: a hidden panel may be the
  // alternative of one shown in its place.
  void ExpectHiddenPanels(const std::string& where) {
    std::vector<engine::GameObject*> hidden;
    for (engine::Canvas* c : engine::FindObjectsOfType<engine::Canvas>(true))
      if (c->gameObject()->activeInHierarchy()) HiddenUnder(c->transform(), hidden);
    for (engine::GameObject* go : hidden) ShowHidden(where, go, 0);
  }

  std::set<std::string> checked_;

 private:
  static void HiddenUnder(engine::Transform* t, std::vector<engine::GameObject*>& out) {
    for (int i = 0; i < t->childCount(); ++i) {
      engine::GameObject* child = t->GetChild(i)->gameObject();
      if (!child->activeSelf())
        out.push_back(child);
      else
        HiddenUnder(child->transform(), out);
    }
  }
  void ShowHidden(const std::string& where, engine::GameObject* go, int depth) {
    if (depth > 4 || go->isDestroying()) return;
    go->SetActive(true);
    engine::ApplyLayouts();
    const std::string at = where + " with " + engine::Faults::PathOf(go) + " shown";
    for (const std::string& f : look::LabelFaults(h.engine().textMeasurer(), false)) {
      if (checked_.insert(f).second) ADD_FAILURE() << at << ": " << f;
    }
    CheckTexts(where, false);
    std::vector<engine::GameObject*> inner;
    HiddenUnder(go->transform(), inner);
    for (engine::GameObject* g : inner) ShowHidden(where, g, depth + 1);
    go->SetActive(false);
  }
};

class LanguageLook : public LanguageLookBase, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string Language() const override { return GetParam(); }
};

TEST_P(LanguageLook, TheCharacterChoice) {
  h.prefs().SetInt("review", 1);
  h.Boot();
  h.Advance(1.0f);
  ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::ChooseCharacter));
  ExpectScreen("choose_character");
  ExpectHiddenPanels("choose_character");
}

TEST_P(LanguageLook, TheDeskThroughADay) {
  Boot(12, 1234567);
  ExpectScreen("desk_start");
  ExpectHiddenPanels("desk_start");
  ui().PlayGame();
  h.Advance(1.5f);
  ExpectScreen("desk_bid");
}

// The other scenes, reached the way a player reaches them from a returning game on `day`.
struct Route {
  const char* name;
  int32_t day;
  int64_t cash;
  std::function<void(GameHarness&)> go;
  friend void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }
};

void Call(GameHarness& h, void (UIManager::*fn)()) {
  (h.ui().*fn)();
  h.Advance(1.5f);
}
void OpenStore(GameHarness& h) {
  Call(h, &UIManager::GoHome);
  EXPECT_TRUE(h.Click(HomePaths::kStore));
  h.Advance(0.6f);
}
// A shop of the home's store menu, by the path of its button.
void HomeShop(GameHarness& h, const char* shop) {
  OpenStore(h);
  EXPECT_TRUE(h.Click(shop)) << shop;
  h.Advance(1.5f);
}
void Play(GameHarness& h) {
  EXPECT_TRUE(h.Click(PersistentUiPaths::kPlay));
  h.Advance(1.5f);
}
// The stations of a trading day, as the desk's own label tests reach them.
void Trade(GameHarness& h) {
  h.ui().PlayGame();
  h.Advance(4.0f);
}
void Tax(GameHarness& h) {
  h.ui().PlayGame();
  h.Advance(1.6f);
}
void TaxResult(GameHarness& h) {
  Tax(h);
  h.ui().TaxStop();
  h.Advance(1.0f);
}
void WonDay(GameHarness& h) {
  TaxResult(h);
  h.Advance(5.0f);
}
void Exchange(GameHarness& h) {
  h.ui().PlayGame();
  h.Advance(1.2f);
  h.Hold({540, 900}, 2.0f);
  h.Advance(0.5f);
}

const Route kRoutes[] = {
    {"desk_trade", 2, 100, Trade},
    {"desk_tax", 3, 1000, Tax},
    {"desk_tax_result", 3, 1000, TaxResult},
    {"desk_won_day", 3, 1000, WonDay},
    {"desk_exchange", 5, 1000, Exchange},
    {"desk_settings", 12, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenSettings); }},
    {"desk_review", 12, 1234567, [](GameHarness& h) { Call(h, &UIManager::ShowReviewPopup); }},
    {"desk_invest", 12, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenInvestMenu); }},
    {"desk_stats", 12, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenStats); }},
    {"desk_gift", 12, 1234567, [](GameHarness& h) { Call(h, &UIManager::ShowGiftWindow); }},
    {"desk_rent", 12, 1234567, [](GameHarness& h) { Call(h, &UIManager::ShowRentCollectionWindow); }},
    {"desk_upgrade", 12, 1234567, [](GameHarness& h) { Call(h, &UIManager::ShowUpgradePopUp); }},
    {"home", 9, 1234567, [](GameHarness& h) { Call(h, &UIManager::GoHome); }},
    {"home_store", 9, 1234567, OpenStore},
    {"city", 9, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenCityView); }},
    {"mining", 9, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenBitcoinShop); }},
    {"trading_pc_shop", 9, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenUpgradeShop); }},
    {"boat_shop", 9, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenBoatShop); }},
    {"plane_shop", 9, 1234567, [](GameHarness& h) { Call(h, &UIManager::OpenPlaneShop); }},
    {"car_shop", 9, 1234567, [](GameHarness& h) { HomeShop(h, HomePaths::kCarShop); }},
    {"house_shop", 9, 1234567, [](GameHarness& h) { HomeShop(h, HomePaths::kHouseShop); }},
    {"bling_shop", 9, 1234567, [](GameHarness& h) { HomeShop(h, HomePaths::kBlingShop); }},
    {"char_shop", 9, 1234567, [](GameHarness& h) { HomeShop(h, HomePaths::kCharShop); }},
    {"bonus_untangle", 10, 1234567, Play},
    {"bonus_sort_money", 15, 1234567, Play},
    {"bonus_graph_race", 20, 1234567, Play},
    {"bonus_rotate_graph", 25, 1234567, Play},
    {"bonus_safe_crack", 30, 1234567, Play},
    {"bonus_fake_money", 35, 1234567, Play},
    {"bonus_upload_virus", 40, 1234567, Play},
    {"bonus_info_theft", 45, 1234567, Play},
};

INSTANTIATE_TEST_SUITE_P(ChineseAndEnglish, LanguageLook, ::testing::Values("zh_CN", "en"),
                         [](const auto& info) { return std::string(info.param) == "en" ? "English" : "Chinese"; });

class LanguageLookScene : public LanguageLookBase,
                          public ::testing::WithParamInterface<std::tuple<const char*, Route>> {
 protected:
  std::string Language() const override { return std::get<0>(GetParam()); }
};

TEST_P(LanguageLookScene, Shows) {
  const Route& r = std::get<1>(GetParam());
  h.prefs().SetString("pc", "11111");
  h.prefs().SetInt("weekday", 2);
  Boot(r.day, r.cash);
  r.go(h);
  ExpectScreen(r.name);
  ExpectHiddenPanels(r.name);
}

INSTANTIATE_TEST_SUITE_P(ChineseAndEnglish, LanguageLookScene,
                         ::testing::Combine(::testing::Values("zh_CN", "en"), ::testing::ValuesIn(kRoutes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) == "en"
                                      ? std::string("English_") + std::get<1>(info.param).name
                                      : std::string("Chinese_") + std::get<1>(info.param).name;
                         });

}  // namespace

namespace {

// A new player on an English desktop plays from the character choice through the first
// weekend and the first bonus day: no text on the way is left in Chinese or lacks a glyph.
TEST(EnglishPlaythrough, FromTheCharacterChoiceThroughAWeekendAndABonusDay) {
  GameHarness h;
  ASSERT_TRUE(h.UseLanguage("en"));
  h.Boot();
  ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::ChooseCharacter));
  engine::FontLibrary* fonts = GameHarness::Fonts();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Careful);
  std::set<int> scenes;
  std::set<std::string> faults;
  int lastScene = -1;
  for (int frame = 0; frame < 60 * 60 * 15 && bot.days().size() < 11; ++frame) {
    bot.Frame();
    if (frame % 20 != 0) continue;
    scenes.insert(h.scene());
    for (engine::Behaviour* b : h.engine().world().behaviours()) {
      const engine::ShownText* text = nullptr;
      if (auto* t = dynamic_cast<engine::Text*>(b)) text = &t->text;
      if (auto* m = dynamic_cast<engine::TextMesh*>(b)) text = &m->text;
      if (!text || text->empty() || !b->gameObject()->activeInHierarchy()) continue;
      const std::string name = engine::Faults::PathOf(b->gameObject()) + " \"" + *text + "\"";
      if (HasChinese(*text)) faults.insert(name + " is still Chinese");
      if (fonts && fonts->ok() && !fonts->Missing(*text).empty()) faults.insert(name + " lacks a glyph");
    }
    if (h.scene() != lastScene && GameHarness::ScreenshotsAvailable()) {
      lastScene = h.scene();
      h.Screenshot("en_playthrough_scene" + std::to_string(lastScene));
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
  ASSERT_GE(bot.days().size(), 11u) << "stuck in scene " << h.scene();
  EXPECT_TRUE(scenes.count(static_cast<int>(UIManager::Scenes::Home))) << "the weekend is spent at home";
  EXPECT_TRUE(scenes.count(static_cast<int>(UIManager::Scenes::UntangleGraph))) << "day 10 is a bonus day";
  EXPECT_EQ(engine::Translations::Language(), "en");
}

}  // namespace
