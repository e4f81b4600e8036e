// Each transaction of the game (a purchase, a mine collection, a sale, an upgrade) reaches the
// disk in one save, and a fault half way through it puts everything back: nothing is paid for
// what was not granted.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinManager.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/possessions/ShopScript.h"
#include "game/ui/ShopPaths.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogWatch.h"

namespace {

using Scenes = UIManager::Scenes;

// Parses the text the harness has stored, which keeps values in two maps, "strings" and "ints".
// The tests compare that stored state with the live game fields and count writes around a single
// action. Faults are planted through the publisher's or the haptics' hooks, which fire late in a
// transaction, when there is already something to undo. Mine tests arrange their prefs before
// booting, so the game starts with them.
nlohmann::json OnDisk(GameHarness& h) { return nlohmann::json::parse(h.StoredPrefs()); }

class TransactionTest : public ::testing::Test {
 protected:
  void Boot(const std::string& cash) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 30);
    h.prefs().SetString("longmoney", cash);
    h.Boot();
    h.Advance(0.6f);
  }
  // Opens the scene and gives it time to load before looking for the shop. It throws on failure
  // because a gtest ASSERT needs a void function and this one returns a reference; gtest reports
  // the exception as a failed test.
  ShopScript& OpenHouseShop() {
    h.ui().SelectScene(Scenes::HouseShop);
    h.Advance(1.5f);
    engine::GameObject* go = engine::GameObject::Find(ShopPaths::kHouseShop);
    if (!go || !go->GetComponent<ShopScript>()) throw std::runtime_error("no house shop");
    return *go->GetComponent<ShopScript>();
  }
  // The mine past its tutorial at `level` with `coins`, mining for `hours` before now.
  void ArrangeMine(int level, const std::string& coins, int hours) {
    h.prefs().SetInt("btctutorial", 1);
    h.prefs().SetInt("mining", level);
    // The rate is in coins per hour: two hours at 10 leave 20 coins to collect.
    h.prefs().SetString("btcRate", "10");
    h.prefs().SetString("btcAmount", coins);
    // With `hours` at 0 the start is the present moment, so nothing has been mined yet and only
    // the planted coins count.
    h.prefs().SetInt("btcStartTime", static_cast<int32_t>(h.clock().NowUtcSeconds() - hours * 3600));
  }
  BitcoinUpgradeManager& OpenMine() {
    h.ui().SelectScene(Scenes::BitcoinMining);
    h.Advance(1.5f);
    if (!BitcoinUpgradeManager::bitcoinUpgradeManager) throw std::runtime_error("no mine");
    return *BitcoinUpgradeManager::bitcoinUpgradeManager;
  }
  // Tests compare differences of this count, since booting and changing scenes may already have
  // written.
  int Writes() { return h.prefsBackend().WriteCount(); }
  GameHarness h;
};

TEST_F(TransactionTest, APurchaseIsOneSaveOfCashItemAndSelection) {
  Boot("9000000");
  ShopScript& shop = OpenHouseShop();
  shop.NextPlane(3);
  // Counted after the scene change and the browsing, so only the click's own write is measured.
  const int before = Writes();
  shop.buyButton->Click();
  EXPECT_EQ(Writes(), before + 1);
  const auto disk = OnDisk(h);
  // The house costs 8,000,000, which leaves 1,000,000 of the 9,000,000. Ownership is a string with
  // one character per house, so index 3 turns to '1'.
  EXPECT_EQ(disk["strings"]["longmoney"], "1000000");
  EXPECT_EQ(disk["strings"]["house"].get<std::string>()[3], '1');
  EXPECT_EQ(disk["ints"]["houseselected"], 3);
}

TEST_F(TransactionTest, AFaultBetweenPaymentAndGrantRollsThePurchaseBack) {
  fdtest::ExpectErrorLine("planted fault in universal_skin_click");
  Boot("9000000");
  ShopScript& shop = OpenHouseShop();
  shop.NextPlane(3);
  // Taken after browsing to house 3, just before the press, so the comparison below covers only
  // what the purchase changed.
  const std::string stored = h.StoredPrefs();
  const std::string owned = shop.boughtItems;
  h.publisher().throwOnEvent = "universal_skin_click";  // sent after the payment and the grant
  // The fault does not escape the click: it is caught and logged, and the test goes on. The mine
  // tests call their methods directly and see the exception themselves.
  shop.buyButton->Click();
  EXPECT_TRUE(h.log().Contains("Fault in")) << h.log().Text();
  EXPECT_EQ(h.ui().longMoney, 9000000);
  EXPECT_EQ(h.prefs().GetString("longmoney"), "9000000");
  EXPECT_EQ(shop.boughtItems, owned);
  EXPECT_EQ(h.StoredPrefs(), stored);
  // The frame's end marks nothing of it consistent: the fatal path writes the state before.
  h.prefs().MarkConsistent();
  ASSERT_TRUE(h.prefs().SaveConsistent());
  EXPECT_EQ(OnDisk(h)["strings"]["longmoney"], "9000000");
  // The shop still works: without the fault the same press buys the house.
  h.publisher().throwOnEvent.clear();
  // The failed purchase must also leave the button usable, or the player could not try again.
  EXPECT_TRUE(shop.buyButton->isActiveAndEnabled());
  shop.buyButton->Click();
  EXPECT_EQ(h.ui().longMoney, 1000000) << h.log().Text();
  EXPECT_EQ(OnDisk(h)["strings"]["house"].get<std::string>()[3], '1');
}

