#pragma once
// A picture made in code. The backend draws each kind; `Sprite{}` (kind None) is a plain rect.
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class SpriteKind {
  None,     // solid rectangle in the graphic's colour
  Rounded,  // rounded panel; `radius` in pixels, optional `border` width and colour
  Circle,
  Ring,
  Finger,    // the pointing hand
  Bill,      // a green banknote with "$"
  Coin,      // a gold coin
  Flag,      // simple flag; `variant` picks the country (0 US, 1 EU, 2 UK, 3 JP, 4 CN, ...)
  Icon,      // `variant` picks an icon (see IconKind)
  Gradient,  // vertical gradient from colour to `color2`
  Star,
  Triangle,
  Check,
};

enum IconKind {
  kIconHome,
  kIconShop,
  kIconSettings,
  kIconClose,
  kIconPlay,
  kIconCoin,
  kIconCar,
  kIconHouse,
  kIconPlane,
  kIconBoat,
  kIconGift,
  kIconChart,
  kIconLock,
  kIconSound,
  kIconVibrate,
  kIconStar,
  kIconBitcoin,
  kIconArrowUp,
  kIconArrowDown,
  kIconAd,
  kIconCity,    // a skyline of towers
  kIconPerson,  // a head over shoulders: the player's figure
  kIconCount
};

struct Sprite {
  SpriteKind kind = SpriteKind::None;
  int variant = 0;
  float radius = 24;
  float border = 0;
  Color borderColor = Color::Hex(0x3A4568);
  Color color2 = Color::black();
  std::string label;  // optional text drawn into the sprite (a bill's "$100")
  bool operator==(const Sprite&) const = default;
  bool empty() const { return kind == SpriteKind::None; }
};

}  // namespace engine
