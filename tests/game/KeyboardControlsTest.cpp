// Keyboard play: each key presses the button it stands for, and only where that button is up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/core/KeyboardControls.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/services/AudioSourceManager.h"
#include "game/trading/BidScript.h"
#include "game/trading/ExchangeScript.h"
#include "game/trading/TaxPayScript.h"
#include "game/ui/KeyHelpPaths.h"
#include "game/ui/MiningPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "tests/game/TradingFixture.h"

namespace {

using engine::KeyCode;
using State = GameManager::GameState;

// Each test goes the same way: PlayTo or Boot brings the game to a known screen, Key sends one
// press through the harness driver, and the test then reads the game's own state to see what the
// press did.
class Keyboard : public TradingDay {
 protected:
  // Boots `level`, presses play and runs until the station `s` is up.
  void PlayTo(int32_t level, State s, int64_t cash = 1000) {
    Boot(level, cash);
    // PlayTo has to stay a void function, because the ASSERT macros leave it with a bare return.
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    ASSERT_TRUE(
        h.RunUntil([&] { return ui().menuSelect == UIManager::MenuSelect::gameplay && gm().GetGameState() == s; }, 10));
    h.Advance(1.5f);
  }
  void Key(KeyCode k) { h.driver().Key(k); }
};

TEST_F(Keyboard, SpaceBuysWhenNothingIsHeldAndSellsWhenSomethingIs) {
  PlayTo(2, State::Trade);
  // PlayTo waits only for the Trade state, so the chart itself is waited for here before the first
  // press.
  ASSERT_TRUE(h.RunUntil([&] { return ui().tradeScreenReady && gm().IsFlowing(); }, 5));
  // Read just before the press, so that a lower amount afterwards comes from the purchase.
  const int64_t purse = ui().bidMoney;
  Key(KeyCode::Space);
  EXPECT_TRUE(ui().isBought);
  EXPECT_LT(ui().bidMoney, purse);
  h.Advance(0.5f);
  // The same key again: with isBought now true, Space has to sell.
  Key(KeyCode::Space);
  EXPECT_FALSE(ui().isBought);
}

TEST_F(Keyboard, SpaceStopsTheTaxMarker) {
  PlayTo(3, State::Tax);
  auto* tax = engine::FindObjectOfType<TaxPayScript>();
  ASSERT_NE(tax, nullptr);
  // Without this check, a marker that had already stopped would let the test pass with no key at
  // all.
  ASSERT_FALSE(tax->stop);
  Key(KeyCode::Space);
  EXPECT_TRUE(tax->stop);
}

TEST_F(Keyboard, HeldSpacePushesTheCardThenSpacePressesTheExchangeButton) {
  PlayTo(5, State::Exchange);
  ExchangeScript* ex = gm().exchangeScript.Get();
  ASSERT_NE(ex, nullptr);
  ASSERT_EQ(ex->state, ExchangeScript::GameState::InsertCard);
  // Down and up are queued apart, so Space stays held through every frame RunUntil runs, until the
  // card is in and the state turns to Exchange.
  h.engine().input().QueueKeyDown(KeyCode::Space);
  ASSERT_TRUE(h.RunUntil([&] { return ex->state == ExchangeScript::GameState::Exchange; }, 5));
  // The release has to be processed before the next Key, which must count as a new press. The two
  // frames give it time.
  h.engine().input().QueueKeyUp(KeyCode::Space);
  h.Frames(2);
  // The long hold that pushed the card must not have used up the button as well.
  ASSERT_TRUE(ex->ButtonActive());
  Key(KeyCode::Space);
  EXPECT_FALSE(ex->ButtonActive());
}

// One key and the share of the available stake it should bid.
struct StakeCase {
  KeyCode key;
  float fraction;
};

// WithParamInterface adds only GetParam; the test base class already comes in through Keyboard.
class KeyboardStakes : public Keyboard, public testing::WithParamInterface<StakeCase> {};

TEST_P(KeyboardStakes, DigitsPickTheBidStakes) {
  PlayTo(4, State::Bid);
  // Taken before the key, since the expected stake is worked out from the cash held at that
  // moment.
  const int64_t cash = ui().longMoney;
  Key(GetParam().key);
  h.Advance(0.2f);
  // The share is of the smaller of cash and trade limit: with 1000 in cash and a limit of 600,
  // Num1 would take its quarter from 600. Going through BidScript::Stake keeps the expected value
  // in step with the game's own calculation.
  EXPECT_EQ(gm().biddingAmount, BidScript::Stake(GetParam().fraction, std::min<int64_t>(cash, gm().maxTradeAmount)));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardStakes,
                         testing::Values(StakeCase{KeyCode::Num1, 0.25f}, StakeCase{KeyCode::Num2, 0.5f},
                                         StakeCase{KeyCode::Num3, 1.0f}));

TEST_F(Keyboard, DigitsDoNothingAwayFromTheBidStation) {
  PlayTo(2, State::Trade);
  const int64_t purse = ui().bidMoney;
  // Num3 is the full-stake key at the bid station, so a digit acting here would show in the purse
  // or in isBought.
  Key(KeyCode::Num3);
  EXPECT_EQ(ui().bidMoney, purse);
  EXPECT_FALSE(ui().isBought);
}

TEST_F(Keyboard, EnterPlaysFromTheStartMenuAndContinuesFromTheResult) {
  Boot(2);
  Key(KeyCode::Return);
  ASSERT_EQ(ui().menuSelect, UIManager::MenuSelect::gameplay);
  // Left alone the chart runs out and the day is lost; the result waits for its button.
  ASSERT_TRUE(RunToResult(120));
  h.Advance(3.0f);
  ASSERT_EQ(ui().menuSelect, UIManager::MenuSelect::endLose);
  // The key that started the day now meets the endLose menu, where it has to continue instead.
  Key(KeyCode::Return);
  ASSERT_TRUE(h.RunUntil([&] { return ui().menuSelect == UIManager::MenuSelect::start; }, 10));
  EXPECT_EQ(ui().level, 2);  // the lost day is played again
  EXPECT_EQ(h.scene(), 1);
}

// The arrows browse a shop and nothing else: the mine's tutorial has a "next" button of its own,
// which only a press moves on.
TEST_F(Keyboard, ArrowsLeaveButtonsOutsideAShopAlone) {
  Boot(2, 1000);
  ASSERT_TRUE(h.Click(PersistentUiPaths::kMining));
  ASSERT_TRUE(h.RunUntil([&] { return h.scene() == static_cast<int>(UIManager::Scenes::BitcoinMining); }, 3));
  h.Advance(0.6f);
  BitcoinUpgradeManager* mine = BitcoinUpgradeManager::bitcoinUpgradeManager;
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(mine->tutorialText);
  // A copy of the words, so it keeps the old step when the label changes.
  const std::string step = mine->tutorialText->text;
  engine::GameObject* next = engine::GameObject::Find(MiningPaths::kTutorialNext);
  // The button has to be on screen, or arrows that leave the text alone would prove nothing.
  ASSERT_TRUE(next && next->activeInHierarchy());
  Key(KeyCode::Right);
  Key(KeyCode::Left);
  h.Advance(0.3f);
  EXPECT_EQ(mine->tutorialText->text.str(), step);
  // The counter-check: a click on this button does change the text, so the unchanged step above is
  // due to the arrows and not to a tutorial that cannot move.
  ASSERT_TRUE(h.Click(MiningPaths::kTutorialNext));
  EXPECT_NE(mine->tutorialText->text.str(), step) << "the tutorial's own button moves it on";
}

TEST_F(Keyboard, QuestionMarkOpensAndClosesTheHelpPanel) {
  Boot(2);
  Key(KeyCode::Question);
  ASSERT_NE(KeyboardControls::instance, nullptr);
  EXPECT_TRUE(KeyboardControls::instance->HelpShown());
  engine::GameObject* rows = engine::GameObject::Find(KeyHelpPaths::kPanel);
  ASSERT_NE(rows, nullptr);
  EXPECT_NE(engine::GameObject::Find(KeyHelpPaths::Row(7)), nullptr);
  // While it is up, keys go to it alone: Enter closes it and does not start the day.
  Key(KeyCode::Return);
  EXPECT_FALSE(KeyboardControls::instance->HelpShown());
  // With the panel closed, Return on this menu starts the day, so still being at start shows that
  // the panel kept the key.
  EXPECT_EQ(ui().menuSelect, UIManager::MenuSelect::start);
}

TEST_F(Keyboard, MTogglesTheMusicAsTheSettingsSwitchDoes) {
  Boot(2);
  ASSERT_NE(AudioSourceManager::Inst, nullptr);
  // Read rather than assumed, so the test holds whether the music starts on or off.
  const bool before = AudioSourceManager::Inst->MusicState;
  Key(KeyCode::M);
  EXPECT_NE(AudioSourceManager::Inst->MusicState, before);
  // A second press must bring back the first state, which a key that only switches one way would
  // fail.
  Key(KeyCode::M);
  EXPECT_EQ(AudioSourceManager::Inst->MusicState, before);
}

}  // namespace
