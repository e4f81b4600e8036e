// Creation, scene flow with fades, the day's menus, the result window, level progression and
// navigation.
#include "game/core/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/Consts.h"
#include "game/core/ExactAmount.h"
#include "game/core/Tr.h"
#include "game/core/TutorialScript.h"
#include "game/possessions/DashboardManager.h"
#include "game/services/AdManager.h"
#include "game/services/EventManager.h"
#include "game/services/HapticsManager.h"
#include "game/services/OruADManager.h"
#include "game/services/PushItem.h"
#include "game/services/SaveNotice.h"
#include "game/services/TjManager.h"
#include "game/services/VekADManager.h"
#include "game/trading/GameManager.h"

using namespace engine;
using Zed::Constants::Consts;

// The manager that survives scene loads. Awake sets it, and both the destructor and OnDestroy
// clear it only when it points to the object going away, so the end of a duplicate leaves it
// intact.
UIManager* UIManager::instance = nullptr;
Signal<int64_t> UIManager::OnRewardComplete;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kLoadMsg = "load_msg";
constexpr const char* kCharChosen = "charChosen";

// The level's name in progress reports, such as "day7". It stays the same in every language,
// unlike DayText, which goes through the catalogue.
std::string DayName(int32_t level) { return "day" + std::to_string(level); }

engine::ComposedText DayText(int32_t level) { return tr("第{}天", level); }

}  // namespace

UIManager::~UIManager() {
  if (instance == this) instance = nullptr;
}

// ---- creation and scene flow ----

