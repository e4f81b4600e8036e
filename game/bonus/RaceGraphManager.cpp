/*
 * Runs a race of three price lines on which the player picks one. Start sets the graphs going, and
 * the opening prices come in through AddBuyingPrice; the third one triggers CalculateUnits.
 * StartGame then accepts a choice and LateStartTrade starts the race a second later. LineFinished
 * gathers the final values and ends the level when the third is in.
 */
#include "game/bonus/RaceGraphManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/BonusMenu.h"
#include "game/bonus/RaceGraphUI.h"
#include "game/bonus/WindowGraphRace.h"
#include "game/core/UIManager.h"

using namespace engine;

int32_t RaceGraphManager::CeilingFor(int64_t cash) {
  return std::max<int32_t>(kMinCeiling, static_cast<int32_t>(BonusMenu::RewardFor(cash)));
}

void RaceGraphManager::Awake() {
  finalValues = {0, 0, 0};
  SetActive(confetti, false);
  charIndex = PlayerPrefs::GetInt("charselected", 0);
  biddingAmount = CeilingFor(UIManager::instance ? UIManager::instance->longMoney : 0);
}

void RaceGraphManager::Start() {
  // In line order, so the opening prices are recorded by line number.
  for (auto& g : graphs)
    if (g) g->StartFlow();
}

// Prices carry no line number: the order of the calls decides which line each belongs to.
void RaceGraphManager::AddBuyingPrice(int32_t price) {
  buyingPrices.push_back(price);
  priceTaken += 1;
  if (priceTaken == 3) CalculateUnits();
}

// The investment is the average price, and each line shows how many units it buys. Prices of 100,
// 200 and 300 give 200, and so 2, 1 and about 0.67 units.
void RaceGraphManager::CalculateUnits() {
  int64_t sum = 0;
  for (int32_t p : buyingPrices) sum += p;
  const int64_t investment = sum / 3;
  if (!ui) return;
  ui->ChangeInvestmentText(investment);
  for (size_t i = 0; i < 3 && i < buyingPrices.size(); ++i)
    ui->ChangePrice(static_cast<int32_t>(i), static_cast<float>(investment) / static_cast<float>(buyingPrices[i]));
}

void RaceGraphManager::StartGame(int32_t chosen) {
  // Taken once only, and not before all three prices are in, since myBid is read from them.
  if (gameStarted || chosen < 0 || chosen > 2 || buyingPrices.size() < 3) return;
  gameStarted = true;
  gameOver = false;
  if (UIManager* m = UIManager::instance) {
    m->HideTargetTextBar();
    m->BidBarOff(true);
    m->TurnUIOff();
  }
  Invoke("LateStartTrade", 1.0f, [this] { LateStartTrade(); });
  selection = chosen;
  myBid = buyingPrices[static_cast<size_t>(chosen)];
}

void RaceGraphManager::LateStartTrade() {
  for (auto& g : graphs) {
    if (!g) continue;
    // Set ahead of StartFlow so that the flow starts with the race already on.
    g->raceStarted = true;
    g->StartFlow();
  }
}

void RaceGraphManager::LineFinished(int32_t index, int32_t value) {
  // A repeated report would count one line twice and end the race before the others finish.
  if (index < 0 || index > 2 || finished_[static_cast<size_t>(index)]) return;
  finished_[static_cast<size_t>(index)] = true;
  finishedLineCount += 1;
  finalValues[static_cast<size_t>(index)] = value;
  if (graphs[static_cast<size_t>(index)]) graphs[static_cast<size_t>(index)]->StopFlow();
  if (finishedLineCount < 3) return;
  gameOver = true;
  // Bought at 100 and finished at 130 gives 30 and a win; finishing level gives 0, which counts as
  // a loss.
  const int64_t result = static_cast<int64_t>(finalValues[static_cast<size_t>(selection)]) - myBid;
  if (ui) ui->EndLevel(result > 0, result);
}

void RaceGraphManager::SetParticlePosition(int32_t index, Vector2 particlePosition) {
  if (index < 0 || index > 2) return;
  if (RectTransform* p = endParticles[static_cast<size_t>(index)].Get()) p->anchoredPosition = particlePosition;
}
