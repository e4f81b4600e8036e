// The tax station: the rate under the stopped marker, the tax and balance, and the figures
// counting up.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/trading/TaxPayScript.h"

namespace {

using namespace engine;

// Builds the tax screen from bare UI objects, without booting the game, then stops the marker and
// checks the amounts and the texts that count up to them. Stop fixes the figures at once; the
// result panel replaces the bar half a second later. The rate tests write the money and marker
// position directly before Stop, with no frame between, so the marker cannot move off the chosen
// spot. Tax is held as a negative number, so the balance is the amount plus the tax.
class TaxStation : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* screen = GameObject::CreateUI("TaxScreen");
    tax = screen->AddComponent<TaxPayScript>();
    bar = GameObject::CreateUI("Bar", screen->transform());
    result = GameObject::CreateUI("Result", screen->transform());
    // The order matters: index 0 is the bar, index 1 the result panel.
    tax->menus = {bar, result};
    tax->arrow = GameObject::CreateUI("Arrow", bar->transform())->transform()->AsRect();
    tax->buttonText = MakeText("Rate");
    tax->beforeTaxText = MakeText("Before");
    tax->taxAmountText = MakeText("Tax");
    tax->balanceText = MakeText("Balance");
    // The component was added before its fields were wired, so the screen is switched off and on
    // to show it again with them in place.
    screen->SetActive(false);
    screen->SetActive(true);  // shown: the bar is up and the marker starts at the left
  }
  Text* MakeText(const char* name) { return GameObject::CreateUI(name, result->transform())->AddComponent<Text>(); }

  Engine engine;
  // Takes the engine by reference and must stay declared after it, since members are constructed
  // in declaration order.
  HeadlessDriver driver{engine};
  TaxPayScript* tax = nullptr;
  GameObject* bar = nullptr;
  GameObject* result = nullptr;
};

struct TaxCase {
  int64_t amount;
  // Marker position from 0 to 1, mapped to 0 to 50 percent: 0.37 gives 18.5, shown as 18. The tax
  // uses the shown 18, so 1000 pays 180, not 185.
  float time;
  const char* rate;
  // Rounded to a whole dollar: 999 at 18 percent is 179.82, stored as -180 and leaving 819. At 50
  // percent 499.5 becomes -500 and leaves 499.
  int64_t tax;
  int64_t balance;
  const char* taxText;
  const char* balanceText;
};

class TaxRates : public TaxStation, public testing::WithParamInterface<TaxCase> {};

TEST_P(TaxRates, StopFixesTheRateTaxAndBalance) {
  const TaxCase& c = GetParam();
  ASSERT_TRUE(bar->activeSelf());
  ASSERT_FALSE(result->activeSelf());
  tax->moneyAmount = c.amount;
  tax->time = c.time;
  tax->Stop();
  EXPECT_EQ(tax->buttonText->text, c.rate);
  EXPECT_EQ(tax->taxAmount, c.tax);
  EXPECT_EQ(tax->balanceAmount, c.balance);
  driver.Advance(0.45f);
  EXPECT_TRUE(bar->activeSelf()) << "the results wait 0.5 s";
  driver.Advance(0.1f);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_TRUE(result->activeSelf());
  driver.Advance(2.0f);
  EXPECT_EQ(tax->taxAmountText->text, c.taxText);
  // Knows only the amounts 1000 and 999; a case with another amount needs its text added here.
  EXPECT_EQ(tax->beforeTaxText->text, "$" + std::string(c.amount == 1000 ? "1K" : "999"));
  EXPECT_EQ(tax->balanceText->text, c.balanceText);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaxRates,
                         testing::Values(TaxCase{1000, 0, "%0", 0, 1000, "$0", "$1K"},
                                         TaxCase{1000, 0.37f, "%18", -180, 820, "-$180", "$820"},
                                         TaxCase{1000, 1, "%50", -500, 500, "-$500", "$500"},
                                         TaxCase{999, 0, "%0", 0, 999, "$0", "$999"},
                                         TaxCase{999, 0.37f, "%18", -180, 819, "-$180", "$819"},
                                         TaxCase{999, 0.66f, "%33", -330, 669, "-$330", "$669"},
                                         TaxCase{999, 1, "%50", -500, 499, "-$500", "$499"}));

TEST_F(TaxStation, NegativeFigureCountsUpWithItsSign) {
  tax->moneyAmount = 1000;
  tax->time = 1;
  tax->Stop();
  driver.Advance(0.45f);
  // Starting below zero lets a first shown 0 count as a change.
  int last = -1;
  int changes = 0;
  for (int i = 0; i < 150; ++i) {
    driver.Frame();
    const std::string& t = tax->taxAmountText->text;
    if (t.empty()) continue;
    // Searching backwards from position 0 is a prefix test; the two characters "-$" are then
    // skipped to read the number.
    ASSERT_EQ(t.rfind("-$", 0), 0u) << t;
    int shown = std::stoi(t.substr(2));
    EXPECT_GE(shown, last) << "the figure only counts up";
    if (shown != last) ++changes;
    last = shown;
  }
  EXPECT_GT(changes, 50) << "about one step per frame";
  EXPECT_EQ(tax->taxAmountText->text, "-$500");
}

TEST_F(TaxStation, MarkerSweepsBackAndForth) {
  // One sweep takes 2/3 s at the plain speed: after 20 frames it is at the right end.
  driver.Frames(20);
  // 20 frames of 1/60 s are 1/3 s, half of a 2/3 s sweep.
  EXPECT_NEAR(tax->time, 0.5f, 0.02f);
  driver.Frames(21);
  // 41 frames in all, one more than the sweep needs, so the position must be held at exactly 1
  // rather than run past it.
  EXPECT_EQ(tax->time, 1.0f);
  EXPECT_EQ(tax->buttonText->text, "%50");
  driver.Frames(19);
  // 19 of 40 frames back from the end leaves about 0.525.
  EXPECT_LT(tax->time, 0.55f) << "the marker turns at the right end";
  EXPECT_NEAR(tax->arrow->anchoredPosition.x, TaxPayScript::kArrowStartX + tax->time * TaxPayScript::kArrowTravel,
              0.01f);
}

TEST_F(TaxStation, SecondStopChangesNothing) {
  tax->moneyAmount = 1000;
  tax->time = 0.37f;
  tax->Stop();
  tax->time = 1;
  // Stopping again at the right end would make the tax -500 if it were recomputed.
  tax->Stop();
  EXPECT_EQ(tax->taxAmount, -180);
}

}  // namespace
