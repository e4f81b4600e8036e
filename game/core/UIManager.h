#pragma once
// The game controller: one instance for the whole run, created in the start-up scene and kept
// across every scene load. It owns the progress in memory (day, cash, coins, weekday), performs
// every scene change with a fade, prepares the trading day each time Gameplay loads, drives the
// day's menus and result window, and holds the money, week, reward and settings operations.
//
// The implementation is split by concern:
//   UIManagerProgress.cpp  saved progress (load, save, old character strings)
//   UIManager.cpp          creation, scene flow, menus, day flow, navigation
//   UIManagerMoney.cpp     trade money, targets and earnings
//   UIManagerWeek.cpp      week cycle, rent collection and return bonus
//   UIManagerRewards.cpp   rewarded offers
//   UIManagerSettings.cpp  settings, review prompt, tutorial and notices
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Transform;
class Canvas;
class Camera;
class Image;
class Text;
class Button;
class PrefsTransaction;
}  // namespace engine

class DashboardManager;
class SpinTheWheel;
class MoneyCollectScript;
class TradeResultText;
class TutorialScript;
class HapticsManager;

class UIManager : public engine::Behaviour {
 public:
  // Build indexes of the game's scenes; a scene change loads the scene with this index.
  enum class Scenes : int32_t {
    None = 0,
    Gameplay = 1,
    Home = 2,
    HouseShop = 3,
    CarShop = 4,
    PlaneShop = 5,
    InfoTheft = 6,
    UploadVirus = 7,
    CharShop = 8,
    BlingShop = 9,
    BoatShop = 10,
    PcShop = 11,
    BitcoinMining = 12,
    SortMoney = 13,
    CityView = 14,
    UntangleGraph = 15,
    RotateGraph = 16,
    GraphRace = 17,
    ChooseCharacter = 18,
    SafeCrack = 19,
    FakeMoney = 20,
  };
  static constexpr int kSceneCount = 21;

  // The day's menus; the value is also the index into `menus`.
  enum class MenuSelect : int32_t { start = 0, gameplay = 1, endWin = 2, endLose = 3 };

  // Reasons of a rewarded offer.
  enum class RewardedAds : int32_t {
    LevelComplete = 0,
    Booster = 1,
    UnlockGift = 2,
    LevelFail = 3,
    RepeatMini = 4,
    WelcomeBack = 5,
    StoreCoins = 6,
    AllIn = 7,
    BtcPriceIncrease = 8,
    RentIncrease = 9,
    SkipBonusLevel = 10,
    BonusTriple = 11,
    NO = 99,
  };

  // Raised with the final amount when the triple-bonus count-up ends.
  using BonusRewarded = std::function<void(int64_t)>;
  static engine::Signal<int64_t> OnRewardComplete;

  // A template object (a possession shown in a gift showcase): builds a copy under a parent.
  using Template = engine::Prefab;  // built with Instantiate semantics: Awake after the builder

  static UIManager* instance;

