/*
 * Runs the mining screen, where coins are collected, sold for cash or spent on a higher mine
 * level. Start loads the level and price uplift, then shows the tutorial or, if enough has
 * accrued, the welcome panel. The balance itself lives in UIManager and the accrual clock in
 * BitcoinManager; this class changes both and then redraws through UpdateButtons. Collecting,
 * selling and upgrading each open a preference transaction and register a rollback before changing
 * anything, so that memory can follow the store back if the save is undone.
 */
#include "game/possessions/BitcoinUpgradeManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/Consts.h"
#include "game/core/NumberFormat.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinManager.h"
#include "game/services/EventManager.h"
#include "game/services/HapticsManager.h"
#include "game/services/OruADManager.h"
#include "game/services/TjManager.h"
#include "game/services/VekADManager.h"

using namespace engine;
using Zed::Constants::Consts;

BitcoinUpgradeManager* BitcoinUpgradeManager::bitcoinUpgradeManager = nullptr;

BitcoinUpgradeManager::~BitcoinUpgradeManager() {
  if (bitcoinUpgradeManager == this) bitcoinUpgradeManager = nullptr;
}

void BitcoinUpgradeManager::Awake() { bitcoinUpgradeManager = this; }

void BitcoinUpgradeManager::OnDestroy() {
  if (bitcoinUpgradeManager == this) bitcoinUpgradeManager = nullptr;
}

double BitcoinUpgradeManager::Balance() const { return UIManager::instance ? UIManager::instance->myBTC : 0; }

void BitcoinUpgradeManager::Start() {
  UIManager* ui = UIManager::instance;
  if (ui) {
    ui->ToggleBtcBar(true);
    ui->ShowFreeMoneyRewardButton(false);
  }
  // May be null, so each later use checks it; without a mine there is nothing to welcome or
  // collect.
  btcManager = BitcoinManager::instance;
  upgradeLevel = PlayerPrefs::GetInt(Consts::MININGLEVEL, 0);
  btcPriceUplift = PlayerPrefs::GetInt(Consts::BTCPRICEUPLIFT, 0);
  // Needs the level and uplift loaded just above, as the prices, the speed and the button states
  // are derived from them.
  UpdateButtons();
  if (ui) ui->ShowMoneyBar();

  if (PlayerPrefs::GetInt(Consts::BTCTUTORIAL, 0) != 0) {
    SetActive(tutorialObject, false);
    // This call also refreshes btcEarned and timeElapsed, the two values Welcome prints, so it has
    // to come first.
    if (btcManager && btcManager->GetBitcoinEarned() > kMinSale) {
      SetActive(welcomeObject, true);
      Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
      Welcome();
    } else {
      SetActive(welcomeObject, false);
    }
  } else {
    SetActive(tutorialObject, true);
    SetActive(welcomeObject, false);
  }
  ShowMachines();
}

void BitcoinUpgradeManager::ShowMachines() {
  // Machine i appears from level i + 1: at level 3, machines 0 to 2 are switched on. A level
  // beyond the list switches on all of them.
  for (size_t i = 0; i < machines.size(); ++i)
    if (static_cast<int32_t>(i) < upgradeLevel) SetActive(machines[i], true);
}

void BitcoinUpgradeManager::Welcome() {
  if (!btcManager) return;
  if (timeElapsedText) timeElapsedText->text = btcManager->GetTimeElapsedText();
  if (earningsText) earningsText->text = tr("{} 货币!", NumberFormat::Fixed2(btcManager->btcEarned));
}

// Also rewrites the price label, so the label and the sale use the same truncated number. With an
// uplift of 25 the factor is 1.25, and a base price of 30001 would give 37501.25, cut to 37501.
int64_t BitcoinUpgradeManager::CalculatePrice() {
  // Single precision on purpose: the sale price of the game is this product, truncated.
  const float factor = static_cast<float>(btcPriceUplift) / 100.0f + 1.0f;
  const float product = factor * static_cast<float>(Consts::bitcoinPrice);
  const auto price = static_cast<int64_t>(product);
  if (btcPriceText) btcPriceText->text = "1 BTC = $" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(price));
  Log::Debug("CalculateCashPrice: price " + std::to_string(price) + ", uplift " + std::to_string(btcPriceUplift));
  return price;
}

