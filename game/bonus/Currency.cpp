#include "game/bonus/Currency.h"

using engine::Color;

const std::vector<Currency>& Currency::Catalogue() {
  // Worth of one unit in US dollars, rounded: only the order matters to the games.
  static const std::vector<Currency> all{
      {"美元", Countries::USA, 1.0, "$", Color::Hex(0x2E8B57)},
      {"加元", Countries::Canada, 0.73, "C$", Color::Hex(0xC0392B)},
      {"欧元", Countries::Europe, 1.08, "€", Color::Hex(0x2C6FB7)},
      {"英镑", Countries::UK, 1.27, "£", Color::Hex(0x8E44AD)},
      {"卢布", Countries::Russia, 0.011, "₽", Color::Hex(0x7F8C8D)},
      {"卢比", Countries::India, 0.012, "₹", Color::Hex(0xD35400)},
      {"雷亚尔", Countries::Brazil, 0.2, "R$", Color::Hex(0x16A085)},
      {"日元", Countries::Japan, 0.0067, "¥", Color::Hex(0xB03A5B)},
  };
  return all;
}
