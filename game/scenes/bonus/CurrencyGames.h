#pragma once
// The two currency mini-games, which no bonus day leads to: the settings' "小游戏" panel
// (shown in debug builds) opens them over whatever scene is showing, and leaving one closes it
// there again, with its reward paid.
#include "engine/core/Math.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

struct Currency;

class CurrencyGames {
 public:
  static constexpr int kSortingOrder = 40;  // over the day's panels and popups

  // The "小游戏" panel: one button per game and a close button.
  static engine::GameObject* OpenPicker();
  static engine::GameObject* OpenBestCurrency();
  static engine::GameObject* OpenCurrencyMatch();
  // A banknote of `c` filling a box of `size` under `parent`.
  static engine::GameObject* MakeBanknote(engine::Transform* parent, const Currency& c, engine::Vector2 size);
  // A country's flag drawn in a box (generated flags where there is one, stripes otherwise).
  static engine::GameObject* MakeFlag(engine::Transform* parent, int country, engine::Vector2 pos,
                                      engine::Vector2 size);
};
