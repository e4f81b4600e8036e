#pragma once
// What every shop scene shares: the camera with its mover, the light, the shop panel (name,
// price, rent, buy button, previous and next, back, the owned badge, the cash) and the purchase
// confetti. The panel fills the shop's fields; the scene adds the models and display positions.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/possessions/Item.h"

namespace engine {
class GameObject;
class Transform;
class Button;
}  // namespace engine

class ShopScript;
class CameraScript;

class ShopSceneKit {
 public:
  struct Panel {
    engine::GameObject* canvas = nullptr;  // the shop's overlay canvas
    engine::GameObject* card = nullptr;    // the bottom card with name, price and buy button
    engine::Button* prev = nullptr;
    engine::Button* next = nullptr;
    engine::Button* back = nullptr;
  };

  // The main camera at a position and rotation, with a CameraScript; the sky colour behind.
  static CameraScript* MakeCamera(engine::Vector3 position, engine::Vector3 euler, float fov, engine::Color sky);
  // The sun and the ambient light of the art direction.
  static void MakeLight(float ambient = 0.4f);
  // A flat box lying under everything (floors, sea, lawns).
  static engine::GameObject* MakeGround(engine::Transform* parent, const std::string& name, engine::Vector3 centre,
                                        engine::Vector3 size, engine::Color color);
  // The panel wired to the shop: next/previous call NextPlane, buy Buy, back GoBack.
  static Panel MakePanel(ShopScript& shop, const std::string& title, bool withRent);
  // Confetti in front of the camera, played by Celebrate.
  static void MakeConfetti(ShopScript& shop, CameraScript& camera);

  // A row of display spots along +X from `first`, one per item, each with a copy of the item's
  // model; `stand` may add a plinth under a spot. Returns the spots.
  static std::vector<engine::Ref<engine::Transform>> MakeRow(
      engine::Transform* parent, const std::vector<Item>& items, engine::Vector3 first, float spacing,
      const std::function<void(engine::Transform* spot, int index)>& stand = {}, float modelYaw = 0);
  // The pitch (degrees down) that puts a point `height` above a spot a little above the middle
  // of the screen, for a camera at `offset` from the spot: clear of the bottom card.
  static float PitchFor(engine::Vector3 offset, float height);
};
