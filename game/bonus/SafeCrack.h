#pragma once
// The safe-crack bonus level: the player holds a finger down and moves it sideways to turn the
// safe's dial, finds three secret numbers in turn (a lamp lights for each), and the safe opens.
// There is no timer and no way to lose.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Transform;
class MeshRenderer;
}  // namespace engine
class UIBonus;

class SafeCrack : public engine::Behaviour {
 public:
  static constexpr int kSteps = 3;
  // Closeness above which the dial counts as on the number (within 3.6 degrees).
  static constexpr float kPassCloseness = 0.98f;
  static constexpr float kHapticInterval = 0.2f;
  static constexpr engine::Vector3 kCloseCameraPosition{16.08f, 2.91f, -16.96f};
  static constexpr engine::Vector3 kOpenCameraPosition{16.08f, 3.06f, -16.18f};
  static constexpr engine::Vector3 kOpenKnobEuler{0, 180, 0};
  static constexpr engine::Vector3 kOpenDoorEuler{-90, 0, -120};

  engine::Ref<UIBonus> ui;
  engine::Ref<engine::Transform> dial;
  engine::Ref<engine::Transform> knob;
  engine::Ref<engine::Transform> door;
  engine::Ref<engine::MeshRenderer> dialRenderer;
  std::vector<engine::MaterialPtr> lightMaterials;  // element 1 is the lit lamp
  std::vector<engine::Ref<engine::MeshRenderer>> lights;
  bool clicked = false;
  engine::Quaternion dialRotation;
  float touch0 = 0;
  float speed = 0.1f;
  float angle = 0;
  engine::Ref<engine::Transform> cam;
  int32_t combination = 0;
  bool gameOver = false;
  bool isGameStarted = false;
  float hapticTimer = 0;
  int32_t step = 0;

  void Start() override;
  void Update() override;
  // Ends the level at once, as after the third number.
  void CompleteLevel();

  // 1 exactly on `target`, 0 opposite it; the difference wraps at 360 degrees.
  static float Closeness(float angle, float target);
  // Shortest signed difference from `current` to `target`, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // The dial's colour at closeness c: red at 0, green at 1.
  static engine::Color DialColor(float c);

 private:
  void Turn();
  void PassStep();
  void OpenSafe();
};