  // ---- scene-set references (filled by the start-up scene's builder) ----
  engine::Ref<DashboardManager> dashboardManager;  // same object, fetched at creation
  engine::Ref<engine::Canvas> canvas;              // same object, fetched at creation
  engine::Ref<SpinTheWheel> giftScript;
  engine::Ref<engine::Image> fader;
  std::vector<engine::Ref<engine::GameObject>> menus;  // indexed by MenuSelect
  engine::Ref<MoneyCollectScript> moneyCollectScript;
  engine::Ref<TutorialScript> tutorialScript;
  engine::Ref<engine::Text> levelText;
  std::vector<engine::Ref<engine::GameObject>> otherButtons;
  engine::Ref<engine::GameObject> myMoneyBar;
  engine::Ref<engine::GameObject> myBtcBar;
  engine::Ref<engine::GameObject> repeatBonusLevel;
  engine::Ref<engine::GameObject> stats;
  engine::Ref<engine::GameObject> rentWindow;
  engine::Ref<engine::GameObject> welcomeBackScreen;
  engine::Ref<engine::GameObject> targetTextBar;
  // Result window.
  engine::Ref<engine::Text> tradeProfitText;
  engine::Ref<engine::Text> biddingAmountText;
  engine::Ref<engine::Text> taxAmount;
  engine::Ref<engine::Text> taxExchangeHeaderText;
  engine::Ref<engine::Text> totalProfitText;
  engine::Ref<engine::Text> dayText;
  engine::Ref<engine::Text> completedFailed;
  engine::Ref<engine::Text> continueButtonText;
  engine::Ref<engine::Text> rewardButtonLoseText;
  engine::Ref<engine::GameObject> rewardButtonWin;
  engine::Ref<engine::GameObject> rewardButtonLose;
  engine::Ref<engine::GameObject> continueButtonObject;
  engine::Ref<engine::Image> bandImage;
  std::vector<engine::Color> bandColors;  // [0] won day, [1] lost day
  // Money texts and bars.
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::Text> bidText;
  engine::Ref<engine::Text> btcAmount;
  engine::Ref<engine::Text> targetText;
  engine::Ref<engine::Text> profitText;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::GameObject> FillBar;
  engine::Ref<engine::GameObject> bidBar;
  engine::Ref<engine::GameObject> TaxStopText;
  engine::Ref<engine::GameObject> tradeUpgradePopup;
  engine::Ref<engine::Text> tradeUpgradeText;
  engine::Ref<engine::GameObject> getFreeMoney;
  engine::Ref<engine::Text> freeMoneyText;
  engine::Ref<TradeResultText> tradeResult;
  // Week cycle.
  engine::Ref<engine::Text> weekText;
  engine::Ref<engine::Image> dayBarFill;
  engine::Ref<engine::GameObject> shopImage;
  engine::Ref<engine::Text> rentCollectAmount;
  engine::Ref<engine::Text> welcomBitcoinAmount;
  // Rewarded offers.
  engine::Ref<engine::Text> bonusRewardText;  // set by the bonus level
  // Settings, review prompt, notices.
  engine::Ref<engine::GameObject> settingObject;
  engine::Ref<engine::Text> hapticSettingText;
  engine::Ref<engine::GameObject> reviewMenuObject;
  std::vector<engine::Ref<engine::GameObject>> starsLit;  // five star images
  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::GameObject> investObject;
  std::vector<engine::Ref<engine::GameObject>> rentExclamations;  // three marks

  // ---- state ----
  engine::Ref<HapticsManager> haptics;
  engine::Ref<engine::Camera> cam;
  std::vector<Scenes> bonusScenes;
  std::vector<bool> newPurchasesList;
  MenuSelect menuSelect = MenuSelect::start;
  int32_t currentScene = 0;
  int32_t sceneToLoad = 0;
  bool popUpOn = false;
  bool tradeStarted = false;
  bool tradeScreenReady = false;
  bool clickedNextLevel = false;
  bool moneyCollected = false;
  bool bonusScenePlaying = false;
  bool levelPassed = false;
  // Set when the last gift showcase found a car or boat to give (all owned: false).
  bool giftGiven = false;
  bool isChoosingChar = false;
  int32_t aspectIndex = 1;

  // Core progress (reloaded from the store on every scene load).
  int32_t level = 1;
  int64_t longMoney = 0;
  double myBTC = 0;
  int32_t weekDay = 1;

  // Trade money.
  int64_t bidMoney = 0;
  int64_t currentPrice = 0;
  bool isBought = false;
  int64_t moneyAtStart = 0;
  int64_t profit = 0;
  int64_t totalProfit = 0;
  int64_t lastProfit = 0;
  int64_t targetProfit = 0;
  int64_t maxTarget = 0;
  int64_t teProfit = 0;
  int64_t failRewardMoney = 0;
  int64_t profitAfterReward = 0;
  int64_t bonusEarnings = 0;
  int64_t freeMoneyRewardAmount = 0;
  int32_t num = 0;

  // Week cycle.
  bool isWeekend = false;
  bool rentCollected = false;
  int64_t increasedRentMoney = 0;
  bool returnedToGame = false;
  double btcEarnedWhileAway = 0;

  // Rewarded offers.
  int64_t bonusRewardMoneyStart = 0;
  int64_t bonusRewardMoneyEnd = 0;

  // Test values from the start-up scene; all 0 until the publisher is ready.
  float ABcooldown = 0;
  int32_t ABlevel = 0;
  int32_t ABTutorial = 0;
  int32_t starCount = 0;

  UIManager() = default;
  ~UIManager() override;

