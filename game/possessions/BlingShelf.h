#pragma once
// The jewellery shelves at home: each owned piece stands on the next free point of its
// category, in catalogue order; pieces beyond the points are not shown.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/possessions/Item.h"

namespace engine {
class Transform;
}  // namespace engine

class BlingShelf : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> watchPoints, necklacePoints, ringPoints, glassPoints;
  std::vector<Item> watches, necklaces, rings, glasses;
  std::string watchString, necklaceString, ringString, glassString;

  void Awake() override;
};
