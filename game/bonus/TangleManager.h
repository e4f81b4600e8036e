#pragma once
// The untangle level: ropes hang from fixed anchors with their free ends shuffled over a row
// of end points, so they cross. The player drags an end and lets go; it snaps to the nearest
// free end point. The level is won when the ends lie in the ropes' own order. It cannot be
// lost.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class ShineCylinder;
class Rope;
class UntangleUI;

class TangleManager : public engine::Behaviour {
 public:
  static constexpr float kSnapDistance = 110;

  engine::Ref<UntangleUI> ui;
  std::vector<engine::Ref<engine::Transform>> zeroPoints;
  std::vector<engine::Ref<ShineCylinder>> endPoints;  // in solved order
  std::vector<engine::Ref<Rope>> ropes;               // in solved order
  std::map<int32_t, bool> slotStatus;
  std::map<const engine::Transform*, int32_t> pairs;  // rope end -> end point index
  std::vector<int32_t> shuffled;
  bool gameStarted = false;

  void Start() override;

  void SetGameStarted() { gameStarted = true; }
  bool GetGameStarted() const { return gameStarted; }
  // Snaps a released rope to the nearest free end point and returns where it goes; runs the
  // win test.
  engine::Vector3 GetClosestEndPoint(Rope& rope);
  bool CheckWinSituation() const;
  void TutorialOver();
  void NextTutorial();
  // Puts rope a's end on end point order[a] (the shuffle, or a test's arrangement).
  void Arrange(const std::vector<int32_t>& order);
  int32_t EndPointOf(const Rope& rope) const;
  // Occupied end points glow.
  void ShowAttached();
};
