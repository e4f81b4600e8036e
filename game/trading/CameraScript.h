#pragma once
// The scene camera's mover: every move tweens position, rotation and field of view. The trading
// day controller sends it between the desk's stations; shops, the home and two bonus levels use
// its other moves. A new move does not cancel a running one.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Camera;
}  // namespace engine

class CameraScript : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;
  // Per screen-aspect class (scene settings).
  std::vector<engine::Vector3> bidPositions;
  std::vector<engine::Vector3> tradePositions;
  std::vector<float> fovIndexes;
  std::vector<float> fovOriginal;
  float fovATM = 63.5f;
  std::vector<float> nearClip{0.6f, 0.77f, 0.9f};
  int32_t aspectindex = 1;

  // Fixed stops of the desk.
  static constexpr engine::Vector3 kScreenRotation{17.9f, 35.95f, 0};
  static constexpr engine::Vector3 kTradeRotation{10, 35.95f, 0};
  static constexpr engine::Vector3 kExchangePosition{10.84f, 1.11f, -15.41f};
  static constexpr engine::Vector3 kExchangeRotation{11.3f, -180, 0};
  static constexpr engine::Vector3 kEndGamePosition{10.6f, 2.31f, -12.75f};
  static constexpr engine::Vector3 kEndGameRotation{12.74f, 242.6f, 0};
  // A lost day looks a little higher, so the slumped character's head shows under the result
  // window instead of behind it.
  static constexpr engine::Vector3 kLostGameRotation{1.5f, 242.6f, 0};
  static constexpr engine::Vector3 kUpgradePosition{8.17f, 1.99f, -16.52f};
  static constexpr engine::Vector3 kUpgradeRotation{11.3f, -22.89f, 0};

  void Start() override;
  void OnDestroy() override;

  engine::SequencePtr MoveToScreenPosition();
  engine::SequencePtr MoveToTradePosition();
  engine::SequencePtr MoveToExchangePosition();
  engine::SequencePtr MoveToEndGamePosition(bool won = true);
  engine::SequencePtr MoveToMachineUpgradePosition();
  void GoToPlane(engine::Vector3 position);
  void GoToCar(engine::Transform* trans);
  void GoToBuilding(engine::Transform* trans, float duration);
  void RotateToCodeScreen();
  void RotateToDoor();
  void ZoomToScreen();
  void ShowcaseHouse() {}
  // Kills every running tween of the game, not only the camera's.
  void KillTweens();

  // The desk positions with the active machine's offset.
  engine::Vector3 BidPosition() const;
  engine::Vector3 TradePosition() const;
  float DeskFieldOfView() const;

 private:
  engine::Vector3 CamYDelta() const;
  engine::Camera* Cam();
};
