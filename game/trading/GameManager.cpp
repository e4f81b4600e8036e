/*
 * Runs the day as a small state machine. StartGame picks a station from the level, ChangeState
 * hides the old screens and sets up the new station, and the stations report back through
 * BidComplete, TradeComplete, TaxComplete and ExchangeComplete, which move on to another station
 * or end the day through UIManager. Awake has to come first, because it calls ToggleMachine, which
 * copies the chosen tier's graph, screens and limits into the members that the other methods read.
 * The button materials are tinted in place, so their starting colours are kept for ResetColors.
 */
#include "game/trading/GameManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UIManager.h"
#include "game/services/CoreManager.h"
#include "game/services/EventManager.h"
#include "game/services/HapticsManager.h"
#include "game/services/OruADManager.h"
#include "game/services/PublisherConfig.h"
#include "game/trading/CameraScript.h"
#include "game/trading/ExchangeScript.h"
#include "game/trading/TaxPayScript.h"
#include "game/trading/Window_Graph.h"
#include "game/ui/PersistentUiPaths.h"

using namespace engine;

GameManager* GameManager::instance = nullptr;
bool GameManager::GameDebugText = false;
bool GameManager::GameDebug = false;

namespace {

// Activates the object before playing, so an effect whose object was switched off can still show;
// a null reference is skipped.
void Play(const Ref<ParticleSystem>& p) {
  if (p) {
    p->gameObject()->SetActive(true);
    p->Play();
  }
}

UIManager* UI() { return UIManager::instance; }

// Without a UIManager the level counts as 1, so callers take their first-day branch.
int32_t Level() { return UI() ? UI()->level : 1; }

std::string ProjectId() { return Oru::CoreManager::Instance().GetPrjid(); }

// The flag is sent only when withFlag is true; otherwise the event goes out without an argument
// and the flag is ignored.
void Dispatch(const std::string& name, bool flag, bool withFlag) {
  if (withFlag)
    Vek::EventManager::eventManager.DispatchEvent(name, flag);
  else
    Vek::EventManager::eventManager.DispatchEvent(name);
}

}  // namespace

bool GameManager::ComputeGameDebugText() {
  // The desktop build has no editor; only a debug project id turns the flag on.
  const PublisherConfig& config = PublisherConfig::Current();
  GameDebugText = std::find(config.debugProjectIds.begin(), config.debugProjectIds.end(), config.projectId) !=
                  config.debugProjectIds.end();
  return GameDebugText;
}

// Looks up the id that CoreManager reports, while ComputeGameDebugText looks up the one held in
// the config, so the two flags can differ.
bool GameManager::ComputeGameDebug() {
  const PublisherConfig& config = PublisherConfig::Current();
  const std::string id = ProjectId();
  GameDebug =
      std::find(config.debugProjectIds.begin(), config.debugProjectIds.end(), id) != config.debugProjectIds.end();
  return GameDebug;
}

// Clears the shared pointer only while it still points here, so a later GameManager that has
// already registered itself in Awake is not wiped out. OnDestroy keeps the same rule.
GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
  instance = this;
  ComputeGameDebugText();
  ToggleConfetti(false);
  // These colours must be read before ToggleButtons first dims a material, or the dimmed shade
  // would become the one that ResetColors restores.
  if (buyButtonMat) greenStart = buyButtonMat->color;
  if (sellButtonMat) redStart = sellButtonMat->color;
  if (UI()) UI()->ToggleStopText(false);

  charIndex = PlayerPrefs::GetInt(std::string(CHAR) + SELECTED, 0);
  Log::Info("charselected当前角色：" + std::to_string(charIndex));
  // An index outside the animator list activates no character, and FinishGame then plays no
  // character animation.
  if (charIndex >= 0 && static_cast<size_t>(charIndex) < animator.size() && animator[static_cast<size_t>(charIndex)])
    animator[static_cast<size_t>(charIndex)]->gameObject()->SetActive(true);

  if (exchangeScript) exchangeScript->gameObject()->SetActive(false);
  ToggleMachine(PlayerPrefs::GetInt(std::string(PC) + SELECTED, 0));

  Invoke("CelebrateNewPurchases", 1, [this] { CelebrateNewPurchases(); });
  // RemoveEnent cancels this call by its name, so the two strings must stay the same.
  Invoke("SetYuanS", 0.5f, [this] { SetYuanS(); });
  Log::Info("项目:" + ProjectId());
}

