#pragma once
// The graph race's menus: the three selection buttons start the race, the end menu adds what
// the chosen line earned ("收益", green) or lost ("亏损", red).
#include <array>
#include <string>

#include "game/bonus/BonusMenu.h"

namespace engine {
class Button;
}

class RaceGraphManager;

class RaceGraphUI : public BonusMenu {
 public:
  engine::Ref<RaceGraphManager> raceGraphManager;
  std::array<engine::Ref<engine::Button>, 3> selectionButtons;
  std::array<engine::Ref<engine::Text>, 3> priceTexts;
  engine::Ref<engine::Text> investmentText;
  engine::Ref<engine::Text> rewardText;
  std::array<std::string, 3> units{"t", "t", "G"};

  RaceGraphUI() : BonusMenu(BonusFamily::RaceGraph()) {}

  void Awake() override;
  void StartSorting(int32_t selection);
  void ChangeInvestmentText(int64_t amount);
  void ChangePrice(int32_t index, float price);
  void ToggleButtons(int32_t selection);
  void EndLevel(bool success, int64_t reward);
  void StartedClicking();

 protected:
  void Created() override;
};
