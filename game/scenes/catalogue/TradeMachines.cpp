/*
 * Keeps the table of trading machine tiers, built once on the first call and then shared by
 * reference, so a row's position is its tier number.
 */
#include "game/scenes/catalogue/TradeMachines.h"

const std::vector<TradeMachineTier>& TradeMachines::All() {
  static const std::vector<TradeMachineTier> tiers{
      {"入门交易机", 5000, 0.0f, engine::Color::Hex(0x3498DB), 1.10f},
      {"专业交易机", 50000, 0.04f, engine::Color::Hex(0x2ECC71), 1.14f},
      {"高级交易机", 500000, 0.08f, engine::Color::Hex(0x9B59B6), 1.18f},
      {"机构交易机", 5000000, 0.12f, engine::Color::Hex(0xE67E22), 1.22f},
      {"传奇交易机", 50000000, 0.16f, engine::Color::Hex(0xF5B841), 1.26f},
  };
  return tiers;
}
