#pragma once
// The currency mini-games' art, shared by their scene and their components: a country's flag and
// a currency's banknote, drawn with the UI kit.
#include "engine/core/Math.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

struct Currency;

class CurrencyArt {
 public:
  // A banknote of `c` filling a box of `size` under `parent`.
  static engine::GameObject* MakeBanknote(engine::Transform* parent, const Currency& c, engine::Vector2 size);
  // A country's flag drawn in a box (generated flags where there is one, stripes otherwise).
  static engine::GameObject* MakeFlag(engine::Transform* parent, int country, engine::Vector2 pos,
                                      engine::Vector2 size);
};
