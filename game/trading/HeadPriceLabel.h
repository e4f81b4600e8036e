#pragma once
// Shows the chart's current price ("$123") on a text of the trade screen, refreshed each frame
// from the game controller.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

class HeadPriceLabel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

  void LateUpdate() override;

 private:
  int64_t shown_ = -1;
};