  // ---- lifecycle ----
  void Awake() override;  // creation: the single instance, persistence, scene-loaded hook
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;
  // Going away and coming back: a window losing or regaining focus counts as the app going to
  // the background and returning; quitting records the time like going away.
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  // ---- saved progress (UIManagerProgress.cpp) ----
  void SaveGameInfo();
  // A value from the save that is unusable (not a number, out of range) is kept under its key
  // with this suffix, so loading never destroys it.
  static constexpr const char* kKeptAsideSuffix = ".unusable";
  static void KeepAside(const std::string& key, const std::string& text);
  // Joins `tx`: when it rolls back, the day, cash, coins and weekday go back to what they are now.
  void KeepForRollback(engine::PrefsTransaction& tx);
  void ConvertOldCharString();
  // The load of the core progress done at every scene load (conversion, day, cash, weekday,
  // coins, cash floor of 100).
  void LoadGameInfo();
  // A won day saves its purse under this key together with the next day, and the payout
  // removes it in the save that adds the purse to the cash: closing the game on the result
  // window loses neither. A load that finds it pays it.
  static constexpr const char* kWonPurseKey = "wonpurse";
  // The day the free money was last taken: it pays once per day, across restarts too.
  static constexpr const char* kFreeMoneyDayKey = "freemoneyday";
  // Days beyond this are not a real save's; a load clamps to it (and keeps level + 1 in range).
  static constexpr int32_t kLastDay = 1000000;

  // ---- scene flow (UIManager.cpp) ----
  void SelectScene(int32_t newScene);
  void SelectScene(Scenes newScene) { SelectScene(static_cast<int32_t>(newScene)); }
  void FadeOut();
  void LoadScene();
  void OnSceneLoaded(int32_t buildIndex);
  void FadeIn();
  void SetXpromoState(bool state);

  // ---- menus ----
  void ToggleMenu(MenuSelect m);
  void UpdateMenu(MenuSelect m);
  MenuSelect GetMenuState() const { return menuSelect; }
  void TurnUIOn();
  void TurnUIOff();
  void SetPopupOn();
  void SetPopupOff();
  void ShowMoneyBar();
  void ToggleBtcBar(bool state);
  void ToggleRepeatBonusLevelButton(bool state);
  void HideTargetTextBar();
  void ShowTargetTextBar();

  // ---- day flow ----
  void PlayGame();
  void EndGame(bool success);
  void FinishWithSuccess();
  void FinishWithFail();
  void ResultWindow(bool success);
  void ShowContinueButtonDelayed();
  void NextLevel();
  // NextLevel's work, and its way out when that work faults.
  void ContinueFromResult();
  void LeaveResultPlainly();
  void PassToNextLevel();
  void DelayedNextLevel();
  void IncreaseLevel();
  void Restart();
  void ClosedGiftWindow();
  void FinishedShowingGift();

  // ---- navigation ----
  void GoHome();
  void OpenUpgradeShop();
  void OpenCharShop();
  void OpenBitcoinShop();
  void OpenCityView();
  void OpenBoatShop();
  void OpenPlaneShop();
  void ChooseCharacter();
  bool IsChoosingCharacter() const { return isChoosingChar; }
  void SetChoosingCharacterOff();
  int32_t GetLevel() const { return level; }
  void SetAspectIndex(int32_t index) { aspectIndex = index; }
  int32_t GetAspectIndex() const { return aspectIndex; }

  // ---- level hooks (empty extension points) ----
  void SendProgressionEvent(bool success);
  void LogAchieveLevelEvent(int32_t levelNumber);
  void AFLevelAchieved(int32_t levelNumber);

  // ---- trade money, targets and earnings (UIManagerMoney.cpp) ----
  void SetBuyPrice(int32_t value);
  void SetSellPrice(int32_t value);
  bool ClickButton(int32_t index);
  void Buy();
  void Sell();
  bool TradeSuccess() const { return totalProfit >= targetProfit; }
  void TradeScreenReady();
  void SetBidMoney(int64_t bid);
  void ResetBidMoney();
  void BidBarOff(bool state);
  void ToggleFillBar(bool state);
  void ToggleStopText(bool state);
  void TaxStop();
  void FillImage();
  int64_t GetMyMoney() const { return longMoney; }
  double GetMyBitcoin() const { return myBTC; }
  int64_t GetBidMoney() const { return bidMoney; }
  int64_t GetCurrentPrice() const { return currentPrice; }
  int64_t GetTargetProfit() const { return targetProfit; }
  int64_t GetMaxTarget() const { return maxTarget; }
  int64_t GetTotalProfit() const { return totalProfit; }
  bool IsBought() const { return isBought; }
  void AddMyMoney(int64_t amount);
  void SpendMoney(int64_t amount);
  void SetBtcAmount(double amount);
  void SpendBitcoin(double amount);
  void SetMoneyText();
  static void ChangeTextColor(engine::Text* text, int64_t amount);
  void SetTargetProfit();
  int64_t CalculateFreeMoney();
  void AddEarnings();
  void SetBonusEarnings(int64_t amount) { bonusEarnings = amount; }
  void BonusAddMoney();
  void CollectMoneyEffect();
  void CollectMoneyEffectWithMoney();
  void CollectMoneyEffectBonusLevel();
  void CollectMoneyEffectGift();
  void CollectMoneyEffectBitcoin();
  void UpdateTotalMoneyText();
  void ShowFreeMoneyRewardButton(bool show);
  void CheckTradeMachineUpgrade();
  // Leaving the desk before the offer shows: it stays behind (the desk's next load offers it again).
  void DropTradeMachineOffer();
  void ShowUpgradePopUp();
  void SetTradeUpgradePopupOn();
  void TradeMachineUpgradeDecision(bool state);

