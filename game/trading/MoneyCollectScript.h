#pragma once
// The burst of bills that flies into the money counter when money is credited: 25 bills spread
// around this object, wait, fly one per frame to the target and leave as they land; 1.5 s after
// the last one a sweep clears what is left. Bursts overlap without losing each other's bills.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class MoneyCollectScript : public engine::Behaviour {
 public:
  // Template of one bill: copied with one of `sprites`.
  engine::Ref<engine::Image> moneyImage;
  std::vector<engine::Sprite> sprites;
  std::vector<engine::Ref<engine::RectTransform>> moneyBits;
  engine::Vector2 zeroPosition;
  engine::Ref<engine::RectTransform> target;

  static constexpr int kBillCount = 25;
  static constexpr float kSpreadRadius = 300;

  void CollectMoney();
  // Sends every bill alive to the target.
  void GoToTarget();
  void DestroyAll();
  void OnDisable() override;

 private:
  engine::Routine Burst();
  void FlyHome(engine::RectTransform& bill);
  // Drops the bills already gone from `moneyBits`.
  void Prune();
  engine::RectTransform* MakeBill();
};
