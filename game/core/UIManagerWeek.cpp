// Week cycle and rent collection: five played days and a weekend day that collects the week's
// rent and sends the player home. The return bonus: coming back to the trading day after more
// than five minutes away pays what the mine made meanwhile.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/Consts.h"
#include "game/core/ExactAmount.h"
#include "game/core/NumberFormat.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/Epoch.h"
#include "game/services/EventManager.h"
#include "game/services/OruADManager.h"

using namespace engine;
using Zed::Constants::Consts;

namespace {

int64_t WeeklyRent(const Ref<DashboardManager>& dashboard) {
  return dashboard ? dashboard->GetWeeklyProfitAmount() : 0;
}

}  // namespace

// The weekend's end: the day bar fills to the end of the week (after `delay`), then the shop
// image punches and the player goes home.
void UIManager::FinishWeekDayBar(float delay) {
  Image* fill = dayBarFill.Get();
  if (!fill) {
    if (delay > 0) {
      Invoke("AnimateShopImage", delay, [this] { AnimateShopImage(); });
    } else {
      AnimateShopImage();
    }
    return;
  }
  DOFillAmount(*fill, 1.0f, 0.5f)->SetDelay(delay)->OnComplete([this] { AnimateShopImage(); });
}

void UIManager::FillDayBar() {
  int32_t week = level % 5 == 0 ? level / 5 : level / 5 + 1;
  if (weekText) weekText->text = tr("第{} 周", week);
  Image* fill = dayBarFill.Get();
  if (fill) fill->fillAmount = std::clamp((static_cast<float>(weekDay) - 1.0f) / 6.0f, 0.0f, 1.0f);
  if (weekDay != 6) {
    if (fill) DOFillAmount(*fill, static_cast<float>(weekDay) / 6.0f, 1.0f);
    return;
  }
  if (WeeklyRent(dashboardManager) <= 0) {
    FinishWeekDayBar(0);
    return;
  }
  ShowRentCollectionWindow();
}

void UIManager::ShowRentCollectionWindow() {
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
  rentCollected = false;
  ExactAmount::ShowDollars(rentCollectAmount, WeeklyRent(dashboardManager));
  if (!rentWindow) return;
  rentWindow->SetActive(true);
  // The pop-up panel is the window's second child.
  if (rentWindow->transform()->childCount() > 1) {
    Transform* panel = rentWindow->transform()->GetChild(1);
    panel->SetLocalScale({0, 0, 0});
    DOScale(*panel, 1.0f, 0.5f)->SetEase(Ease::InOutCubic);
  }
}

void UIManager::CollectWeeklyIncome() {
  if (rentCollected) return;
  rentCollected = true;
  AddMyMoney(WeeklyRent(dashboardManager));
  CollectMoneyEffect();
  Invoke("CloseRentWindowDelayed", 1.5f, [this] { CloseRentWindowDelayed(); });
  FinishWeekDayBar(1.5f);
  Oru::ADManager::Instance().CloseAd("load_msg");
}

void UIManager::CollectIncreasedWeeklyIncome() {
  if (rentCollected) return;
  rentCollected = true;
  int64_t rent = WeeklyRent(dashboardManager);
  increasedRentMoney = rent;
  auto target = static_cast<int64_t>(static_cast<float>(rent) * 1.3f);
  Tweens::To([this] { return increasedRentMoney; },
             [this](int64_t v) {
               increasedRentMoney = v;
               CountRentMoneyUp();
             },
             target, 1.0f)
      ->OnComplete([this] { FinishIncreasedRentCollection(); });
}

void UIManager::CountRentMoneyUp() { ExactAmount::ShowDollars(rentCollectAmount, increasedRentMoney); }

void UIManager::FinishIncreasedRentCollection() {
  AddMyMoney(increasedRentMoney);
  CollectMoneyEffect();
  Invoke("CloseRentWindowDelayed", 1.5f, [this] { CloseRentWindowDelayed(); });
  FinishWeekDayBar(0);
}

void UIManager::CloseRentWindowDelayed() {
  if (rentWindow) rentWindow->SetActive(false);
}

void UIManager::AnimateShopImage() {
  if (!shopImage) {
    OpenShop();
    return;
  }
  DOPunchScale(*shopImage->transform(), {0.5f, 0.5f, 0.5f}, 1.0f, 10, 1.0f)->OnComplete([this] { OpenShop(); });
}

void UIManager::OpenShop() {
  weekDay = weekDay % 6 + 1;
  SaveGameInfo();
  isWeekend = true;
  GoHome();
}

void UIManager::UpdateWeeklyEarnings() {
  if (dashboardManager) dashboardManager->UpdateValues();
}

void UIManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    returnedToGame = false;
    Epoch::Store(Consts::_SAVEDTIME, Epoch::Current());
    PlayerPrefs::Save();
    return;
  }
  if (!returnedToGame) ReturnToGame();
}

void UIManager::OnApplicationFocus(bool hasFocus) { OnApplicationPause(!hasFocus); }

void UIManager::OnApplicationQuit() {
  Epoch::Store(Consts::_SAVEDTIME, Epoch::Current());
  PlayerPrefs::Save();
}

void UIManager::ReturnToGame() {
  // Elsewhere the check waits for the next Gameplay load, as returnedToGame stays false.
  if (currentScene != static_cast<int32_t>(Scenes::Gameplay)) return;
  returnedToGame = true;
  const int64_t now = Epoch::Current();
  const int64_t saved = Epoch::Load(Consts::_SAVEDTIME).value_or(now);
  if (Epoch::SecondsElapsed(saved) <= kWelcomeBackSeconds) return;

  SetPopupOn();
  TurnUIOff();
  SetActive(myMoneyBar, true);
  SetActive(myBtcBar, true);
  SetActive(welcomeBackScreen, true);
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
  btcEarnedWhileAway = BitcoinManager::instance ? BitcoinManager::instance->GetBitcoinEarned() : 0;
  if (welcomBitcoinAmount) welcomBitcoinAmount->text = "+" + NumberFormat::Fixed2(btcEarnedWhileAway) + " Btc";
  Epoch::Store(Consts::_SAVEDTIME, now);
  PlayerPrefs::Save();
}

namespace {

// Both collect buttons: the mine restarts now and the coins (once or twice) reach the balance.
void CloseWelcome(UIManager& ui, double factor) {
  // The screen is modal, but a second press in the same frame must not pay twice.
  if (!ui.welcomeBackScreen || !ui.welcomeBackScreen->activeSelf()) return;
  // The mine's new start and the coins it paid are one save.
  PrefsTransaction tx;
  ui.KeepForRollback(tx);
  if (BitcoinManager* mine = BitcoinManager::instance)
    tx.OnRollback([mine, started = mine->startTime] { mine->startTime = started; });
  ui.TurnUIOn();
  ui.SetPopupOff();
  Oru::ADManager::Instance().CloseAd("load_msg");
  ui.welcomeBackScreen->SetActive(false);
  if (BitcoinManager::instance) BitcoinManager::instance->SetTimeToNow();
  ui.myBTC += ui.btcEarnedWhileAway * factor;
  ui.SaveGameInfo();
  ui.SetMoneyText();
  ui.CollectMoneyEffectBitcoin();
}

}  // namespace

void UIManager::CloseWelcomeScreen() { CloseWelcome(*this, 1); }

void UIManager::CloseWelcomeScreenWithDouble() { CloseWelcome(*this, 2); }
