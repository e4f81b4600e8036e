/*
 * Runs a three-turn quiz on which of three banknotes is worth the most. Populate shuffles the
 * currency indexes and Display shows the first three; Selection marks the answer, then either
 * schedules the next Populate or ends the level. The order in randomList is the shared state:
 * Display and BestOfTurn both read its first three entries, so it must not change between showing
 * a turn and judging it.
 */
#include "game/bonus/BestCurrencyManager.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MyExtensions.h"
#include "game/services/HapticsManager.h"

using namespace engine;

void BestCurrencyManager::Created() {
  SetActive(finger, false);
  SetActive(endLevelMenu, false);
  SetActive(tutorialObject, false);
}

void BestCurrencyManager::Start() { Populate(); }

void BestCurrencyManager::Populate() {
  waiting = false;
  // Indexes are filled in once; later turns reshuffle the same list.
  if (randomList.empty()) {
    randomList.resize(currencies.size());
    std::iota(randomList.begin(), randomList.end(), 0);
  }
  MyExtensions::Shuffle(randomList);
  Display();
}

void BestCurrencyManager::Display() {
  waiting = false;
  for (size_t i = 0; i < 3; ++i) {
    if (trueFalseSR[i]) trueFalseSR[i]->gameObject()->SetActive(false);
    // Skips the slot rather than leaving the loop, so marks from the previous turn are still
    // hidden on the remaining slots.
    if (i >= randomList.size()) continue;
    const Currency& c = currencies[static_cast<size_t>(randomList[i])];
    if (sprites[i]) sprites[i]->color = c.noteColor;
    if (symbols[i]) symbols[i]->text = c.symbol;
    if (names[i]) names[i]->text = "1 " + c.currency;
  }
}

void BestCurrencyManager::StartSorting() {
  if (gameStarted || startMenuClosed) return;
  OpenTutorial();
  gameStarted = true;
}

// The strict comparison keeps the leftmost on a tie: worths 1, 3.5, 3.5 give index 1. With nothing
// above zero the answer is 0.
int32_t BestCurrencyManager::BestOfTurn() const {
  int32_t best = 0;
  double bestValue = 0;
  for (size_t i = 0; i < 3 && i < randomList.size(); ++i) {
    const double v = currencies[static_cast<size_t>(randomList[i])].valueOrder;
    if (v > bestValue) {
      bestValue = v;
      best = static_cast<int32_t>(i);
    }
  }
  return best;
}

void BestCurrencyManager::Selection(int32_t index) {
  // The waiting flag drops taps between an answer and the next Populate. After the third answer it
  // stays set, which keeps selectionCount within progressFills.
  if (waiting || !gameStarted || index < 0 || index > 2) return;
  HideTutorial();
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
  const int32_t best = BestOfTurn();
  const bool right = index == best;
  auto mark = [this](int32_t i, bool tick) {
    if (Image* m = trueFalseSR[static_cast<size_t>(i)].Get()) {
      m->sprite = trueFalse[tick ? 1 : 0];
      m->color = tick ? kRight : kWrong;
      m->gameObject()->SetActive(true);
    }
  };
  mark(index, right);
  // A wrong pick gets the cross and the best note the tick, so the player sees the answer.
  if (!right) mark(best, true);
  selectionCount += 1;
  waiting = true;
  if (right) successCount += 1;
  if (Image* fill = progressFills[static_cast<size_t>(selectionCount - 1)].Get()) fill->color = right ? kRight : kWrong;
  Log::Debug(std::string("Success ") + (right ? "True" : "False"));
  // Right, wrong, right leaves successCount at 2 and wins; a single right answer loses. All three
  // turns are played even when the first two settle it.
  if (selectionCount >= 3)
    EndLevel(successCount > 1);
  else
    Invoke("Populate", 1.0f, [this] { Populate(); });
}

// A level that has already ended is left alone; clearing gameStarted makes Selection ignore
// further taps.
void BestCurrencyManager::EndLevel(bool success) {
  if (ended()) return;
  gameStarted = false;
  BonusMenu::EndLevel(success);
}
