/*
 * Holds requested moves until the physics step calls ApplyMoves, so several MovePosition calls
 * between steps end as one move to the last position.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Rigidbody::position() const { return transform()->position(); }

void Rigidbody::OnAttach() { context().Get<PhysicsWorld>().AddRigidbody(this); }

void Rigidbody::ApplyMoves() {
  Transform* t = transform();
  if (!t) return;
  if (pendingPosition_) t->SetPosition(*pendingPosition_);
  if (pendingRotation_) t->SetRotation(*pendingRotation_);
  // Cleared so a step without new requests leaves the transform alone.
  pendingPosition_.reset();
  pendingRotation_.reset();
}

}  // namespace engine
