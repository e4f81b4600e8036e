#pragma once
// One rope of the untangle level, on the rope's free end (which carries a rigid body and the
// collider the player grabs). The rope is a polyline from its anchor through the bends it
// took around obstacles to the free end: points[0] is the anchor, points[1..index] the bends,
// points[index + 1] the end. Dragging moves the end in the rope's plane; letting go snaps it
// to the nearest free end point.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class Rigidbody;
class Camera;
}  // namespace engine

class TangleManager;
class ShineCylinder;

class Rope : public engine::Behaviour {
 public:
  static constexpr int kPoolSize = 100;

  engine::Ref<TangleManager> tangleManager;
  engine::Ref<engine::Transform> p0;  // the fixed anchor
  float speed = 50;                   // drag gain: 1 / fixed step follows the finger one to one
  std::vector<engine::Vector3> points;
  std::vector<engine::Ref<engine::Transform>> ropePieces;
  std::vector<engine::Ref<engine::Transform>> ropePool;
  engine::Prefab ropePiece;
  engine::Ref<engine::Transform> leadPiece;  // shows the anchor's segment, which no pool piece does
  float ropeWidth = 14;
  int layerMask = 0;  // what the rope bends around
  int32_t index = 0;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<engine::Camera> cam;
  // Posts that light while the rope touches them (the pulling variant lights them).
  std::vector<engine::Ref<ShineCylinder>> cylinders;
  float thickness = 14;
  bool holding = false;
  engine::Vector2 touch0{};
  engine::Vector3 pos{};

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnPointerDown() override;

  void MoveToClosestPoint();
  // Straight from the anchor to where the end now is, no bends (the end was placed anew).
  void ResetShape();
  // One rope-shape step: unbend, bend, lay the pieces.
  virtual void ShapeStep();
  virtual bool ObjectInBetween() const;
  void CreateRope();

 protected:
  // The piece pool, the straight polyline, the rigid body and the camera.
  void MakePool();
  engine::Vector3 End() const;

 private:
  void Show(engine::Transform* piece, engine::Vector3 a, engine::Vector3 b) const;
};
