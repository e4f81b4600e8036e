// The paths the persistent UI, the desk, the character choice, the key help and the amount
// tooltip export are the paths their builders make: a builder that renames an object without its
// header fails here, which the compiler cannot see.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "game/core/KeyboardControls.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"
#include "game/ui/AmountTooltipPaths.h"
#include "game/ui/CharacterChoicePaths.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/KeyHelpPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/support/GameHarness.h"

namespace {

using P = PersistentUiPaths;
using D = DeskPaths;
using C = CharacterChoicePaths;

// Gathers the paths that cannot be found instead of stopping at the first, so one failing run
// names them together. An empty result means each path given was found.
std::vector<std::string> Missing(const std::vector<std::string>& paths) {
  std::vector<std::string> missing;
  for (const std::string& path : paths)
    if (!engine::GameObject::Find(path)) missing.push_back(path);
  return missing;
}

// The day's desk with the persistent UI, the key help opened once.
class DeskScenePaths : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so this boot runs again every time and nothing
  // one test opens carries over to the next. Setting firstrun takes the game to the desk; without
  // it the boot ends in the character choice, as the last test shows.
  void SetUp() override {
    h.prefs().SetInt("firstrun", 1);
    // Day 2 is an ordinary day, so no bonus level is due.
    h.prefs().SetInt("level", 2);
    h.Boot();
    // Lets the fade-in finish before any path is looked up.
    h.Advance(0.6f);
  }
  GameHarness h;
};

TEST_F(DeskScenePaths, ThePersistentUisPathsAreBuilt) {
  // These constants are complete paths and can be looked up as they stand. Parts that repeat under
  // several parents are composed by the loops below, so a new window belongs in this list and its
  // repeated children in a loop.
  std::vector<std::string> paths = {P::kCanvas,
                                    P::kStart,
                                    P::kPlay,
                                    P::kGetFreeMoney,
                                    P::kRepeatBonusLevel,
                                    P::kDayBar,
                                    P::kDayBarTrack,
                                    P::kDayBarFill,
                                    P::kRentMenu,
                                    P::kRentPanel,
                                    P::kRentCollect,
                                    P::kRentCollectMore,
                                    P::kRentCollectPanel,
                                    P::kGameplay,
                                    P::kTargetBar,
                                    P::kTargetBarText,
                                    P::kBidBar,
                                    P::kBidBarText,
                                    P::kFillBar,
                                    P::kTaxStopText,
                                    P::kResult,
                                    P::kResultPanel,
                                    P::kResultBand,
                                    P::kResultTitle,
                                    P::kTradeProfit,
                                    P::kTradeProfitValue,
                                    P::kTotal,
                                    P::kTotalValue,
                                    P::kRewardWin,
                                    P::kRewardLose,
                                    P::kContinue,
                                    P::kLevelText,
                                    P::kMoneyBar,
                                    P::kMoneyBarIcon,
                                    P::kMoneyBarAmount,
                                    P::kBtcBar,
                                    P::kBtcBarAmount,
                                    P::kStatsWindow,
                                    P::kStatsPanel,
                                    P::kStatsPlaneShop,
                                    P::kStatsClose,
                                    P::kStatRealEstate,
                                    P::kStatBoats,
                                    P::kStatPlanes,
                                    P::kStatBitcoin,
                                    P::kStatCars,
                                    P::kStatHouses,
                                    P::kWelcomeBack,
                                    P::kWelcomePanel,
                                    P::kWelcomeCollect,
                                    P::kWelcomeDouble,
                                    P::kTradeUpgrade,
                                    P::kTradeUpgradePanel,
                                    P::kTradeUpgradeYes,
                                    P::kTradeUpgradeNo,
                                    P::kFader,
                                    P::kFaderImage};
  // Each of the seven start menu buttons gives three paths: itself, its icon and its caption. The
  // explicit std::string is needed because a braced list in a range-for must have a single element
  // type, and the helpers return strings.
  for (const char* button : {P::kHome, P::kCity, P::kMining, P::kUpgrade, P::kStats, P::kInvest, P::kSettings})
    for (const std::string& path : {std::string(button), P::IconOf(button), P::CaptionOf(button)})
      paths.push_back(path);
  // Only these four of the seven buttons are expected to carry a mark. Giving another button one
  // means adding it here.
  for (const char* marked : {P::kHome, P::kInvest, P::kUpgrade, P::kMining}) paths.push_back(P::MarkOf(marked));
  // kAdIcon is relative to its parent, so Under joins it to each of the four offers. Looked up
  // alone it would not say which offer's icon is gone.
  for (const char* offer : {P::kRewardWin, P::kRewardLose, P::kRentCollectMore, P::kWelcomeDouble})
    paths.push_back(P::Under(offer, P::kAdIcon));
  // Two of the stat rows are checked down to their four cells, adding eight paths. The remaining
  // rows are covered by their own path in the list above.
  for (const char* row : {P::kStatRealEstate, P::kStatHouses})
    for (const char* cell : {P::kStatTitle, P::kStatAmount, P::kStatValue, P::kStatEarnings})
      paths.push_back(P::Under(row, cell));
  // The five windows use the same child name for their backdrop, so renaming it in one builder
  // shows up as that window's path alone.
  for (const char* popup : {P::kRentMenu, P::kStatsWindow, P::kWelcomeBack, P::kTradeUpgrade, P::kResult})
    paths.push_back(P::Under(popup, P::kBackdrop));
  // Comparing with an empty vector, and not just testing for emptiness, makes the failure message
  // print the missing paths.
  EXPECT_EQ(Missing(paths), std::vector<std::string>{});
}

