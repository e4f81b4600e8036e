// The adjustment panel: typed cash, coins and day; bad entries change nothing and say nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "game/services/EventManager.h"
#include "game/services/GameSettingsText.h"
#include "game/ui/DeskPaths.h"
#include "tests/game/TradingFixture.h"

namespace {

using engine::InputField;

// Drives the settings panel's input fields as a player would: Open boots day 2 with 1000 in cash
// and looks the panel up, then Enter feeds one field.
class AdjustPanel : public TradingDay {
 protected:
  // The project id is chosen before Boot, so the game starts with it already in place; the tests
  // read the debug flag it leads to. A frame runs after the settings open and before the panel is
  // looked up.
  void Open(bool debug) {
    h.config().projectId = debug ? h.config().debugProjectIds.at(0) : "fortune-desk";
    Boot(2, 1000);
    ui().OpenSettings();
    h.Frames(1);
    panel = engine::GameObject::Find(DeskPaths::kSettingsAdjust)->GetComponent<GameSettingsText>();
    ASSERT_NE(panel, nullptr);
  }
  // Setting the text alone does not stand for a finished edit, so the end-of-edit event is raised
  // by hand with the same text.
  void Enter(InputField& field, const std::string& text) {
    field.SetText(text);
    field.onEndEdit.Invoke(text);
  }
  GameSettingsText* panel = nullptr;
};

TEST_F(AdjustPanel, FieldsShowOnlyWithTheDebugFlag) {
  Open(false);
  EXPECT_FALSE(GameManager::GameDebugText);
  EXPECT_FALSE(panel->Gold->gameObject()->activeSelf());
  EXPECT_FALSE(panel->Day->gameObject()->activeSelf());
  EXPECT_FALSE(panel->Gold1->gameObject()->activeSelf());
}

TEST_F(AdjustPanel, GoodEntriesApplyAndSaySo) {
  Open(true);
  EXPECT_TRUE(GameManager::GameDebugText);
  EXPECT_TRUE(panel->Gold->gameObject()->activeSelf());
  Enter(*panel->Gold, "5000");
  // The entry is added to the balance, not put in its place: 1000 + 5000 = 6000.
  EXPECT_EQ(ui().longMoney, 6000);
  EXPECT_EQ(h.prefs().GetString("longmoney", ""), "6000");
  Enter(*panel->Gold1, "2.5");
  EXPECT_EQ(h.prefs().GetString("btcAmount", ""), "2.5");
  EXPECT_EQ(ui().myBTC, 0) << "the coins change only at the next scene load";
  Enter(*panel->Day, "12");
  // Only the stored level is checked here; the last toast asks the player to quit and come back
  // in.
  EXPECT_EQ(h.prefs().GetInt("level", 0), 12);
  EXPECT_EQ(h.toasts(), (std::vector<std::string>{"钞票添加完成", "金币添加完成", "天数调整完成，请退出游戏重进"}));
}

struct BadEntry {
  const char* field;  // "Gold", "Gold1" or "Day"
  std::string text;
};

class AdjustBadEntry : public AdjustPanel, public testing::WithParamInterface<BadEntry> {};

TEST_P(AdjustBadEntry, ChangesNothingAndShowsNoToast) {
  Open(true);
  ui().longMoney = 1000;
  const std::string storedCash = h.prefs().GetString("longmoney", "");
  const std::string fieldName = GetParam().field;
  InputField& field = fieldName == "Gold" ? *panel->Gold : fieldName == "Day" ? *panel->Day : *panel->Gold1;
  // "overflow" is a marker and is never typed. The balance is put 10 below the int64 maximum and
  // 11 is entered, so the sum would pass the limit by one.
  if (fieldName == "Gold" && GetParam().text == "overflow") {
    ui().longMoney = std::numeric_limits<int64_t>::max() - 10;
    Enter(field, "11");
    EXPECT_EQ(ui().longMoney, std::numeric_limits<int64_t>::max() - 10);
  } else {
    Enter(field, GetParam().text);
    EXPECT_EQ(ui().longMoney, 1000);
  }
  EXPECT_TRUE(h.toasts().empty());
  EXPECT_EQ(h.prefs().GetString("longmoney", ""), storedCash);
  // The "0" default lets a key that was never written pass as well as a stored zero.
  EXPECT_EQ(h.prefs().GetString("btcAmount", "0"), "0");
  EXPECT_EQ(h.prefs().GetInt("level", 0), 2);
}

// Some entries sit just past a limit: -9223372036854775809 is one below the int64 minimum and
// 2147483648 one above the int32 maximum. 1e40 is more than a float can hold. "0" and "-4" are
// valid integers, yet are refused as days.
INSTANTIATE_TEST_SUITE_P(Entries, AdjustBadEntry,
                         testing::Values(BadEntry{"Gold", ""}, BadEntry{"Gold", "abc"}, BadEntry{"Gold", "12abc"},
                                         BadEntry{"Gold", "1.5"}, BadEntry{"Gold", "99999999999999999999"},
                                         BadEntry{"Gold", "overflow"}, BadEntry{"Gold", "-9223372036854775809"},
                                         BadEntry{"Gold1", ""}, BadEntry{"Gold1", "abc"}, BadEntry{"Gold1", "NaN"},
                                         BadEntry{"Gold1", "nan"}, BadEntry{"Gold1", "inf"},
                                         BadEntry{"Gold1", "-Infinity"}, BadEntry{"Gold1", "1e40"},
                                         BadEntry{"Gold1", "2.5x"}, BadEntry{"Day", ""}, BadEntry{"Day", "abc"},
                                         BadEntry{"Day", "2147483648"}, BadEntry{"Day", "3.5"}, BadEntry{"Day", "0"},
                                         BadEntry{"Day", "-4"}));

struct PromoCase {
  int32_t level;
  bool hidesOnOpen;
};

class AdjustPromo : public AdjustPanel, public testing::WithParamInterface<PromoCase> {};

// On day 1 opening the panel hides the promotion item and closing it shows it again.
TEST_P(AdjustPromo, PanelHidesThePromotionItemOnDayOne) {
  // Boots by itself instead of through Open, because the level varies and the listener has to be
  // in place before the settings open.
  h.config().projectId = h.config().debugProjectIds.at(0);
  Boot(GetParam().level, 100);
  std::vector<bool> pushed;
  // The pointer form of any_cast gives null for another payload type, so only bool events are
  // recorded.
  auto listener = Vek::EventManager::MakeListener([&](const std::any& sender) {
    if (const bool* b = std::any_cast<bool>(&sender)) pushed.push_back(*b);
  });
  Vek::EventManager::eventManager.AddEventListener("PUSHITEM", listener);
  ui().OpenSettings();
  h.Advance(0.4f);  // the panel pops in before its close button is pressed
  EXPECT_EQ(std::count(pushed.begin(), pushed.end(), false), GetParam().hidesOnOpen ? 1 : 0);
  // Forgets what opening pushed, so the checks below count only what closing sends.
  pushed.clear();
  ASSERT_TRUE(h.Click(DeskPaths::kSettingsClose));
  h.Frames(1);
  EXPECT_FALSE(ui().settingObject->activeSelf());
  EXPECT_EQ(std::count(pushed.begin(), pushed.end(), false), 0);
  EXPECT_GE(pushed.size(), 1u) << "closing a popup shows the item";
  // The listener writes into this test's local vector, so it is taken off the shared manager
  // before that vector goes away.
  Vek::EventManager::eventManager.RemoveEventListener("PUSHITEM", listener);
}

INSTANTIATE_TEST_SUITE_P(Days, AdjustPromo, testing::Values(PromoCase{1, true}, PromoCase{2, false}));

}  // namespace
