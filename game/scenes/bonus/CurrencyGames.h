#pragma once
// The two currency mini-games, which no bonus day leads to: the settings' "小游戏" panel
// (shown in debug builds) opens them over whatever scene is showing, and leaving one closes it
// there again, with its reward paid.
#include "engine/core/Math.h"

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

class CurrencyGames {
 public:
  static constexpr int kSortingOrder = 40;  // over the day's panels and popups

  // The "小游戏" panel: one button per game and a close button.
  static engine::GameObject* OpenPicker();
  static engine::GameObject* OpenBestCurrency();
  static engine::GameObject* OpenCurrencyMatch();
};
