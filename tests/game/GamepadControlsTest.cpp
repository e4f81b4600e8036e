// Gamepad play: each pad button does what its key does, through the input layer as a pad's
// events arrive from the window, and the help panel names the pad's buttons while one is
// connected.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/PadButton.h"
#include "engine/ui/Text.h"
#include "game/core/KeyboardControls.h"
#include "game/possessions/ShopScript.h"
#include "game/services/QuitUI.h"
#include "game/trading/BidScript.h"
#include "game/trading/ExchangeScript.h"
#include "game/trading/TaxPayScript.h"
#include "game/ui/ExitPanelPaths.h"
#include "game/ui/KeyHelpPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/ShopPaths.h"
#include "tests/game/TradingFixture.h"

namespace {

using engine::PadButton;
using State = GameManager::GameState;

// Drives a trading day with gamepad events and checks the game state they lead to. Boot starts the
// day through the base fixture and then connects a pad, and PlayTo goes on from there to the
// wanted station. Press sends a whole button press through the driver, while a held button is
// queued down and up by hand. Connecting and disconnecting are queued too, so each runs a frame
// for the game to take notice. The last test uses a bare harness to see the help without a pad.
class Gamepad : public TradingDay {
 protected:
  void Boot(int32_t level, int64_t cash = 1000) {
    TradingDay::Boot(level, cash);
    Plug();
  }
  void Plug() {
    h.engine().input().QueuePadAdded();
    h.Frames(1);
  }
  void Unplug() {
    h.engine().input().QueuePadRemoved();
    h.Frames(1);
  }
  // Waits for both the menu and the trading state, as the station is reached only when the two
  // agree, then gives it 1.5 s to settle before the test presses anything.
  void PlayTo(int32_t level, State s, int64_t cash = 1000) {
    Boot(level, cash);
    ASSERT_TRUE(h.Click(PersistentUiPaths::kPlay));
    ASSERT_TRUE(
        h.RunUntil([&] { return ui().menuSelect == UIManager::MenuSelect::gameplay && gm().GetGameState() == s; }, 10));
    h.Advance(1.5f);
  }
  void Press(PadButton b) { h.driver().Pad(b); }
  // A missing object counts as not shown, the same as an inactive one.
  bool Shown(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
  // A missing object or text gives a marker holding the path, so a comparison fails with a
  // readable message instead of following a null pointer.
  std::string TextOf(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "(missing " + path + ")";
  }
};

TEST_F(Gamepad, ABuysWhenNothingIsHeldAndSellsWhenSomethingIs) {
  PlayTo(2, State::Trade);
  // Reaching the Trade state is not enough: the screen must be ready and the chart moving before
  // the purchase is tried.
  ASSERT_TRUE(h.RunUntil([&] { return ui().tradeScreenReady && gm().IsFlowing(); }, 5));
  const int64_t purse = ui().bidMoney;
  Press(PadButton::A);
  EXPECT_TRUE(ui().isBought);
  EXPECT_LT(ui().bidMoney, purse);
  h.Advance(0.5f);
  // The same button now sells, because isBought is set.
  Press(PadButton::A);
  EXPECT_FALSE(ui().isBought);
  EXPECT_EQ(ui().menuSelect, UIManager::MenuSelect::gameplay) << "A in play is Space, not Enter";
}

TEST_F(Gamepad, AStopsTheTaxMarker) {
  PlayTo(3, State::Tax);
  auto* tax = engine::FindObjectOfType<TaxPayScript>();
  ASSERT_NE(tax, nullptr);
  ASSERT_FALSE(tax->stop);
  Press(PadButton::A);
  EXPECT_TRUE(tax->stop);
}

TEST_F(Gamepad, HeldAPushesTheCardThenAPressesTheExchangeButton) {
  PlayTo(5, State::Exchange);
  ExchangeScript* ex = gm().exchangeScript.Get();
  ASSERT_NE(ex, nullptr);
  ASSERT_EQ(ex->state, ExchangeScript::GameState::InsertCard);
  // Queued without its release, since the card moves only while the button stays down; RunUntil
  // supplies the frames.
  h.engine().input().QueuePadDown(PadButton::A);
  ASSERT_TRUE(h.RunUntil([&] { return ex->state == ExchangeScript::GameState::Exchange; }, 5));
  // Let go, with two frames to take it in, so that the next A counts as a new press.
  h.engine().input().QueuePadUp(PadButton::A);
  h.Frames(2);
  ASSERT_TRUE(ex->ButtonActive());
  Press(PadButton::A);
  EXPECT_FALSE(ex->ButtonActive());
}

// A button with the share of the available cash it should stake.
struct StakeCase {
  PadButton button;
  float fraction;
};

// Found by GoogleTest through the argument's namespace, so a failing case is reported by its
// button number rather than as raw bytes.
void PrintTo(const StakeCase& c, std::ostream* os) { *os << "pad button " << static_cast<int>(c.button); }

class GamepadStakes : public Gamepad, public testing::WithParamInterface<StakeCase> {};

TEST_P(GamepadStakes, XYAndBackPickTheBidStakes) {
  PlayTo(4, State::Bid);
  // Read before the press, so the expected stake rests on the cash the player had when choosing.
  const int64_t cash = ui().longMoney;
  Press(GetParam().button);
  h.Advance(0.2f);
  // The share is taken of the cash or maxTradeAmount, whichever is less: with 1000 in cash and a
  // limit no lower, X must give Stake(0.25, 1000).
  EXPECT_EQ(gm().biddingAmount, BidScript::Stake(GetParam().fraction, std::min<int64_t>(cash, gm().maxTradeAmount)));
}

INSTANTIATE_TEST_SUITE_P(Buttons, GamepadStakes,
                         testing::Values(StakeCase{PadButton::X, 0.25f}, StakeCase{PadButton::Y, 0.5f},
                                         StakeCase{PadButton::Back, 1.0f}));

TEST_F(Gamepad, APlaysFromTheStartMenuAndContinuesFromTheResult) {
  Boot(2);
  Press(PadButton::A);
  ASSERT_EQ(ui().menuSelect, UIManager::MenuSelect::gameplay);
  // Nothing is bought, so the day runs out and ends in a loss.
  ASSERT_TRUE(RunToResult(120));
  h.Advance(3.0f);
  ASSERT_EQ(ui().menuSelect, UIManager::MenuSelect::endLose);
  Press(PadButton::A);
  ASSERT_TRUE(h.RunUntil([&] { return ui().menuSelect == UIManager::MenuSelect::start; }, 10));
  // A lost day does not move the player on: level 2 comes up again.
  EXPECT_EQ(ui().level, 2);
  EXPECT_EQ(h.scene(), 1);
}

TEST_F(Gamepad, BIsTheBackKey) {
  Boot(4);
  ASSERT_NE(QuitUI::Instance, nullptr);
  Press(PadButton::B);
  h.Advance(0.4f);
  EXPECT_TRUE(Shown(ExitPanelPaths::kQuit));
  EXPECT_TRUE(QuitUI::Instance->IsQuit);
}

TEST_F(Gamepad, TheShouldersBrowseAShop) {
  Boot(30, 100);
  ui().SelectScene(UIManager::Scenes::HouseShop);
  h.Advance(1.5f);
  engine::GameObject* go = engine::GameObject::Find(ShopPaths::kHouseShop);
  ASSERT_NE(go, nullptr);
  ShopScript* shop = go->GetComponent<ShopScript>();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->currentIndex, 0);
  Press(PadButton::RightShoulder);
  EXPECT_EQ(shop->currentIndex, 1);
  Press(PadButton::LeftShoulder);
  EXPECT_EQ(shop->currentIndex, 0);
  Press(PadButton::DPadLeft);
  // Browsing wraps round: left from item 0 lands on the last index, size - 1, and right from there
  // returns to 0.
  EXPECT_EQ(shop->currentIndex, static_cast<int32_t>(shop->items.size()) - 1);
  Press(PadButton::DPadRight);
  EXPECT_EQ(shop->currentIndex, 0);
}

TEST_F(Gamepad, StartOpensTheHelpAndAClosesItWithoutStartingTheDay) {
  Boot(2);
  Press(PadButton::Start);
  ASSERT_NE(KeyboardControls::instance, nullptr);
  ASSERT_TRUE(KeyboardControls::instance->HelpShown());
  // On the start menu A would begin the day, but an open help panel takes the press first, so the
  // menu state must not change.
  Press(PadButton::A);
  EXPECT_FALSE(KeyboardControls::instance->HelpShown());
  EXPECT_EQ(ui().menuSelect, UIManager::MenuSelect::start);
  // B closes it too, and only it: the exit panel stays shut.
  Press(PadButton::Start);
  ASSERT_TRUE(KeyboardControls::instance->HelpShown());
  Press(PadButton::B);
  // The same wait after which BIsTheBackKey finds the exit panel open, so a panel on its way would
  // be seen here.
  h.Advance(0.4f);
  EXPECT_FALSE(KeyboardControls::instance->HelpShown());
  EXPECT_FALSE(Shown(ExitPanelPaths::kQuit));
}

TEST_F(Gamepad, TheHelpNamesThePadsButtonsWhileOneIsConnected) {
  Boot(2);
  Press(PadButton::Start);
  ASSERT_TRUE(KeyboardControls::instance->HelpShown());
  EXPECT_EQ(TextOf(KeyHelpPaths::kTitle), "键盘与手柄操作");
  for (int i = 0; i < KeyboardControls::kHelpLineCount; ++i) {
    const std::string pad = KeyHelpPaths::Cell(i, KeyHelpPaths::kPad);
    // Checked both ways: a row with a pad button shows its cell, and a row whose entry is empty
    // hides it.
    EXPECT_EQ(Shown(pad), *KeyboardControls::kPadHelp[i] != '\0') << pad;
    EXPECT_EQ(TextOf(pad), KeyboardControls::kPadHelp[i]);
  }
  // Two names are written out here, because the loop above compares the panel only with the table
  // it is filled from.
  EXPECT_EQ(TextOf(KeyHelpPaths::Cell(0, KeyHelpPaths::kPad)), "A");
  EXPECT_EQ(TextOf(KeyHelpPaths::Cell(4, KeyHelpPaths::kPad)), "B");
  // Pulled out while the help is up, the pad's column goes at once; plugged in, it comes back.
  Unplug();
  EXPECT_EQ(TextOf(KeyHelpPaths::kTitle), "键盘操作");
  for (int i = 0; i < KeyboardControls::kHelpLineCount; ++i)
    EXPECT_FALSE(Shown(KeyHelpPaths::Cell(i, KeyHelpPaths::kPad)));
  Plug();
  EXPECT_TRUE(Shown(KeyHelpPaths::Cell(0, KeyHelpPaths::kPad)));
}

TEST_F(Gamepad, TheHelpDrawsThePadsColumnBesideTheKeys) {
  Boot(2);
  Press(PadButton::Start);
  ScreenProbe probe = h.Probe("key_help_gamepad");
  ASSERT_TRUE(probe.ok()) << probe.error();
  // Looks at the rendered frame rather than at the objects' active flags: the key and its meaning
  // must be drawn in each row, the pad's cell only where it has a name.
  for (int i = 0; i < KeyboardControls::kHelpLineCount; ++i) {
    EXPECT_TRUE(probe.ShowsText(KeyHelpPaths::Cell(i, KeyHelpPaths::kKey)));
    EXPECT_TRUE(probe.ShowsText(KeyHelpPaths::Cell(i, KeyHelpPaths::kDoes)));
    if (*KeyboardControls::kPadHelp[i]) {
      EXPECT_TRUE(probe.ShowsText(KeyHelpPaths::Cell(i, KeyHelpPaths::kPad)));
    }
  }
}

TEST(GamepadWithoutPad, TheHelpListsTheKeysAlone) {
  GameHarness h;
  h.prefs().SetInt("firstrun", 1);
  h.prefs().SetInt("level", 2);
  h.Boot();
  h.Advance(1.0f);
  h.driver().Key(engine::KeyCode::Question);
  ASSERT_NE(KeyboardControls::instance, nullptr);
  ASSERT_TRUE(KeyboardControls::instance->HelpShown());
  engine::GameObject* pad = engine::GameObject::Find(KeyHelpPaths::Cell(0, KeyHelpPaths::kPad));
  // The cell exists even without a pad; it is only inactive, so it can be switched on when one is
  // connected.
  ASSERT_NE(pad, nullptr);
  EXPECT_FALSE(pad->activeInHierarchy());
}

}  // namespace
