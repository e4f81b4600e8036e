#pragma once
// Kinematic body: moved by MovePosition/MoveRotation, applied at the next fixed step. No dynamics.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody : public Behaviour {
 public:
  bool isKinematic = true;
  bool useGravity = false;
  Vector3 position() const;
  void MovePosition(Vector3 p) { pendingPosition_ = p; }
  void MoveRotation(Quaternion q) { pendingRotation_ = q; }
  // Applies pending moves (called by the physics step).
  void ApplyMoves();

 private:
  void OnAttach() override;  // joins the physics world that applies its moves
  std::optional<Vector3> pendingPosition_;
  std::optional<Quaternion> pendingRotation_;
};

}  // namespace engine
