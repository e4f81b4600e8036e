#pragma once
// One bill on the fake-money table. A forgery shows its hidden mark while the ultraviolet lamp
// is over it; a press shreds the bill; at the end the bills left are lifted into the box.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody;
class Collider;
}  // namespace engine

class FakeMoneyChanger : public engine::Behaviour {
 public:
  static constexpr const char* kLampTag = "BlackLight";
  static constexpr float kLiftHeight = 0.75f;
  static constexpr float kLiftSeconds = 0.35f;
  static constexpr float kToBoxSeconds = 0.75f;

  std::array<engine::Ref<engine::GameObject>, 2> moneys;  // 0: plain look, 1: with the forgery mark
  engine::Ref<engine::Rigidbody> rb;
  bool exploded = false;
  engine::Ref<engine::Collider> coll;
  bool IsFake = false;

  void Awake() override;
  void OnPointerDown() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Lifts the bill and flies it into the box; nothing for a shredded bill.
  void LiftMoney();
  void GotoBox() { LiftMoney(); }

 private:
  void ShowMark(bool mark);
};
