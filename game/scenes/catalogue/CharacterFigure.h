#pragma once
// The player's characters: one figure builder and one set of colours, so the desk, the first
// choice, the home and the character shop all show the same person.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class CharacterFigure {
 public:
  struct Look {
    engine::Color body;
    engine::Color skin;
    engine::Color hair;
  };
  // One per character, in the "char" purchase-status order: 0 the man, 1 the woman.
  static const std::vector<Look>& Looks();

  // A figure about 1.7 units tall standing on its root's origin, facing +Z: capsule body,
  // sphere head, hair, eyes, arms. The animator on the root ("Idle", "Dance", "Lose", and the
  // trigger "Excited") moves its "Body" child, so the root keeps its place on the floor.
  static engine::Animator* Build(engine::Transform* parent, int index, const std::string& name);
};
