/*
 * Takes the graph race's menus from choosing a line to showing its result. StartSorting locks in
 * the choice and passes it to the race manager; the text setters then only write labels, and
 * EndLevel adds the gain or loss wording on top of the common end menu.
 */
#include "game/bonus/RaceGraphUI.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonus/RaceGraphManager.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"

using namespace engine;

namespace {
constexpr Color kGain = Color::Hex(0x2ECC71);
constexpr Color kLoss = Color::Hex(0xE74C3C);
}  // namespace

void RaceGraphUI::Created() {
  // Choosing a line is the start of play, so the finger points at the lines from the start.
  SetActive(endLevelMenu, false);
  SetActive(tutorialObject, false);
  SetActive(finger, true);
}

void RaceGraphUI::Awake() {
  BonusMenu::Awake();
  if (UIManager* m = UIManager::instance) {
    m->ToggleBtcBar(false);
    m->ShowMoneyBar();
  }
}

void RaceGraphUI::StartSorting(int32_t selection) {
  // Needs all three opening prices and a race not yet started, so an early or repeated tap returns
  // before any menu changes.
  if (!raceGraphManager || raceGraphManager->gameStarted || raceGraphManager->buyingPrices.size() < 3) return;
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
  startMenuClosed = true;
  SetActive(startMenu, false);
  SetActive(startButton, false);
  SetActive(tutorialObject, false);
  SetActive(finger, false);
  ToggleButtons(selection);
  if (banner) banner->gameObject()->SetActive(false);
  raceGraphManager->StartGame(selection);
}

void RaceGraphUI::ChangeInvestmentText(int64_t amount) {
  if (investmentText)
    investmentText->text = tr("投资金额: {}", AbbrevationUtility::AbbreviateNumber(static_cast<double>(amount)));
}

// Index 2 with price 12.5 shows "12.50G"; an index outside 0 to 2 or an unset label is ignored.
void RaceGraphUI::ChangePrice(int32_t index, float price) {
  if (index < 0 || index > 2 || !priceTexts[static_cast<size_t>(index)]) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(price));
  priceTexts[static_cast<size_t>(index)]->text = buf + units[static_cast<size_t>(index)];
}

void RaceGraphUI::ToggleButtons(int32_t selection) {
  for (size_t i = 0; i < selectionButtons.size(); ++i) {
    Button* b = selectionButtons[i].Get();
    if (!b) continue;
    // All buttons lock, the chosen one included, so the choice can't change during the race.
    b->SetInteractable(false);
    // The chosen line stays bright while the others grey out.
    if (static_cast<int32_t>(i) == selection) b->disabledAlpha = 1;
  }
}

void RaceGraphUI::EndLevel(bool success, int64_t reward) {
  // Must precede the base call: once the level has ended, a later call can't replace the result
  // already shown.
  if (ended()) return;
  BonusMenu::EndLevel(success, reward);
  if (rewardText) {
    rewardText->text = success ? "收益" : "亏损";
    rewardText->color = success ? kGain : kLoss;
  }
  if (rewardAmount) rewardAmount->color = success ? kGain : kLoss;
}

void RaceGraphUI::StartedClicking() {
  if (tutorialText) tutorialText->text = "点击区域放置";
  SetActive(finger, false);
}