void UIManager::Awake() {
  Oru::TjManager::Instance().TJCustomEvent("app_loading_show");
  Oru::TjManager::Instance().TJCustomEvent("app_home_show");
  Time::SetTargetFrameRate(60);
  DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
  // A second copy removes itself here. Returning before the lines below keeps it from replacing
  // the instance or adding another sceneLoaded listener, which would run the whole scene set-up
  // twice.
  if (instance && instance != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  dashboardManager = gameObject()->GetComponent<DashboardManager>();
  canvas = gameObject()->GetComponent<Canvas>();
  haptics = HapticsManager::instance;
  cam = Camera::main();
  // The listener captures this, so the connection is kept for OnDestroy to disconnect.
  sceneLoadedConnection_ = SceneManager::sceneLoaded().AddListener(this, [this](int index) { OnSceneLoaded(index); });
  // The order matters: PlayGame picks the bonus scene by its position in this list.
  bonusScenes = {Scenes::UploadVirus, Scenes::InfoTheft,   Scenes::UntangleGraph, Scenes::SortMoney,
                 Scenes::GraphRace,   Scenes::RotateGraph, Scenes::SafeCrack,     Scenes::FakeMoney};
  Oru::ADManager::Instance().CloseAd(kLoadMsg);
  SetActive(welcomeBackScreen, false);
}

// Overlay canvases draw over the world without a camera of their own.
void UIManager::OnEnable() {}

void UIManager::OnDestroy() {
  if (instance == this) instance = nullptr;
  sceneLoadedConnection_.Disconnect();
}

// Stores the target and starts the fade; the scene itself changes in LoadScene when the screen is
// dark. A call made during a running fade replaces the target, so the latest choice is the one
// loaded.
void UIManager::SelectScene(int32_t newScene) {
  if (newScene != static_cast<int32_t>(Scenes::Gameplay)) DropTradeMachineOffer();
  SetXpromoState(false);
  sceneToLoad = newScene;
  FadeOut();
  if (haptics) haptics->HapticButtonClick();
}

// Darkens from the colour the fader has now, so a fade-in that is cut short turns round without a
// jump. Without a fader image the scene loads at once.
void UIManager::FadeOut() {
  if (faderTween_) faderTween_->Kill();
  if (!fader) {
    LoadScene();
    return;
  }
  Image* f = fader.Get();
  f->raycastTarget = true;  // no presses while the screen goes dark
  faderTween_ = Tweens::To([f] { return f->color; }, [f](Color c) { f->color = c; }, Color(0, 0, 0, 1), kFadeSeconds)
                    ->SetTarget(static_cast<const Object*>(f))
                    ->OnComplete([this] { LoadScene(); });
}

void UIManager::LoadScene() {
  // Scenes 0 and 1 leave the money bar as it is. For higher indexes it is hidden only now, so a
  // bar shown by a navigation method stays visible during the fade.
  if (sceneToLoad > 1) SetActive(myMoneyBar, false);
  SceneManager::LoadScene(sceneToLoad);
}

// Starts from full black whatever the fader's colour was, because a scene can also be loaded
// without FadeOut. Presses stay blocked until the picture is clear.
void UIManager::FadeIn() {
  if (faderTween_) faderTween_->Kill();
  if (!fader) return;
  Image* f = fader.Get();
  f->color = Color(0, 0, 0, 1);
  f->raycastTarget = true;
  faderTween_ = Tweens::To([f] { return f->color; }, [f](Color c) { f->color = c; }, Color(0, 0, 0, 0), kFadeSeconds)
                    ->SetTarget(static_cast<const Object*>(f))
                    ->OnComplete([f] { f->raycastTarget = false; });
}

// Runs after each scene load, as this object outlives the scenes. It resets the trade flags and
// reloads the saved values for any scene; the Gameplay branch then rebuilds the state of a new
// day.
void UIManager::OnSceneLoaded(int32_t buildIndex) {
  PushItem::Instance().SetVisible(false);
  tradeStarted = false;
  tradeScreenReady = false;
  currentScene = buildIndex;
  // Loaded before the money text is set, so that the text shows the stored amount.
  LoadGameInfo();
  SetMoneyText();
  // The day's title belongs to the trading day's menus, not to the scenes they lead to.
  if (buildIndex != static_cast<int32_t>(Scenes::Gameplay) && levelText) levelText->gameObject()->SetActive(false);

  if (buildIndex == static_cast<int32_t>(Scenes::Gameplay)) {
    // An amount already worked out is kept, so coming back from a shop does not change the offer;
    // only 0 leads to a new calculation.
    if (freeMoneyRewardAmount == 0) freeMoneyRewardAmount = CalculateFreeMoney();
    ToggleRepeatBonusLevelButton(false);
    SetActive(rentWindow, false);
    SetActive(myBtcBar, true);

    // These two guards allow one press of the continue button and one payout per day. If they
    // stayed set, NextLevel would ignore the next result window and the payout would be skipped.
    clickedNextLevel = false;
    moneyCollected = false;
    cam = Camera::main();
    totalProfit = 0;
    profit = 0;
    if (fillImage) fillImage->fillAmount = 0;
    fillStepsLeft_ = 0;
    SetActive(FillBar, false);
    isBought = false;

    FillDayBar();
    SetXpromoState(true);
    TurnUIOn();
    // Must follow TurnUIOn, which has just switched all of otherButtons on; on day 1 they go off
    // again while the tutorial runs.
    if (level == 1) {
      if (tutorialScript) tutorialScript->gameObject()->SetActive(true);
      for (auto& b : otherButtons) SetActive(b, false);
    }
    SetTargetProfit();
    CheckTradeMachineUpgrade();
    if (dashboardManager) dashboardManager->CheckAvailableUpgrades();
    ShowFreeMoneyRewardButton(true);
    if (!returnedToGame) ReturnToGame();
    // Offered on days 7 to 9 while the stored REVIEW value is 0. The popUpOn test comes after the
    // steps that may open a popup, so two are not stacked.
    if (!popUpOn && level >= 7 && level <= 9 && PlayerPrefs::GetInt(Consts::REVIEW, 0) == 0) ShowReviewPopup();
  }
  FadeIn();
  // The first scene of a start that found its save unreadable says so, once.
  SaveNotice::ShowIfUnreadable();
}

void UIManager::SetXpromoState(bool state) {
  // The publisher's icon belongs to the start menu too; it goes as soon as the menu does.
  if (!state) PushItem::Instance().SetVisible(false);
  // Day 1 starts no routine in either direction.
  if (level == 1) return;
  // The newest request decides; an older one still waiting would only undo it.
  if (xpromoRoutine_) StopRoutine(xpromoRoutine_);
  xpromoRoutine_ = StartRoutine(XpromoRoutine(state));
}

// Applies the request after at least a quarter of a second, and then polls until a GameManager
// exists, since the request can come while a scene is still being set up.
Routine UIManager::XpromoRoutine(bool state) {
  co_await WaitSeconds{0.25f};
  while (!GameManager::instance) co_await WaitSeconds{0.25f};
  // tradeStarted is read now, not when the request was made: if the day began during the wait, a
  // request to show ends up as a request to hide.
  GameManager::instance->ChangeXpromoState(state && !tradeStarted);
  // Zero means that nothing is waiting, so the next SetXpromoState does not try to stop a finished
  // routine.
  xpromoRoutine_ = 0;
}

// ---- menus ----

void UIManager::ToggleMenu(MenuSelect m) {
  // The menu's enum value is its index in menus, so both orders must match. A value past the end
  // of the list shows no panel, but UpdateMenu still runs.
  menuSelect = m;
  for (auto& panel : menus) SetActive(panel, false);
  const auto i = static_cast<size_t>(m);
  if (i < menus.size()) SetActive(menus[i], true);
  UpdateMenu(m);
}

// Applies what goes with a menu. For endWin this is more than display: each entry moves the game
// on by a day and saves, so it must be entered once per won day.
void UIManager::UpdateMenu(MenuSelect m) {
  auto showLevel = [this] {
    if (!levelText) return;
    levelText->gameObject()->SetActive(true);
    levelText->text = DayText(level);
  };
  switch (m) {
    case MenuSelect::start:
      showLevel();
      if (currentScene == static_cast<int32_t>(Scenes::Gameplay) && GameManager::instance)
        GameManager::instance->ToggleConfetti(false);
      break;
    case MenuSelect::gameplay:
      if (levelText) levelText->gameObject()->SetActive(false);
      break;
    case MenuSelect::endWin:
      // Has to come before the level goes up: the window and its report use the day just played,
      // and teProfit, stored below as the purse, is worked out here. After winning day 7 the title
      // still says 7 while level becomes 8.
      ResultWindow(true);
      showLevel();
      LogAchieveLevelEvent(level);
      AFLevelAchieved(level);
      level += 1;
      // One save holds the next day and the purse still to pay.
      PlayerPrefs::SetString(kWonPurseKey, std::to_string(teProfit));
      SaveGameInfo();
      // Reaches the store with the save that precedes the next day's load.
      weekDay = weekDay % 6 + 1;
      break;
    case MenuSelect::endLose:
      ResultWindow(false);
      showLevel();
      break;
  }
}

void UIManager::TurnUIOn() {
  ToggleMenu(MenuSelect::start);
  for (auto& b : otherButtons) SetActive(b, true);
  SetActive(myMoneyBar, true);
}

// Hides the menu panels and both bars, but not the stats panel, which some callers hide
// themselves.
void UIManager::TurnUIOff() {
  for (auto& panel : menus) SetActive(panel, false);
  SetActive(myMoneyBar, false);
  SetActive(myBtcBar, false);
}

// While popUpOn is set, PlayGame refuses to start the day, so each popup opened this way needs its
// SetPopupOff.
void UIManager::SetPopupOn() {
  popUpOn = true;
  SetXpromoState(false);
}

void UIManager::SetPopupOff() {
  Oru::ADManager::Instance().CloseAd(kLoadMsg);
  Vek::EventManager::eventManager.DispatchEvent("PUSHITEM", true);
  if (GameManager::instance) GameManager::instance->RemoveEnent();
  popUpOn = false;
  SetXpromoState(true);
}

void UIManager::ShowMoneyBar() { SetActive(myMoneyBar, true); }

void UIManager::ToggleBtcBar(bool state) { SetActive(myBtcBar, state); }

void UIManager::ToggleRepeatBonusLevelButton(bool state) { SetActive(repeatBonusLevel, state); }

void UIManager::HideTargetTextBar() { SetActive(targetTextBar, false); }

void UIManager::ShowTargetTextBar() {
  SetActive(targetTextBar, true);
  Invoke("HideTargetTextBar", 4.0f, [this] { HideTargetTextBar(); });
}

// ---- day flow ----

void UIManager::PlayGame() {
  // Sent even when the day then refuses to start.
  Oru::TjManager::Instance().StartLevel(DayName(level));
  // Day 6 of the week has no trading, and an open popup blocks the start as well. Nothing has been
  // changed at this point, so a refused press leaves the menu as it was.
  if (weekDay == 6 || popUpOn) return;

  tradeStarted = true;
  SetXpromoState(false);
  if (haptics) haptics->HapticButtonClick();
  ToggleMenu(MenuSelect::gameplay);
  ShowFreeMoneyRewardButton(false);
  SetActive(myBtcBar, false);
  moneyAtStart = longMoney;

  // Bonus days are 10, 15, 20 and so on. Day 5 is a multiple of 5 but below 10, so it is an
  // ordinary trading day.
  if (level < 10 || level % 5 != 0) {
    bonusScenePlaying = false;
    if (GameManager::instance) GameManager::instance->StartGame();
    return;
  }
  SetActive(myMoneyBar, false);
  ShowFreeMoneyRewardButton(false);
  bonusScenePlaying = true;
  // With eight scenes in the list, day 10 gives index 2, day 35 gives 7 and day 40 wraps round to
  // 0.
  const size_t index = static_cast<size_t>(level / 5) % bonusScenes.size();
  SelectScene(bonusScenes[index]);
  HideTargetTextBar();
}

void UIManager::EndGame(bool success) {
  if (success)
    Invoke("FinishWithSuccess", 1.0f, [this] { FinishWithSuccess(); });
  else
    Invoke("FinishWithFail", 1.0f, [this] { FinishWithFail(); });
}

void UIManager::FinishWithSuccess() {
  // The result window reads the GameManager's state and amounts, so it is filled before FinishGame
  // is called.
  ToggleMenu(MenuSelect::endWin);
  if (GameManager::instance) GameManager::instance->FinishGame(true);
}

void UIManager::FinishWithFail() { ToggleMenu(MenuSelect::endLose); }

// Fills the result window and sets teProfit, the amount a won day pays. Callers must run it before
// teProfit is saved or paid.
void UIManager::ResultWindow(bool success) {
  GameManager* gm = GameManager::instance;
  SetActive(rewardButtonWin, success);
  SetActive(rewardButtonLose, !success);
  SetActive(continueButtonObject, false);
  // The reward button is alone on screen for one second before the continue button joins it.
  Invoke("ShowContinueButtonDelayed", 1.0f, [this] { ShowContinueButtonDelayed(); });
  levelPassed = success;

  if (tradeProfitText) {
    ChangeTextColor(tradeProfitText.Get(), totalProfit);
    ExactAmount::ShowDollars(tradeProfitText, totalProfit);
  }
  ExactAmount::ShowDollars(biddingAmountText, gm ? gm->biddingAmount : 0);

  // Without a GameManager the day counts as a Trade day, so the Tax and Exchange branches, which
  // read through gm, run only when it exists.
  const GameManager::GameState state = gm ? gm->gameState : GameManager::GameState::Trade;
  if (state == GameManager::GameState::Tax) {
    ExactAmount::ShowDollars(biddingAmountText, targetProfit);
    if (taxAmount) {
      taxAmount->color = Color::red();
      ExactAmount::ShowDollars(taxAmount, gm->taxPayedAmount);
    }
    if (taxExchangeHeaderText) taxExchangeHeaderText->text = "缴纳税费";
    // The tax amount is added, not subtracted: a target of 500 with a taxPayedAmount of -120 gives
    // a purse of 380.
    teProfit = targetProfit + gm->taxPayedAmount;
  } else if (state == GameManager::GameState::Exchange) {
    ExactAmount::ShowDollars(biddingAmountText, targetProfit);
    if (taxAmount) {
      ChangeTextColor(taxAmount.Get(), gm->exchangeBalance);
      ExactAmount::ShowDollars(taxAmount, gm->exchangeBalance);
    }
    if (taxExchangeHeaderText) taxExchangeHeaderText->text = "兑换收益";
    // The balance carries its own sign: a target of 300 pays 250 with a balance of -50 and 350
    // with one of 50.
    teProfit = targetProfit + gm->exchangeBalance;
  } else {
    if (taxAmount) {
      ChangeTextColor(taxAmount.Get(), totalProfit);
      ExactAmount::ShowDollars(taxAmount, totalProfit);
    }
    if (taxExchangeHeaderText) taxExchangeHeaderText->text = "收益";
    // An ordinary day pays bidMoney, while the profit line above shows totalProfit.
    teProfit = bidMoney;
  }

  if (dayText) dayText->text = DayText(level).str() + " ";
  if (!success) {
    ExactAmount::ShowDollars(totalProfitText, bidMoney);
    ExactAmount::ShowDollarsIn(rewardButtonLoseText, " 获得 +{}", bidMoney);
    failRewardMoney = bidMoney;
  }
  if (totalProfitText) {
    ChangeTextColor(totalProfitText.Get(), teProfit);
    ExactAmount::ShowDollars(totalProfitText, teProfit);
  }
  if (continueButtonText) continueButtonText->text = success ? "下一天" : "再次尝试";

  // bandColors holds the winning colour first and the losing one second; if an entry is missing,
  // the band keeps its present colour.
  const size_t band = success ? 0 : 1;
  if (bandImage && band < bandColors.size()) bandImage->color = bandColors[band];
  if (success) {
    if (completedFailed) completedFailed->text = "成功!";
    Oru::TjManager::Instance().FinishLevel(DayName(level), "");
  } else {
    if (completedFailed) completedFailed->text = "达成目标失败！";
    Oru::TjManager::Instance().FailLevel(DayName(level), "");
  }
}

void UIManager::ShowContinueButtonDelayed() { SetActive(continueButtonObject, true); }

void UIManager::NextLevel() {
  // A second press is ignored until the Gameplay scene loads again and clears the flag, so quick
  // double presses cannot start the payout twice.
  if (clickedNextLevel) return;
  clickedNextLevel = true;
  try {
    // The transaction lives inside the try block, so it has ended before the catch body runs and
    // LeaveResultPlainly works after it, not within it.
    PrefsTransaction tx;
    KeepForRollback(tx);
    // The value from before the press is copied into the handler. Putting it back on rollback lets
    // LeaveResultPlainly see that the money is still owed.
    tx.OnRollback([this, collected = moneyCollected] { moneyCollected = collected; });
    ContinueFromResult();
  } catch (...) {
    // The result window's way on is never a dead end: the day's money is paid plainly and
    // the next day loads. The fault itself goes on to be reported.
    LeaveResultPlainly();
    throw;
  }
}

void UIManager::LeaveResultPlainly() {
  // ContinueFromResult may have scheduled these before it failed. Left pending, they could open
  // the gift window over the fade or add the earnings a second time.
  CancelInvoke("ShowGiftWindow");
  CancelInvoke("AddEarnings");
  if (!moneyCollected) {
    // A won day pays the purse from the result window, a lost one the bid money.
    const int64_t pay = levelPassed ? teProfit : bidMoney;
    // Stops at the largest value: with 10 left below INT64_MAX, a pay of 25 gives INT64_MAX. The
    // room is tested by subtraction because the sum itself would overflow, and pay > 0 comes first
    // because subtracting a negative pay would overflow too.
    longMoney = pay > 0 && longMoney > INT64_MAX - pay ? INT64_MAX : longMoney + pay;
    // Removed before SaveGameInfo, so the money and the end of the debt are saved together and the
    // purse is not paid again later.
    PlayerPrefs::DeleteKey(kWonPurseKey);
    moneyCollected = true;
    SaveGameInfo();
  }
  SelectScene(Scenes::Gameplay);
}

// A won day goes on in steps: money effect, gift window after 1.5 seconds, then ClosedGiftWindow
// and DelayedNextLevel load the scene. A lost day pays and restarts at once, with the level
// unchanged.
void UIManager::ContinueFromResult() {
  if (levelPassed) {
    Invoke("ShowGiftWindow", 1.5f, [this] { ShowGiftWindow(); });
    CollectMoneyEffectWithMoney();
    return;
  }
  if (!moneyCollected) {
    // Paid before Restart, because Restart saves the game and starts the scene change.
    AddEarnings();
    Restart();
    moneyCollected = true;
  }
  Vek::ADManager::Instance().OpenAd("level_fail");
}

void UIManager::PassToNextLevel() {
  Invoke("DelayedNextLevel", 0.5f, [this] { DelayedNextLevel(); });
}

void UIManager::DelayedNextLevel() {
  if (haptics) haptics->HapticButtonClick();
  SaveGameInfo();
  SelectScene(Scenes::Gameplay);
}

// Moves on by a day without the result window, doing the same level and weekday steps as the
// endWin menu but storing no purse.
void UIManager::IncreaseLevel() {
  LogAchieveLevelEvent(level);
  AFLevelAchieved(level);
  level += 1;
  if (AdManager::instance) AdManager::instance->ShowInterstitial();
  // Runs through 1 to 6: 5 becomes 6, and 6 becomes 1.
  weekDay = weekDay % 6 + 1;
  SaveGameInfo();
}

void UIManager::Restart() {
  if (haptics) haptics->HapticButtonClick();
  SaveGameInfo();
  SelectScene(Scenes::Gameplay);
  // SelectScene only begins the fade, so the start menu replaces the result window now instead of
  // when the scene has loaded.
  ToggleMenu(MenuSelect::start);
}

// Clears popUpOn first, since a flag left set would block PlayGame on the next day.
void UIManager::ClosedGiftWindow() {
  popUpOn = false;
  if (AdManager::instance) AdManager::instance->ShowInterstitial();
  PassToNextLevel();
}

void UIManager::FinishedShowingGift() { ClosedGiftWindow(); }

// ---- navigation ----

void UIManager::GoHome() {
  // On day 6 of the week home, the upgrade shop and the bitcoin scene are closed, while the
  // character, city, boat and plane scenes stay open.
  if (weekDay == 6) return;
  if (haptics) haptics->HapticButtonClick();
  TurnUIOff();
  SelectScene(Scenes::Home);
}

void UIManager::OpenUpgradeShop() {
  if (weekDay == 6) return;
  if (haptics) haptics->HapticButtonClick();
  TurnUIOff();
  SelectScene(Scenes::PcShop);
}

void UIManager::OpenCharShop() {
  if (haptics) haptics->HapticButtonClick();
  TurnUIOff();
  SelectScene(Scenes::CharShop);
}

void UIManager::OpenBitcoinShop() {
  if (weekDay == 6) return;
  if (haptics) haptics->HapticButtonClick();
  TurnUIOff();
  SetActive(stats, false);
  // TurnUIOff has just hidden the money bar, so it has to be shown again after that call.
  ShowMoneyBar();
  SelectScene(Scenes::BitcoinMining);
  // The scene may be opened from a popup that never reaches SetPopupOff; with the flag still set,
  // PlayGame would refuse to start after the return.
  popUpOn = false;
}

void UIManager::OpenCityView() {
  if (haptics) haptics->HapticButtonClick();
  TurnUIOff();
  SetActive(stats, false);
  SelectScene(Scenes::CityView);
  popUpOn = false;
}

void UIManager::OpenBoatShop() {
  if (haptics) haptics->HapticButtonClick();
  TurnUIOff();
  SetActive(stats, false);
  SelectScene(Scenes::BoatShop);
  popUpOn = false;
}

void UIManager::OpenPlaneShop() {
  if (haptics) haptics->HapticButtonClick();
  TurnUIOff();
  SetActive(stats, false);
  SelectScene(Scenes::PlaneShop);
  popUpOn = false;
}

void UIManager::ChooseCharacter() {
  // Once a choice has been stored this does nothing. Until SetChoosingCharacterOff stores it, each
  // call opens the character shop again, also after a restart of the game.
  if (PlayerPrefs::GetInt(kCharChosen, 0) != 0) return;
  TurnUIOff();
  isChoosingChar = true;
  SelectScene(Scenes::CharShop);
}

void UIManager::SetChoosingCharacterOff() {
  PlayerPrefs::SetInt(kCharChosen, 1);
  // Written out at once, so that quitting straight after the choice does not bring the question
  // back.
  PlayerPrefs::Save();
  isChoosingChar = false;
}

// ---- level hooks: extension points that report nothing ----

void UIManager::SendProgressionEvent(bool success) { (void)success; }

void UIManager::LogAchieveLevelEvent(int32_t levelNumber) { (void)levelNumber; }

void UIManager::AFLevelAchieved(int32_t levelNumber) { (void)levelNumber; }
