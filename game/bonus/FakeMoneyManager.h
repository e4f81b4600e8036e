#pragma once
// The fake-money bonus level: five bills on a table, two or three of them forged, under an
// ultraviolet lamp that sweeps back and forth and shows the forgeries' mark. The player shreds
// the forgeries; when the last one is gone the genuine bills left fly into the box and the
// score counts how many survived, over 5. The level is always won.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleSystem;
class Transform;
class Rigidbody;
class Light;
}  // namespace engine
class UIFakeMoney;
class FakeMoneyChanger;

class FakeMoneyManager : public engine::Behaviour {
 public:
  static constexpr int kBills = 5;
  static constexpr engine::Vector3 kCameraPosition{0, 4.794f, -1.064f};
  static constexpr engine::Vector3 kLampSweepEnd{-1.214f, 2.366f, -2.257f};
  static constexpr float kLampSweepSeconds = 5;
  static constexpr float kRoomLight = 0.9f;
  static constexpr float kRoomLightDimmed = 0.56f;
  static constexpr float kCollectDelay = 1;
  static constexpr float kCollectStep = 0.25f;

  static FakeMoneyManager* instance;

  engine::Ref<engine::ParticleSystem> moneyExplosion;
  engine::Ref<UIFakeMoney> ui;
  engine::Ref<engine::Transform> cam;
  engine::Ref<engine::Transform> slot;
  engine::Prefab moneyTemplate;  // one bill with a FakeMoneyChanger, a rigid body and a collider
  engine::Ref<engine::Rigidbody> blackLight;
  engine::Ref<engine::Light> directLight;
  std::vector<engine::Ref<engine::Transform>> slots;  // element 0: where the row starts
  int32_t moneyAdded = 0;
  int32_t score = 0;
  float upScale = 0.37f;
  int32_t fakeCount = 0;
  std::vector<engine::Ref<FakeMoneyChanger>> moneyList;
  engine::TweenPtr blackLightTween;
  bool collecting = false;  // the score is shown and the bills are on their way to the box

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // A bill was shredded: 0 for a forgery, -1 for a genuine bill.
  void AddScore(int32_t value);
  void ExplodeMoney(engine::Vector3 position);
  engine::Vector3 GetSlotPosition() const;
  void HideTutorial();

 private:
  void StartProcess();
  void CollectRealBills();
  engine::Routine LiftBills();
};
