#include "game/trading/GameManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

GameManager* GameManager::instance = nullptr;
bool GameManager::GameDebugText = false;

GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

void GameManager::Awake() { instance = this; }
void GameManager::Start() {}
void GameManager::OnDisable() {}
void GameManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}
void GameManager::StartGame() {}
void GameManager::ChangeState(GameState s) { gameState = s; }
void GameManager::BidComplete(int64_t b) { biddingAmount = b; }
void GameManager::SetBidBeforeAd(int64_t amount) { bidToSetAfterAd = amount; }
void GameManager::AllInAdResult(bool state) { biddingAmount = state ? bidToSetAfterAd : bidToSetAfterAd / 2; }
void GameManager::TradeComplete() {}
void GameManager::DelayTradeComplete() {}
void GameManager::TaxComplete(int64_t, int64_t taxAmount) { taxPayedAmount = taxAmount; }
void GameManager::ExchangeComplete(int64_t, int64_t balance) { exchangeBalance = balance; }
void GameManager::FinishGame(bool) {}
void GameManager::TaxStopButton() {}
int32_t GameManager::GetMaxY() const { return 100; }
void GameManager::SetParticlePosition(Vector2) {}
void GameManager::SetRedline() {}
void GameManager::RemoveRedline() {}
void GameManager::ToggleButtons() {}
void GameManager::ToggleBuyButton(bool) {}
void GameManager::ResetColors() {}
void GameManager::ToggleMachine(int32_t) {}
void GameManager::UpgradeMachine() {}
int32_t GameManager::GetTradeLimit(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(tradeMachines.size())
             ? tradeMachines[static_cast<size_t>(index)].maxTradeAmount
             : 0;
}
void GameManager::MoveToUpgradeMachinePosition() {}
void GameManager::CelebrateNewPurchases() {}
void GameManager::CreateGift(int32_t) {}
void GameManager::CompleteGiftShowcase() {}
void GameManager::ChangeXpromoState(bool) {}
void GameManager::RemoveEnent() { CancelInvoke("SetYuanS"); }
void GameManager::ToggleConfetti(bool) {}
bool GameManager::IsGameplay() const { return gameState == GameState::Trade; }
bool GameManager::IsFlowing() const { return false; }
Vector3 GameManager::GetCamYDelta() const { return {0, camYDelta, 0}; }
float GameManager::GetCurrentYValue() const { return 0; }
bool GameManager::ComputeGameDebugText() { return GameDebugText; }
void GameManager::LateStartTrade() {}
void GameManager::SetYuanS() {}