void GameManager::Start() {
  if (UI()) UI()->UpdateRentExclamations();
}

// The tint sits on the materials rather than on this object, so it is put back when the object is
// disabled.
void GameManager::OnDisable() { ResetColors(); }

void GameManager::OnDestroy() {
  Oru::ADManager::Instance().CloseAd("load_msg");
  if (instance == this) instance = nullptr;
}

// Switches every tier off before turning one on, so a single machine is visible. An index outside
// the list falls back to tier 0; with no tiers at all, the members keep their earlier values.
void GameManager::ToggleMachine(int32_t index) {
  for (auto& tier : tradeMachines) SetActive(tier.machine, false);
  if (index < 0 || static_cast<size_t>(index) >= tradeMachines.size()) {
    Log::Warn("GameManager: no trading machine tier " + std::to_string(index) + "; using tier 0");
    index = 0;
    if (tradeMachines.empty()) return;
  }
  TradeMachine& tier = tradeMachines[static_cast<size_t>(index)];
  SetActive(tier.machine, true);
  window_Graph = tier.graph;
  screens = tier.screens;
  particle = tier.particle;
  // Cleared first, so that a tier without a tax screen does not keep the previous tier's script.
  taxPayScript = nullptr;
  if (screens.size() > 2 && screens[2]) taxPayScript = screens[2]->GetComponentInChildren<TaxPayScript>(true);
  camYDelta = tier.camYDelta;
  maxTradeAmount = tier.maxTradeAmount;
  for (auto& s : screens) SetActive(s, false);
}

void GameManager::StartGame() {
  Log::Info("Game Started");
  SetActive(xPromo, false);
  // Rearms the guard in TradeComplete for the new day.
  tradeCompleted_ = false;
  int32_t level = Level();
  // Levels 1 and 2 skip bidding and trade with a fixed 100. After that the remainder by 4 decides:
  // level 3 goes to Tax, 4 to Bid, 5 to Exchange, 6 to Bid again, and 7 back to Tax.
  if (level == 1 || level == 2) {
    biddingAmount = 100;
    ChangeState(GameState::Trade);
    return;
  }
  switch (level % 4) {
    case 0:
    case 2:
      Log::Info("取余0");
      ChangeState(GameState::Bid);
      break;
    case 1:
      Log::Info("取余1");
      ChangeState(GameState::Exchange);
      break;
    default:
      Log::Info("取余其他");
      ChangeState(GameState::Tax);
      break;
  }
}