// Values the entire balance and drops the fraction of a dollar: 0.5 coins at a price of 37501 are
// 18750.5, which pays 18750.
int64_t BitcoinUpgradeManager::CalculateCashPrice() {
  const int64_t price = CalculatePrice();
  // Saturated: a huge balance or uplift from a damaged save must not overflow the cast.
  const double value = std::trunc(Balance() * static_cast<double>(price));
  // Only NaN differs from itself, so the first test turns it into 0. The limits of 9.2e18 lie just
  // inside the 64-bit range, which leaves the final cast only values that fit.
  const int64_t cash = !(value == value)  ? 0
                       : value >= 9.2e18  ? INT64_MAX
                       : value <= -9.2e18 ? INT64_MIN
                                          : static_cast<int64_t>(value);
  Log::Debug("CalculateCashPrice: cash " + std::to_string(cash));
  return cash;
}

int32_t BitcoinUpgradeManager::CalculateUpgradePrice() const {
  // The current level is the index of the next upgrade's price. Past the end of the list there is
  // nothing left to buy, and callers read the negative result as the maximum level.
  if (upgradeLevel >= 0 && upgradeLevel < static_cast<int32_t>(upgradePrices.size()))
    return upgradePrices[static_cast<size_t>(upgradeLevel)];
  return -1;
}

// Redraws every label and button state from the current fields and balance, so it must run after
// each change to the level, uplift or coins.
void BitcoinUpgradeManager::UpdateButtons() {
  const int64_t cash = CalculateCashPrice();
  Log::Debug("cashPrice:" + std::to_string(cash));
  if (cashPrice) cashPrice->text = AbbrevationUtility::AbbreviateNumber(static_cast<double>(cash));
  const double balance = Balance();
  if (btcToCash) btcToCash->text = NumberFormat::Fixed2(balance) + "Btc";
  const int32_t price = CalculateUpgradePrice();
  if (upgradePrice) upgradePrice->text = price < 0 ? "最大限额" : std::to_string(price) + "Btc";
  if (miningSpeed)
    miningSpeed->text = tr("{}Btc/小时", NumberFormat::General(BitcoinManager::RateOfLevel(upgradeLevel)));
  // The sign test is needed because a price of -1 at the maximum level would otherwise count as
  // affordable with an empty balance.
  if (upgradeButton) upgradeButton->SetInteractable(price >= 0 && balance >= price);
  // Same limit as the check in CashBitcoins: a balance of exactly kMinSale can be sold.
  if (cashButton) cashButton->SetInteractable(balance >= kMinSale);
}

void BitcoinUpgradeManager::CollectBitcoins() {
  if (!welcomeObject || !welcomeObject->activeSelf()) return;  // one collection per panel
  // The new start of the accrual and the coins it paid are one save.
  PrefsTransaction tx;
  // Must precede the changes, because it captures the start time, the balance and the open panel
  // as they are now.
  KeepForRollback(tx);
  if (btcManager) {
    // Restarting first does not lose the payout: CollectBtc uses btcEarned, which still holds the
    // amount the welcome panel showed.
    btcManager->SetTimeToNow();
    btcManager->CollectBtc();
  }
  SetActive(welcomeObject, false);
  UpdateButtons();
  Oru::ADManager::Instance().CloseAd("load_msg");
}

void BitcoinUpgradeManager::CashBitcoins() {
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  // The button is disabled below the minimum; a stray call sells nothing either.
  if (ui->myBTC < kMinSale) return;
  Oru::TjManager::Instance().TJCustomEvent("self_BTC", "BTC_cash");
  Log::Debug("货币兑换");
  // The cash and the coins sold for it are one save.
  PrefsTransaction tx;
  KeepForRollback(tx);
  // The cash is worked out from the current balance, so it must be added before the coins are
  // spent; the other way round, the sale would be priced on what is left.
  ui->AddMyMoney(CalculateCashPrice());
  ui->SpendBitcoin(ui->myBTC);
  UpdateButtons();
  ui->CollectMoneyEffect();
}

