#pragma once
// The rotate graph: one price line on a screen with its middle at 150. Each tap flips the
// screen upside down, which swaps the winning side; the level is won when the line's last
// price lies on the winning side as the screen then stands.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Transform;
class GameObject;
}  // namespace engine

class RotateGraphUI;
class WindowGraphRotate;

class RotateGraphManager : public engine::Behaviour {
 public:
  static constexpr int32_t kMiddle = 150;
  static constexpr float kFlipSeconds = 0.25f;
  static constexpr engine::Color kWinColor = engine::Color::Hex(0x2ECC71);
  static constexpr engine::Color kLoseColor = engine::Color::Hex(0xE74C3C);

  enum class GameState { Idle, Trade };

  engine::Ref<RotateGraphUI> ui;
  engine::Ref<WindowGraphRotate> window_Graph;
  engine::Ref<engine::RectTransform> particle;  // the head marker
  engine::Ref<engine::GameObject> confetti;
  engine::Ref<engine::Transform> rotatableScreen;
  bool gameOver = true;
  GameState gameState = GameState::Idle;
  int32_t charIndex = 0;
  int32_t biddingAmount = 300;
  bool gameStarted = false;
  bool rotated = false;
  bool isRotating = false;
  int32_t currentValue = 0;
  int32_t flips = 0;  // completed flips

  // Whether `value` wins with the screen as it stands.
  static bool Wins(int32_t value, bool rotated) { return rotated ? value < kMiddle : value >= kMiddle; }
  // The line's colour: green on the winning side, red otherwise (red exactly at the middle).
  static engine::Color LineColor(int32_t value, bool rotated);

  void Awake() override;
  void Update() override;

  void ChangeState(GameState state);
  void LateStartTrade();
  void Rotate();
  void RotationComplete();
  void TradeComplete();
  void SetParticlePosition(engine::Vector2 particlePosition);
  int32_t GetMaxY() const { return 300; }

 private:
  engine::Quaternion restRotation_{};
  float flipAngle_ = 0;
  engine::TweenPtr flipTween_;
};
