#pragma once
// The player's character as a figure: capsule body, sphere head, hair, eyes, arms, in the two
// colours of each selectable character. One builder for every place a character is shown (the
// desk, the first-run choice, the home, the character shop), so a character looks the same
// everywhere.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class Transform;
class Animator;
}  // namespace engine

class CharacterFigure {
 public:
  struct Look {
    engine::Color body;
    engine::Color skin;
    engine::Color hair;
  };

  // One look per character, in the order of the "char" purchase string (0 the man, 1 the woman).
  static const std::vector<Look>& Looks();

  // A figure of character `index` (wrapped into range) under `parent`, standing at the local
  // origin and facing +Z (turn it by 180 to face a camera with no rotation). The root carries
  // the animator ("Idle", "Dance", "Lose", "Excited"), which moves the child "Body", so the root
  // keeps its place. With `pressable`, the torso and head take presses (they bubble to the root).
  static engine::Animator* Build(engine::Transform* parent, const std::string& name, int index, bool pressable = false);
  // The same as a template object, for catalogues and showcases.
  static engine::Prefab Template(int index);
};
