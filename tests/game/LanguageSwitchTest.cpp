// The settings panel's language button: a press shows the other language at once, on the
// panel and on everything else the game shows (composed texts too), and a choice that cannot be
// made says why and leaves the texts as they were.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Translations.h"
#include "engine/ui/Text.h"
#include "game/core/ExactAmount.h"
#include "game/services/LanguageSwitch.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"
#include "tests/game/TradingFixture.h"

namespace {

const std::string kButton = DeskPaths::kSettingsLanguage;

std::string TextAt(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find(path);
  if (!go) return "<no " + path + ">";
  auto* t = go->GetComponent<engine::Text>();
  return t ? t->text.str() : "<no text at " + path + ">";
}

class LanguageSwitchTest : public TradingDay {};

TEST_F(LanguageSwitchTest, TheButtonShowsTheOtherLanguageAtOnceAndBack) {
  Boot(12, 1234567);
  ui().OpenSettings();
  h.Advance(0.6f);
  EXPECT_EQ(TextAt(DeskPaths::Under(kButton, UiKit::kLabelName)), "语言：中文");
  EXPECT_EQ(ui().levelText->text, "第12天");
  const std::string week = ui().weekText->text;
  ASSERT_NE(week.find("周"), std::string::npos) << week;

  ASSERT_TRUE(h.Click(kButton));
  h.Frames(1);
  EXPECT_EQ(engine::Translations::Language(), "en");
  EXPECT_EQ(TextAt(DeskPaths::Under(kButton, UiKit::kLabelName)), "Language: English");
  EXPECT_EQ(TextAt(DeskPaths::kSettingsTitle), "Settings");
  EXPECT_EQ(TextAt(DeskPaths::kSettingsLanguageNote), "Tap to switch the language; it applies at once");
  EXPECT_EQ(TextAt(DeskPaths::Under(DeskPaths::kSettingsClose, UiKit::kLabelName)), "Close");
  // Behind the panel: the start menu's button and the texts composed from values.
  EXPECT_EQ(TextAt(PersistentUiPaths::Under(PersistentUiPaths::kPlay, UiKit::kLabelName)), "Start trading");
  EXPECT_EQ(ui().levelText->text, "Day 12");
  EXPECT_EQ(ui().weekText->text.str().rfind("Week ", 0), 0u) << ui().weekText->text;
  // A text set after the switch is looked up in the new language.
  ui().ToggleHaptics();
  EXPECT_EQ(ui().hapticSettingText->text, "Vibration  Off");

  ASSERT_TRUE(h.Click(kButton));
  h.Frames(1);
  EXPECT_EQ(engine::Translations::Language(), "zh_CN");
  EXPECT_EQ(TextAt(DeskPaths::Under(kButton, UiKit::kLabelName)), "语言：中文");
  EXPECT_EQ(ui().levelText->text, "第12天");
  EXPECT_EQ(ui().weekText->text, week);
  EXPECT_EQ(ui().hapticSettingText->text, "震动  关");
}

// A text with a shortened amount inside ("赚取 $4.99K 收益!") switches with the rest, and its
// tooltip's whole amount comes in the language shown.
TEST_F(LanguageSwitchTest, AmountsInsideTextsSwitchTooAndKeepTheirWholeAmount) {
  Boot(12, 1234567);
  ui().PlayGame();
  h.Advance(2);
  engine::Text& goal = *ui().targetText;
  const std::string zh = goal.text;
  const std::string zhFull = ExactAmount::FullFor(goal);
  ASSERT_NE(zh.find("赚取"), std::string::npos) << zh;
  ASSERT_NE(zhFull.find("赚取"), std::string::npos) << zhFull;
  const std::string digits = ExactAmount::Grouped(static_cast<uint64_t>(ui().GetTargetProfit()));
  ASSERT_NE(zhFull.find(digits), std::string::npos) << zhFull;

  ui().OpenSettings();
  h.Advance(0.6f);
  ASSERT_TRUE(h.Click(kButton));
  h.Frames(1);
  ASSERT_EQ(engine::Translations::Language(), "en");
  EXPECT_EQ(goal.text.str().find("赚取"), std::string::npos) << goal.text;
  const std::string enFull = ExactAmount::FullFor(goal);
  EXPECT_EQ(enFull.find("赚取"), std::string::npos) << enFull;
  EXPECT_NE(enFull.find(digits), std::string::npos) << enFull;

  ASSERT_TRUE(h.Click(kButton));
  h.Frames(1);
  EXPECT_EQ(goal.text, zh);
  EXPECT_EQ(ExactAmount::FullFor(goal), zhFull);
}

TEST_F(LanguageSwitchTest, AChoiceThatCannotBeMadeSaysWhyAndChangesNothing) {
  Boot(12, 1234567);
  ui().OpenSettings();
  h.Advance(0.6f);
  LanguageSwitch::SetChooser([](const std::string&, std::string& error) {
    error = "no catalogue here";
    return false;
  });
  ASSERT_TRUE(h.Click(kButton));
  h.Frames(1);
  EXPECT_EQ(engine::Translations::Language(), "zh_CN");
  EXPECT_EQ(TextAt(DeskPaths::Under(kButton, UiKit::kLabelName)), "语言：中文");
  ASSERT_FALSE(h.toasts().empty());
  EXPECT_EQ(h.toasts().back(), "无法切换语言，详见日志");
  EXPECT_TRUE(h.log().Contains("no catalogue here")) << h.log().Text();
}

}  // namespace

namespace {

TEST_F(LanguageSwitchTest, AChoiceShownButNotKeptSaysSoInTheNewLanguage) {
  Boot(12, 1234567);
  ui().OpenSettings();
  h.Advance(0.6f);
  LanguageSwitch::SetChooser([this](const std::string& language, std::string& error) {
    h.UseLanguage(language);
    error = "cannot write the settings file";
    return false;
  });
  ASSERT_TRUE(h.Click(kButton));
  h.Frames(1);
  EXPECT_EQ(engine::Translations::Language(), "en");
  EXPECT_EQ(TextAt(DeskPaths::Under(kButton, UiKit::kLabelName)), "Language: English");
  ASSERT_FALSE(h.toasts().empty());
  EXPECT_EQ(h.toasts().back(), "语言已切换，但下次启动不会保留") << "the harness records the source text";
  EXPECT_TRUE(h.log().Contains("cannot write the settings file")) << h.log().Text();
}

}  // namespace
