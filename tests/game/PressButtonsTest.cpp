// The desk's pressable 3D buy and sell buttons: each kind moves only when the trade happened,
// with its own press and return motion; the plain one ignores presses while time stands still.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/possessions/Click3DButton.h"
#include "game/possessions/ClickScript.h"
#include "game/possessions/ClickScriptTM2.h"
#include "game/possessions/ClickScriptTM2a.h"
#include "game/possessions/ClickScriptTM3.h"
#include "game/trading/ExchangeScript.h"
#include "tests/game/TradingFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

enum class Kind { Plain, Raised, AlongUp, Pushed };

struct PressCase {
  const char* name;
  Kind kind;
  int32_t index;     // 0 buy, 1 sell
  bool timeStopped;  // a rewarded ad is being granted
  bool trades;
  Vector3 rest;     // where the button stands before the press (local = world: no parent)
  Vector3 pressed;  // where the press motion ends
  friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class PressButton : public TradingDay, public ::testing::WithParamInterface<PressCase> {
 protected:
  // The button's press handler, after it has started.
  std::function<void()> Make(GameObject* go, const PressCase& c) {
    go->transform()->SetLocalPosition(c.rest);
    switch (c.kind) {
      case Kind::Plain: {
        auto* b = go->AddComponent<ClickScript>();
        b->index = c.index;
        return [b] { b->OnPointerDown(); };
      }
      case Kind::Raised: {
        auto* b = go->AddComponent<ClickScriptTM2>();
        b->index = c.index;
        return [b] { b->OnPointerDown(); };
      }
      case Kind::AlongUp: {
        auto* b = go->AddComponent<ClickScriptTM2a>();
        b->index = c.index;
        return [b] { b->OnPointerDown(); };
      }
      case Kind::Pushed: {
        auto* b = go->AddComponent<ClickScriptTM3>();
        b->index = c.index;
        return [b] { b->OnPointerDown(); };
      }
    }
    return {};
  }
};

TEST_P(PressButton, MovesOnlyWhenTheTradeHappened) {
  const PressCase& c = GetParam();
  Boot(2, 100);
  ui().PlayGame();
  ASSERT_TRUE(h.RunUntil([&] { return ui().tradeScreenReady && chart().FlowRunning(); }, 3));
  chart().StopFlow();
  ui().SetBuyPrice(20);
  GameObject* go = GameObject::Create("PressButton");
  auto press = Make(go, c);
  h.Frames(1);  // the button starts (the one moving along its up axis notes its rest there)

  if (c.timeStopped) engine::Time::SetTimeScale(0);
  press();
  if (c.timeStopped) engine::Time::SetTimeScale(1);
  EXPECT_EQ(ui().IsBought(), c.trades && c.index == 0);

  h.Advance(0.15f);
  const Vector3 at = go->transform()->localPosition();
  const Vector3 expected = c.trades ? c.pressed : c.rest;
  EXPECT_NEAR(Vector3::Distance(at, expected), 0, 0.004f) << at.x << " " << at.y << " " << at.z;
  h.Advance(0.3f);
  EXPECT_NEAR(Vector3::Distance(go->transform()->localPosition(), c.rest), 0, 1e-5f);
}

constexpr Vector3 kRaisedRest{0, 0.5f, 0};
INSTANTIATE_TEST_SUITE_P(
    Desk, PressButton,
    ::testing::Values(
        PressCase{"PlainSinks", Kind::Plain, 0, false, true, {0, 0, 0}, {0, -0.044f, 0}},
        PressCase{"PlainIgnoresPressesWhileTimeStands", Kind::Plain, 0, true, false, {0, 0, 0}, {}},
        PressCase{"PlainStaysWhenNothingIsSold", Kind::Plain, 1, false, false, {0, 0, 0}, {}},
        PressCase{"RaisedRises", Kind::Raised, 0, false, true, {0, 0, 0}, {0, 0.044f, 0}},
        PressCase{"RaisedStaysWhenNothingIsSold", Kind::Raised, 1, false, false, {0, 0, 0}, {}},
        PressCase{"AlongUpSinksAndComesBackToItsStart", Kind::AlongUp, 0, false, true, kRaisedRest, {0, 0.467f, 0}},
        PressCase{"PushedGoesInAndBackOut", Kind::Pushed, 0, false, true, {0, 0, 0.022f}, {0, 0, 0}},
        PressCase{"PushedStaysWhenNothingIsSold", Kind::Pushed, 1, false, false, {0, 0, 0.022f}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The exchange machine's button takes a press only once the card is in: it runs its event (the
// exchange) and dips by 0.044 from where it stands, then comes back up.
class ExchangePress : public TradingDay {};

TEST_F(ExchangePress, TheButtonWorksOnlyWhileTheMachineTakesTheExchange) {
  Boot(5, 3000);
  ui().PlayGame();
  h.Advance(1.0f);
  ExchangeScript& atm = *gm().exchangeScript;
  ASSERT_EQ(atm.state, ExchangeScript::GameState::InsertCard);
  Click3DButton* button = nullptr;
  for (GameObject* go : h.engine().world().AllObjects())
    if (auto* b = go->GetComponent<Click3DButton>()) button = b;
  ASSERT_NE(button, nullptr);
  int events = 0;
  button->myClickEvent.AddListener([&events] { ++events; });
  const float rest = button->transform()->localPosition().y;

  button->OnPointerDown();  // no card yet
  h.Advance(0.15f);
  EXPECT_EQ(events, 0);
  EXPECT_FLOAT_EQ(button->transform()->localPosition().y, rest);

  h.Hold({540, 900}, 1.7f);
  ASSERT_EQ(atm.state, ExchangeScript::GameState::Exchange);
  button->OnPointerDown();
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(atm.buttonClicked) << "the scene's own listener ran the exchange";
  h.Advance(0.15f);
  EXPECT_NEAR(button->transform()->localPosition().y, rest - 0.044f, 0.004f);
  h.Advance(0.3f);
  EXPECT_NEAR(button->transform()->localPosition().y, rest, 1e-5f);
  // The exchange is taken: a second press neither runs the event nor moves.
  button->OnPointerDown();
  h.Advance(0.15f);
  EXPECT_EQ(events, 1);
  EXPECT_NEAR(button->transform()->localPosition().y, rest, 1e-5f);
}

}  // namespace
