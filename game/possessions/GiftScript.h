#pragma once
// The plain gift box without a wheel: the same fill kept under "gift" (10 % per opening, 30 % per
// rewarded ad), opened or closed without a prize of its own.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace engine

class GiftScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> fillImage;  // fill amount = percent / 100
  engine::Ref<engine::RectTransform> giftObject;
  engine::Ref<engine::GameObject> continueButton;
  engine::Ref<engine::Button> accelerateButton;
  engine::Ref<engine::Button> openGiftButton;
  engine::Ref<engine::Text> percentText;
  int32_t percent = 0;

  void OnEnable() override;
  void IncreaseAfterAd();
  void OpenGift();
  void UnlockGiftAfterAd();
  void CloseWindow();

 private:
  void Increase(int32_t step, bool shake);
  void ShowButtons();
};