void BitcoinUpgradeManager::UpgradeMachine() {
  Log::Debug("升级设备");
  Oru::TjManager::Instance().TJCustomEvent("self_BTC", "BTC_upgrade");
  UIManager* ui = UIManager::instance;
  // Read before the level goes up, since afterwards the same call would return the price of the
  // following upgrade.
  const int32_t price = CalculateUpgradePrice();
  if (!ui || price < 0 || ui->myBTC < price) return;
  // The coins paid and the level they bought are one save.
  PrefsTransaction tx;
  KeepForRollback(tx);
  // The visible finger marks the tutorial's last step, which this purchase completes. That step
  // restarts the mine's clock, so it has to come after the rollback has captured the old start.
  if (finger && finger->activeSelf()) NextTutorial();
  ui->SpendBitcoin(price);
  upgradeLevel += 1;
  PlayerPrefs::SetInt(Consts::MININGLEVEL, upgradeLevel);
  // The mine reads its rate from this text at its next computation, so the new level takes effect
  // through the store. The level stored above is also its fallback when the text is unusable.
  PlayerPrefs::SetString(Consts::BTCRATE, NumberFormat::General(BitcoinManager::RateOfLevel(upgradeLevel)));
  PlayerPrefs::Save();
  ShowMachines();
  UpdateButtons();
  if (ps) ps->Play();
}

// Captures plain copies of the present values, so call it inside the transaction but before the
// first change. The panel is only ever reopened, and only if it was open at that moment.
void BitcoinUpgradeManager::KeepForRollback(PrefsTransaction& tx) {
  // Undone last first: the balance is back before the buttons are drawn from it.
  tx.OnRollback([this, level = upgradeLevel, started = btcManager ? btcManager->startTime : 0,
                 open = welcomeObject && welcomeObject->activeSelf()] {
    upgradeLevel = level;
    if (btcManager) {
      btcManager->startTime = started;
      // Brings the elapsed time back in line with the restored start.
      btcManager->CalculateTime();
    }
    if (open) SetActive(welcomeObject, true);
    UpdateButtons();
  });
  if (UIManager::instance) UIManager::instance->KeepForRollback(tx);
}

// Each call advances one step: the first changes the text, the second replaces the panel with the
// finger, and the third ends the tutorial.
void BitcoinUpgradeManager::NextTutorial() {
  tutNo += 1;
  if (tutNo == 1 && tutorialText) tutorialText->text = "升级你的设备。等一段时间就能来领取你的收入了。";
  if (tutNo == 2) {
    SetActive(tutorialObject, false);
    SetActive(finger, true);
  } else if (tutNo == 3) {
    SetActive(finger, false);
    PlayerPrefs::SetInt(Consts::BTCTUTORIAL, 1);
    if (btcManager) {
      // The mine reads the stored flag only in Awake, so the running object has to be told as
      // well, or its marker would stay on.
      btcManager->SetTutorialPassed();
      // Accrual counts from the end of the tutorial, not from the first launch.
      btcManager->SetTimeToNow();
    }
    PlayerPrefs::Save();
  }
}

void BitcoinUpgradeManager::IncreaseBtcPrice() {
  // Only requests the offer; the uplift itself changes in RewardedSuccess.
  if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::BtcPriceIncrease);
}

void BitcoinUpgradeManager::RewardedSuccess() {
  // Each reward adds one percentage point, so an uplift of 3 sells at 1.03 times the base price.
  // The bound prevents signed overflow.
  if (btcPriceUplift < INT32_MAX) btcPriceUplift += 1;
  PlayerPrefs::SetInt(Consts::BTCPRICEUPLIFT, btcPriceUplift);
  PlayerPrefs::Save();
  UpdateButtons();
}

void BitcoinUpgradeManager::GoBack() {
  Vek::ADManager::Instance().OpenAd("game_out");
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->SelectScene(UIManager::Scenes::Gameplay);
}
