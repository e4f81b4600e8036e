#pragma once
// The possessions as models from primitives, one builder per kind, chosen by catalogue index.
// Each model stands on its root's origin and faces -Z (towards a camera in front of it);
// lengths run along X. Sizes are in metres, as the desk's: a car is about 4 long, a house
// about 6 wide, a plane about 9 across, a boat about 7 long, a piece of jewellery 0.3.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ItemModels {
 public:
  static engine::GameObject* House(engine::Transform* parent, int index, const std::string& name);
  static engine::GameObject* Car(engine::Transform* parent, int index, const std::string& name);
  static engine::GameObject* Plane(engine::Transform* parent, int index, const std::string& name);
  static engine::GameObject* Boat(engine::Transform* parent, int index, const std::string& name);
  // A real-estate building on its lot.
  static engine::GameObject* Building(engine::Transform* parent, int index, const std::string& name);
  // The "for sale" sign of an empty lot.
  static engine::GameObject* Billboard(engine::Transform* parent, const std::string& name);
  static engine::GameObject* Character(engine::Transform* parent, int index, const std::string& name);
  static engine::GameObject* Computer(engine::Transform* parent, int tier, const std::string& name);
  // category 0 watch, 1 necklace, 2 ring, 3 glasses.
  static engine::GameObject* Jewel(engine::Transform* parent, int category, int index, const std::string& name);
};
