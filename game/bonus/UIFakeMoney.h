#pragma once
// The fake-money level's menus: the bonus frame with the shredding hint, and the score of
// genuine bills kept, counted up over 5 in the end menu.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/bonus/UIBonus.h"

namespace engine {
class Text;
}

class UIFakeMoney : public UIBonus {
 public:
  static constexpr int32_t kOutOf = 5;
  static constexpr float kCountStep = 0.1f;

  UIFakeMoney() : UIBonus(BonusFamily::FakeMoney()) {}

  engine::Ref<engine::Text> scoreText;

  // Counts the score text from 1 up to `score`, one step every 0.1 s; 0 and 1 show 1/5.
  void SetScore(int32_t score);

 private:
  engine::Routine CountScore(int32_t score);
};