// Hides all screens of the current machine first, so each case only has to show its own. Bid sets
// gameOver and Trade clears it; the other stations leave it as it was.
void GameManager::ChangeState(GameState s) {
  for (auto& screen : screens) SetActive(screen, false);
  gameState = s;
  UIManager* ui = UI();
  switch (s) {
    case GameState::Bid:
      gameOver = true;
      if (ui) ui->ShowTargetTextBar();
      if (cameraScript) cameraScript->MoveToScreenPosition();
      if (ui) {
        ui->ToggleFillBar(false);
        ui->BidBarOff(false);
      }
      if (!screens.empty()) SetActive(screens[0], true);
      break;
    case GameState::Trade:
      gameOver = false;
      if (ui) ui->HideTargetTextBar();
      if (cameraScript) cameraScript->MoveToTradePosition();
      if (ui) ui->BidBarOff(true);
      // The chart starts a second after the camera is sent to the trade position.
      Invoke("LateStartTrade", 1, [this] { LateStartTrade(); });
      if (screens.size() > 1) SetActive(screens[1], true);
      if (ui) ui->ToggleFillBar(true);
      ToggleButtons();
      if (ui) {
        ui->SetBidMoney(biddingAmount);
        ui->SetMoneyText();
      }
      break;
    case GameState::Tax:
      ResetColors();
      if (window_Graph) window_Graph->StopFlow();
      if (ui) ui->BidBarOff(false);
      if (cameraScript) cameraScript->MoveToScreenPosition();
      if (ui) ui->ToggleFillBar(false);
      if (screens.size() > 2) SetActive(screens[2], true);
      // The amount can be set after the screen is shown, because TaxPayScript resets only its
      // gauge in OnEnable and first reads moneyAmount in Stop.
      if (taxPayScript && ui) taxPayScript->moneyAmount = ui->targetProfit;
      if (ui) {
        ui->ToggleStopText(true);
        ui->SetBidMoney(ui->targetProfit);
        ui->HideTargetTextBar();
      }
      break;
    case GameState::Exchange:
      ResetColors();
      if (window_Graph) window_Graph->StopFlow();
      if (ui) {
        ui->BidBarOff(false);
        ui->ToggleFillBar(false);
      }
      if (cameraScript) cameraScript->MoveToExchangePosition();
      // Awake switched this object off, so it is turned on here before it receives its amount.
      if (exchangeScript) exchangeScript->gameObject()->SetActive(true);
      if (ui) ui->SetBidMoney(ui->targetProfit);
      if (exchangeScript && ui) exchangeScript->SetEuro(ui->targetProfit);
      if (ui) ui->HideTargetTextBar();
      break;
    case GameState::Bitcoin:
      break;
  }
}

void GameManager::LateStartTrade() {
  if (window_Graph) window_Graph->StartFlow();
}

void GameManager::BidComplete(int64_t _bidRate) {
  // Stored before the state change, because the Trade case passes biddingAmount on to SetBidMoney.
  biddingAmount = _bidRate;
  ChangeState(GameState::Trade);
}

void GameManager::SetBidBeforeAd(int64_t amount) {
  Log::Info("Bid set " + std::to_string(amount));
  bidToSetAfterAd = amount;
}

// Trading starts whatever the ad's result: success stakes the whole stored bid, failure half of it
// by integer division, so 1001 becomes 500. SetBidBeforeAd must have stored the bid beforehand.
void GameManager::AllInAdResult(bool state) {
  Log::Info(std::string("Bid Return success") + (state ? "True" : "False"));
  biddingAmount = state ? bidToSetAfterAd : bidToSetAfterAd / 2;
  ChangeState(GameState::Trade);
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
}

void GameManager::TradeComplete() {
  // A sale that reaches the target at the chart's right edge reports twice (the sale, then the
  // edge); the day must end only once.
  if (tradeCompleted_) return;
  tradeCompleted_ = true;
  // A missing UIManager counts as a failed day. Failure ends the day at once, while success leaves
  // a second for the desk confetti before DelayTradeComplete.
  if (!UI() || !UI()->TradeSuccess()) {
    FinishGame(false);
    return;
  }
  if (window_Graph) window_Graph->StopFlow();
  Invoke("DelayTradeComplete", 1, [this] { DelayTradeComplete(); });
  Play(confettiDesk);
}

// Up to level 1000 a successful trade ends the day. Above that the day goes on to the tax station,
// and TaxComplete ends it.
void GameManager::DelayTradeComplete() {
  if (Level() <= 1000) {
    if (UI()) UI()->EndGame(true);
  } else {
    // The tax station stakes the target anew; the purse the trade earned goes back to the cash
    // first, or the stake and the day's trading profit would be lost.
    if (UI()) UI()->ResetBidMoney();
    ChangeState(GameState::Tax);
  }
}

