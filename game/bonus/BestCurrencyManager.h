#pragma once
// Best currency: three turns, each showing three banknotes of different currencies; the player
// taps the one worth the most. Two right answers out of three win a tenth of the cash.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/bonus/BonusMenu.h"
#include "game/bonus/Currency.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BestCurrencyManager : public BonusMenu {
 public:
  static constexpr engine::Color kRight = engine::Color::Hex(0x2ECC71);
  static constexpr engine::Color kWrong = engine::Color::Hex(0xE74C3C);

  std::array<engine::Ref<engine::Image>, 3> progressFills;
  std::vector<Currency> currencies;
  // Each banknote shown: its face (coloured), symbol and name.
  std::array<engine::Ref<engine::Image>, 3> sprites;
  std::array<engine::Ref<engine::Text>, 3> symbols;
  std::array<engine::Ref<engine::Text>, 3> names;
  std::array<engine::Ref<engine::Image>, 3> trueFalseSR;  // the tick or cross over each banknote
  std::array<engine::Sprite, 2> trueFalse;                // 0 the cross, 1 the tick
  std::vector<int32_t> randomList;
  int32_t selectionCount = 0;
  bool waiting = false;
  int32_t successCount = 0;
  bool gameStarted = false;

  BestCurrencyManager() : BonusMenu(BonusFamily::BestCurrency()) {}

  void Start() override;
  void Populate();
  // Shows the first three of randomList as they stand.
  void Display();
  void StartSorting();
  void Selection(int32_t index);
  // The banknote worth the most; on equal worth the one further left.
  int32_t BestOfTurn() const;
  void EndLevel(bool success);

 protected:
  void Created() override;
};