TEST_F(TransactionTest, TheMineCollectionIsOneSaveOfCoinsAndTheNewStart) {
  ArrangeMine(1, "0", 2);
  Boot("1000");
  BitcoinUpgradeManager& mine = OpenMine();
  ASSERT_TRUE(mine.welcomeObject->activeSelf());
  const int before = Writes();
  mine.CollectBitcoins();
  EXPECT_EQ(Writes(), before + 1);
  const auto disk = OnDisk(h);
  EXPECT_EQ(disk["strings"]["btcAmount"], "20");
  // No frame runs after the collection, so the harness clock still reads the moment that was
  // stored as the new start.
  EXPECT_EQ(disk["strings"]["btcStartTime"], std::to_string(h.clock().NowUtcSeconds()));
}

TEST_F(TransactionTest, AFaultInTheMineCollectionKeepsTheCoinsToCollect) {
  ArrangeMine(1, "0", 2);
  Boot("1000");
  BitcoinUpgradeManager& mine = OpenMine();
  ASSERT_TRUE(mine.welcomeObject->activeSelf());
  const std::string stored = h.StoredPrefs();
  h.publisher().throwOnCloseAd = "load_msg";  // closed after the coins and the new start are set
  // The exception reaches the caller, but only after the coins, the start time and the welcome
  // panel are back as they were.
  EXPECT_THROW(mine.CollectBitcoins(), std::runtime_error);
  EXPECT_EQ(h.StoredPrefs(), stored);
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 0);
  EXPECT_TRUE(mine.welcomeObject->activeSelf());
  h.publisher().throwOnCloseAd.clear();
  mine.CollectBitcoins();
  // The retry pays the full 20: the failed attempt neither used up the two hours nor left coins
  // behind that would make it 40.
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 20);
}

TEST_F(TransactionTest, ASaleIsOneSaveAndAFaultInItSellsNothing) {
  ArrangeMine(1, "3", 0);
  Boot("1000");
  BitcoinUpgradeManager& mine = OpenMine();
  const std::string stored = h.StoredPrefs();
  // By the time the hook throws, the sale has already changed coins and cash, so both have to be
  // restored.
  h.haptics().beforePlay = [] { throw std::runtime_error("planted"); };  // the coin effect, at the end
  EXPECT_THROW(mine.CashBitcoins(), std::runtime_error);
  EXPECT_EQ(h.StoredPrefs(), stored);
  EXPECT_EQ(h.ui().longMoney, 1000);
  EXPECT_DOUBLE_EQ(h.ui().myBTC, 3);
  h.haptics().beforePlay = nullptr;
  const int before = Writes();
  mine.CashBitcoins();
  EXPECT_EQ(Writes(), before + 1);
  // The proceeds are not pinned to a number; the stored cash only has to match the live amount,
  // with all 3 coins gone.
  EXPECT_GT(h.ui().longMoney, 1000);
  EXPECT_EQ(OnDisk(h)["strings"]["btcAmount"], "0");
  EXPECT_EQ(OnDisk(h)["strings"]["longmoney"], std::to_string(h.ui().longMoney));
}

TEST_F(TransactionTest, AnUpgradeIsOneSaveOfCoinsLevelAndRate) {
  ArrangeMine(1, "500", 0);
  Boot("1000");
  BitcoinUpgradeManager& mine = OpenMine();
  const int before = Writes();
  mine.UpgradeMachine();
  EXPECT_EQ(Writes(), before + 1);
  const auto disk = OnDisk(h);
  EXPECT_EQ(disk["ints"]["mining"], 2);
  // The upgrade's cost is left open, so any drop below 500 passes. Coins are stored as a string,
  // hence the conversion.
  EXPECT_LT(std::stod(disk["strings"]["btcAmount"].get<std::string>()), 500);
  // The upgrade replaces the rate rather than adding to it: the planted 10 becomes 4 at level 2.
  EXPECT_EQ(disk["strings"]["btcRate"], "4");
}

}  // namespace