// The first argument, the remaining balance, is not used. TaxPayScript passes the tax as zero or a
// negative number for a positive stake, so a tax of 250 is stored as -250.
void GameManager::TaxComplete(int64_t, int64_t taxAmount) {
  taxPayedAmount = taxAmount;
  if (UI()) UI()->EndGame(true);
  Play(confettiDesk);
}

void GameManager::ExchangeComplete(int64_t, int64_t balance) {
  exchangeBalance = balance;
  if (UI()) UI()->EndGame(true);
  Play(confettiAtm);
}

// Only the failure branch calls EndGame; the success branch just celebrates. The confetti object
// is activated before playing because Awake switched it off.
void GameManager::FinishGame(bool success) {
  if (window_Graph) window_Graph->StopFlow();
  if (cameraScript) cameraScript->MoveToEndGamePosition(success);
  Animator* anim = nullptr;
  if (charIndex >= 0 && static_cast<size_t>(charIndex) < animator.size())
    anim = animator[static_cast<size_t>(charIndex)].Get();
  if (success) {
    ToggleConfetti(true);
    if (confetti) confetti->Play();
    if (anim) anim->SetBool("Dance", true);
  } else {
    if (UI()) UI()->EndGame(false);
    if (anim) anim->SetBool("Lose", true);
  }
}

void GameManager::TaxStopButton() {
  if (taxPayScript) taxPayScript->Stop();
}

// Scales the profit target to leave headroom: twice the target below level 10, 1.8 times up to
// level 19 and 1.6 times from level 20, but at least 100. At level 5 a target of 500 gives 1000,
// while a target of 40 gives 80 and is raised to 100.
int32_t GameManager::GetMaxY() const {
  int32_t level = Level();
  float f = level < 10 ? 2.0f : (level <= 19 ? 1.8f : 1.6f);
  float target = UI() ? static_cast<float>(UI()->targetProfit) : 0.0f;
  return static_cast<int32_t>(std::floor(std::max(100.0f, f * target)));
}

void GameManager::SetParticlePosition(Vector2 particlePosition) {
  if (particle) particle->anchoredPosition = particlePosition;
}

void GameManager::SetRedline() {
  if (window_Graph) window_Graph->SetRedLine();
}

void GameManager::RemoveRedline() {
  if (window_Graph) window_Graph->ToggleRedLine(false);
}

// Lights the button that can act now and dims the other: sell while holding, buy otherwise.
void GameManager::ToggleButtons() {
  bool holding = UI() && UI()->isBought;
  if (holding) {
    if (sellButtonMat) sellButtonMat->color = redStart;
    if (buyButtonMat) buyButtonMat->color = disabledGreen;
  } else {
    if (buyButtonMat) buyButtonMat->color = greenStart;
    if (sellButtonMat) sellButtonMat->color = disabledRed;
  }
  // On the first day this is what resumes the scripted tutorial after each pause.
  if (Level() == 1 && window_Graph) window_Graph->ContinueFlow();
}

void GameManager::ToggleBuyButton(bool state) {
  if (buyButtonMat) buyButtonMat->color = state ? greenStart : disabledGreen;
}

void GameManager::ResetColors() {
  if (buyButtonMat) buyButtonMat->color = greenStart;
  if (sellButtonMat) sellButtonMat->color = redStart;
}

// Each 25 levels lead to the next tier, so level 24 gives 0 and level 25 gives 1. The saved string
// holds one character per tier, '1' meaning owned: the default "10000" becomes "11000" at level
// 25. A string too short for the tier is padded with '0' first.
void GameManager::UpgradeMachine() {
  int32_t i = Level() / 25;
  std::string owned = PlayerPrefs::GetString(PC, "10000");
  if (i < 0) return;
  if (static_cast<size_t>(i) >= owned.size()) owned.resize(static_cast<size_t>(i) + 1, '0');
  owned[static_cast<size_t>(i)] = '1';
  PlayerPrefs::SetString(PC, owned);
  PlayerPrefs::SetInt(std::string(PC) + SELECTED, i);
  PlayerPrefs::Save();
  if (purchaseConfetties.size() > 4) Play(purchaseConfetties[4]);
  if (HapticsManager::instance) HapticsManager::instance->HapticBuyStuff();
  ToggleMachine(i);
}

