#pragma once
// The bid station on a machine's bid screen: offers a quarter, a half or all of the cash the
// machine accepts as the day's stake. From level 8 on, all in is granted through a rewarded ad.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

class BidScript : public engine::Behaviour {
 public:
  float bidAmount = 0;
  // Captions: [0] quarter, [1] half, [2] all in.
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<engine::GameObject> allInRv;
  engine::Ref<engine::GameObject> allInNoRv;
  // The AdButtonActivator of the all-in ad button (enabled only with the ad variant).
  engine::Ref<engine::Behaviour> allInActivator;
  engine::Ref<engine::Button> allInButton;
  int64_t money = 0;
  int64_t maxMoney = 0;

  // Levels above this one go all in through a rewarded ad.
  static constexpr int32_t kLastPlainAllInLevel = 7;

  void OnEnable() override;
  void SetTexts();
  void ChooseBid(int32_t index);

  // The stake of a choice: ceiling(fraction x money) in single precision.
  static int64_t Stake(float fraction, int64_t money);
};