TEST_F(DeskScenePaths, TheDesksPathsAreBuilt) {
  // The fixed part of the desk, where each object exists once. What depends on the number of
  // machines or characters is added further down from the live GameManager.
  std::vector<std::string> paths = {D::kDesk,
                                    D::kRoom,
                                    D::kShowroom,
                                    D::kEffects,
                                    D::kExchangeMachine,
                                    D::kExchangeButtonHolder,
                                    D::kExchangeButton,
                                    D::kLedgeLabel,
                                    D::kLedgeLabelText,
                                    D::kAtmBody,
                                    D::kAtmCard,
                                    D::kAtmScreen,
                                    D::kAtmScreenBg,
                                    D::kAtmAmount,
                                    D::kAtmInsertCard,
                                    D::kAtmInsertCardAsk,
                                    D::kAtmExchange,
                                    D::kAtmDollars,
                                    D::kAtmGauge,
                                    D::kAtmGaugeTrack,
                                    D::kHud,
                                    D::kTutorial,
                                    D::kTutorialTip,
                                    D::kTradeResult,
                                    D::kXPromo,
                                    D::kPopups,
                                    D::kSettings,
                                    D::kSettingsPanel,
                                    D::kSettingsTitle,
                                    D::kSettingsVibration,
                                    D::kSettingsMusic,
                                    D::kSettingsPrivacy,
                                    D::kSettingsLanguage,
                                    D::kSettingsLanguageNote,
                                    D::kSettingsAds,
                                    D::kSettingsNewGame,
                                    D::kSettingsAdjust,
                                    D::kSettingsClose,
                                    D::kNewGame,
                                    D::kNewGamePanel,
                                    D::kNewGameTitle,
                                    D::kNewGameBody,
                                    D::kNewGameStart,
                                    D::kNewGameKeep,
                                    D::kReview,
                                    D::kReviewPanel,
                                    D::kReviewRate,
                                    D::kReviewLater,
                                    D::kInvest,
                                    D::kInvestPanel,
                                    D::kInvestRealEstate,
                                    D::kInvestBoats,
                                    D::kInvestPlanes,
                                    D::kInvestClose,
                                    D::kGiftCanvas,
                                    D::kMoneyCollect};
  // The mini-games' button is made in debug builds only.
  if (GameManager::GameDebugText) paths.push_back(D::kSettingsMiniGames);
  // Stars are numbered from 1 to 5, unlike the machine tiers and characters below, which start at
  // 0.
  for (int stars = 1; stars <= 5; ++stars) paths.push_back(D::ReviewStar(stars));
  GameManager* gm = GameManager::instance;
  // The assertions stop the test here, since the loops below dereference the manager.
  ASSERT_NE(gm, nullptr);
  // With no machines the loop would run zero times and the test would pass without checking a
  // single machine path, so an empty list has to fail.
  ASSERT_FALSE(gm->tradeMachines.empty());
  // The tier count comes from the running game, so an added machine is checked without a change
  // here. Each tier contributes 33 paths: 13 direct parts, 5 on the bid screen, 7 on the tax
  // screen, 3 on the trade screen and 5 in its trade window.
  for (int tier = 0; tier < static_cast<int>(gm->tradeMachines.size()); ++tier) {
    // The machine's own path is not added, because a wrong one would make the paths built on it
    // fail as well.
    const std::string m = D::TradeMachine(tier);
    for (const char* part : {D::kScreenMount, D::kIdleScreen, D::kBidScreen, D::kTradeScreen, D::kTaxScreen,
                             D::kConsole, D::kBuyButtonHolder, D::kBuyButton, D::kSellButtonHolder, D::kSellButton,
                             D::kButtonLabels, D::kBuyLabel, D::kSellLabel})
      paths.push_back(D::Under(m, part));
    // The screens were already added as parts of the machine; their paths are rebuilt here as
    // parents for what lies inside them.
    const std::string bid = D::Under(m, D::kBidScreen);
    // Bid returns a string, so the constants beside it are converted to give the braced list one
    // type.
    for (const std::string& part :
         {D::Bid(0), D::Bid(1), std::string(D::kAllInNoRv), std::string(D::kAllInRv), std::string(D::kScreenTitle)})
      paths.push_back(D::Under(bid, part));
    const std::string tax = D::Under(m, D::kTaxScreen);
    for (const char* part : {D::kScreenTitle, D::kTaxBar, D::kStopButton, D::kTaxRate, D::kTaxResult, D::kTaxResultRow,
                             D::kTaxResultFigure})
      paths.push_back(D::Under(tax, part));
    const std::string trade = D::Under(m, D::kTradeScreen);
    for (const char* part : {D::kPrice, D::kChart, D::kTradeWindow}) paths.push_back(D::Under(trade, part));
    // The chart's parts sit one level deeper than the other screens' parts: machine, trade screen,
    // trade window, then the label templates and the tooltip.
    const std::string chart = D::Under(trade, D::kTradeWindow);
    for (const char* part :
         {D::kLabelTemplateX, D::kLabelTemplateY, D::kTooltip, D::kTooltipText, D::kTooltipBackground})
      paths.push_back(D::Under(chart, part));
  }
  // Guards the character loop in the same way as the machines: an empty list would otherwise skip
  // the check unnoticed.
  ASSERT_FALSE(gm->animator.empty());
  // The figure parts take their names from the character choice header, so the desk's characters
  // and that header have to agree. Character i of the desk matches entry i of the animator list,
  // counting from 0.
  for (int i = 0; i < static_cast<int>(gm->animator.size()); ++i)
    for (const char* part : {C::kFigureBody, C::kFigureTorso, C::kFigureHead})
      paths.push_back(D::Under(D::Character(i), part));
  EXPECT_EQ(Missing(paths), std::vector<std::string>{});
}

