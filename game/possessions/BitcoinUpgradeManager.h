#pragma once
// The mining scene's controller: the machines of each level, buying the next level with coins,
// selling all coins for cash at the uplifted price, the first-visit tutorial, the panel that
// collects what was mined while away, and the rewarded price increase.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Button;
class Text;
class ParticleSystem;
class PrefsTransaction;
}  // namespace engine

class BitcoinManager;

class BitcoinUpgradeManager : public engine::Behaviour {
 public:
  static constexpr int32_t kLevels = 21;
  static constexpr double kMinSale = 0.1;  // coins below this are not worth selling

  static BitcoinUpgradeManager* bitcoinUpgradeManager;

  std::vector<engine::Ref<engine::GameObject>> machines;  // one per level, in order
  engine::Ref<engine::Button> cashButton;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::GameObject> tutorialObject;
  engine::Ref<engine::GameObject> welcomeObject;
  engine::Ref<engine::Text> tutorialText;
  engine::Ref<engine::Text> timeElapsedText;
  engine::Ref<engine::Text> earningsText;
  engine::Ref<engine::Text> cashPrice;
  engine::Ref<engine::Text> btcToCash;
  engine::Ref<engine::Text> upgradePrice;
  engine::Ref<engine::Text> miningSpeed;
  engine::Ref<engine::Text> btcPriceText;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<BitcoinManager> btcManager;
  int32_t btcPriceUplift = 0;
  // Coins to go from level L to L + 1; there is no price at the last level.
  std::array<int32_t, kLevels> upgradePrices{0,   2,   4,   6,   8,   20,  24,   28,   32,   72,  80,
                                             220, 240, 260, 420, 550, 750, 1400, 1800, 2200, 3200};
  int32_t upgradeLevel = 0;
  int32_t tutNo = 0;

  ~BitcoinUpgradeManager() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Buttons.
  void CashBitcoins();
  void UpgradeMachine();
  void NextTutorial();
  // Joins `tx`: a rollback puts back the level, the mine's start and the collection panel too.
  void KeepForRollback(engine::PrefsTransaction& tx);
  void CollectBitcoins();
  void IncreaseBtcPrice();
  void GoBack();
  // The "btc_price_increase" ad was watched.
  void RewardedSuccess();

  // Dollars for one coin: the base price raised by 1 % per uplift, in single precision.
  int64_t CalculatePrice();
  // Dollars for the whole coin balance.
  int64_t CalculateCashPrice();
  // Coins for the next level, -1 at the last level.
  int32_t CalculateUpgradePrice() const;
  void UpdateButtons();
  void Welcome();

 private:
  void ShowMachines();
  double Balance() const;
};
