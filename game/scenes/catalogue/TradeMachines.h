#pragma once
// The trading machine tiers of the desk, index = tier number (the "pc" purchase string has one
// character per tier). Tier i (1 to 4) is offered at day 25 x i.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct TradeMachineTier {
  std::string name;
  int32_t maxTradeAmount;  // largest stake the bid station offers, dollars
  float camYDelta;         // the screen sits this much higher than tier 0's
  engine::Color accent;    // trim and screen frame
  float width;             // cabinet width, world units
};

class TradeMachines {
 public:
  static const std::vector<TradeMachineTier>& All();
  static int32_t Count() { return static_cast<int32_t>(All().size()); }
};