TEST_F(DeskScenePaths, TheKeyHelpAndTheTooltipPathsAreBuilt) {
  // The help is opened with its key before any path is looked up, and the next two assertions
  // confirm that it is showing. A broken key then fails there and not as a long list of missing
  // paths.
  h.driver().Key(engine::KeyCode::Question);
  ASSERT_NE(KeyboardControls::instance, nullptr);
  ASSERT_TRUE(KeyboardControls::instance->HelpShown());
  // The tooltip's paths are looked up without hovering over an amount first, so its objects must
  // exist before a tip is asked for.
  std::vector<std::string> paths = {
      KeyHelpPaths::kCanvas,       KeyHelpPaths::kHelp,      KeyHelpPaths::kBackdrop,
      KeyHelpPaths::kPanel,        KeyHelpPaths::kTitle,     KeyHelpPaths::kClose,
      AmountTooltipPaths::kCanvas, AmountTooltipPaths::kTip, AmountTooltipPaths::kTipText};
  // The line count comes from KeyboardControls, so the help window must have a row with three
  // cells for each line declared there.
  for (int line = 0; line < KeyboardControls::kHelpLineCount; ++line)
    for (const char* cell : {KeyHelpPaths::kKey, KeyHelpPaths::kPad, KeyHelpPaths::kDoes})
      paths.push_back(KeyHelpPaths::Cell(line, cell));
  EXPECT_EQ(Missing(paths), std::vector<std::string>{});
}

TEST(CharacterChoicePathsTest, TheChoicesPathsAreBuilt) {
  GameHarness h;
  // This test does not use the fixture, because that one marks the first run as done. With no
  // preferences set, the boot leads to the character choice.
  h.Boot();
  h.Advance(0.6f);
  // Checked first so that a boot into another scene is reported as such, and not as sixteen
  // missing paths.
  ASSERT_EQ(h.scene(), static_cast<int>(UIManager::Scenes::ChooseCharacter));
  const std::vector<std::string> paths = {C::kSelection,  C::kStage,        C::kMan,        C::kManBody,
                                          C::kManTorso,   C::kManHead,      C::kWoman,      C::kWomanBody,
                                          C::kWomanTorso, C::kCanvas,       C::kTitle,      C::kHint,
                                          C::kManLabel,   C::kManLabelText, C::kWomanLabel, C::kWomanLabelText};
  EXPECT_EQ(Missing(paths), std::vector<std::string>{});
}

}  // namespace