int32_t GameManager::GetTradeLimit(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < tradeMachines.size()
             ? tradeMachines[static_cast<size_t>(index)].maxTradeAmount
             : 0;
}

void GameManager::MoveToUpgradeMachinePosition() {
  if (cameraScript) cameraScript->MoveToMachineUpgradePosition();
}

// Entry i of the list belongs to confetti i, and entries beyond the shorter list are skipped. The
// list is cleaned afterwards so that the same purchases are not celebrated again.
void GameManager::CelebrateNewPurchases() {
  UIManager* ui = UI();
  if (!ui) return;
  const std::vector<bool>& list = ui->GetNewPurchases();
  for (size_t i = 0; i < list.size() && i < purchaseConfetties.size(); ++i)
    if (list[i]) Play(purchaseConfetties[i]);
  ui->CleanNewPurchases();
}

// Index 0 shows the car and 1 the boat; any other index, or an empty template, returns without
// opening the showcase.
void GameManager::CreateGift(int32_t index) {
  UIManager* ui = UI();
  if (!ui) return;
  Template gift;
  if (index == 0) gift = ui->ReturnCarGiftFromDashboard();
  if (index == 1) gift = ui->ReturnBoatGiftFromDashboard();
  if (!gift) return;
  giftObject = gift;
  Play(giftConfetti);
  GameObject* copy = giftObject(giftHolder.Get());
  instantiated = copy;
  SetActive(giftCanvas, true);
  // With no copy there is no rotation to wait for, so the showcase is closed here and UIManager
  // still hears that it finished.
  if (!copy) {
    CompleteGiftShowcase();
    return;
  }
  DORotate(*copy->transform(), {0, 360, 0}, 3)->OnComplete([this] { CompleteGiftShowcase(); });
}

void GameManager::CompleteGiftShowcase() {
  if (instantiated) Destroy(instantiated.Get());
  instantiated = nullptr;
  SetActive(giftCanvas, false);
  if (UI()) UI()->FinishedShowingGift();
}

void GameManager::ChangeXpromoState(bool state) { SetActive(xPromo, state); }

// Has an effect only during the half second before the call scheduled in Awake has run.
void GameManager::RemoveEnent() { CancelInvoke("SetYuanS"); }

void GameManager::ToggleConfetti(bool active) {
  if (confetti) confetti->gameObject()->SetActive(active);
}

bool GameManager::IsGameplay() const { return gameState == GameState::Trade; }

bool GameManager::IsFlowing() const { return window_Graph && window_Graph->IsFlowing(); }

Vector3 GameManager::GetCamYDelta() const { return {0, camYDelta, 0}; }

float GameManager::GetCurrentYValue() const { return window_Graph ? window_Graph->redLineHeight : 0.0f; }

// An open rent menu sends OPENYUANS and then PUSHITEM with false; an open collect panel sends only
// PUSHITEM. Hidden or absent panels send nothing.
void GameManager::SetYuanS() {
  GameObject* rentMenu = GameObject::Find(PersistentUiPaths::kRentMenu);
  if (rentMenu && rentMenu->activeInHierarchy()) {
    Dispatch("OPENYUANS", false, false);
    Dispatch("PUSHITEM", false, true);
  }
  GameObject* rentCollect = GameObject::Find(PersistentUiPaths::kRentCollectPanel);
  if (rentCollect && rentCollect->activeInHierarchy()) Dispatch("PUSHITEM", false, true);
}