  // ---- week cycle, rent collection and return bonus (UIManagerWeek.cpp) ----
  void FillDayBar();
  void ShowRentCollectionWindow();
  void CollectWeeklyIncome();
  void CollectIncreasedWeeklyIncome();
  void CountRentMoneyUp();
  void FinishIncreasedRentCollection();
  void CloseRentWindowDelayed();
  void AnimateShopImage();
  void FinishWeekDayBar(float delay);
  void OpenShop();
  bool IsWeekend() const { return isWeekend; }
  void SetWeekendOff() { isWeekend = false; }
  void UpdateWeeklyEarnings();
  void ReturnToGame();
  void CloseWelcomeScreen();
  void CloseWelcomeScreenWithDouble();
  // Seconds away after which the return shows the welcome-back screen.
  static constexpr int64_t kWelcomeBackSeconds = 300;

  // ---- rewarded offers (UIManagerRewards.cpp) ----
  void ShowRewarded(int32_t rewardedType);
  void ShowRewarded(RewardedAds reason) { ShowRewarded(static_cast<int32_t>(reason)); }
  // The ad placement a reason opens; empty for StoreCoins (no ad) and for values not offered.
  static std::string PlacementOf(RewardedAds reason);
  void NextLevelRV();
  void GiftIncreaseRV();
  void GiftUnlockRV();
  void GetFailMoneySuccess();
  void RepeatMiniGameReward();
  void GetFreeMoneySuccess();
  void SkipBonusLevel();
  void GetBonus3xReward();
  void ShowMoneyCountingAfterRV();
  void ContinueAfterLevelFailReward();
  void Bonus3xReward();
  void BonusRewardComplete();
  void SetBonusRewardText(int64_t bonusRewardMoney, engine::Text* moneyText);
  void ShowGiftWindow();
  void ToggleRewardedButtons(bool state);
  void ShowGift(int32_t index);
  Template ReturnCarGiftFromDashboard();
  Template ReturnBoatGiftFromDashboard();

  // ---- settings, review prompt, tutorial and notices (UIManagerSettings.cpp) ----
  void SetABValues(int32_t coolDown, int32_t interLevel, int32_t tutorialAB);
  float GetAbCoolDown() const { return ABcooldown; }
  int32_t GetAbLevel() const { return ABlevel; }
  bool GetTutorialAB() const { return ABTutorial == 0; }
  void OpenSettings();
  void ToggleHaptics();
  void Privacy();
  void ShowReviewPopup();
  void StarCount(int32_t stars);
  void RateButton();
  void ShowTutorialStep();
  void NextTutorialStep();
  void OpenStats();
  void OpenInvestMenu();
  void UpdateRentExclamations();
  bool CheckAvaialblePurchase(int32_t index);
  void RegisterNewPurchases(int32_t index);
  std::vector<bool>& GetNewPurchases() { return newPurchasesList; }
  void CleanNewPurchases();

 private:
  engine::Routine XpromoRoutine(bool state);
  // Trade money helpers.
  void StepFillAnimation();
  void UpdateBuyButtonState();
  void PlayMoneySound();

  engine::Connection sceneLoadedConnection_;
  engine::RoutineId xpromoRoutine_ = 0;
  engine::TweenPtr faderTween_;
  // Fill animation after each sale: steps left and the size of one step.
  int32_t fillStepsLeft_ = 0;
  float fillStep_ = 0;
  // Frame of the animation's first step; that frame's update takes no second step.
  int64_t fillStartFrame_ = -1;
};
