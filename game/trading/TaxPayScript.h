#pragma once
// The tax station on a machine's tax screen: a marker slides along a bar showing the rate under
// it (0 to 50 %); a tap stops it, then the amount before tax, the tax and the balance count up
// and the trading day controller is told the tax.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class TaxPayScript : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> arrow;
  // [0] the bar with the marker, [1] the result panel.
  std::vector<engine::Ref<engine::GameObject>> menus;
  engine::Ref<engine::Text> beforeTaxText;
  engine::Ref<engine::Text> taxAmountText;
  engine::Ref<engine::Text> balanceText;
  engine::Ref<engine::Text> buttonText;
  // Speed factor over the marker position, from level 20 on.
  engine::AnimationCurve curve;
  int64_t moneyAmount = 0;
  int64_t taxAmount = 0;
  int64_t balanceAmount = 0;
  bool stop = false;
  float time = 0;
  int32_t direction = 1;

  // Marker travel on the bar, in bar pixels.
  static constexpr float kArrowStartX = 5;
  static constexpr float kArrowTravel = 260;
  static constexpr float kArrowY = -21.8f;

  void OnEnable() override;
  void Update() override;

  void SetMoneyAmount(int64_t amount) { moneyAmount = amount; }
  void Stop();
  void SetResultTexts();
  void CallEnd();
  // Counts `_text` up to `_amount`, one step per frame.
  engine::Routine RunningNumbers(engine::Ref<engine::Text> _text, int64_t _amount);

  // "%" and the rate under the marker.
  static std::string RateText(int32_t rate);
};
