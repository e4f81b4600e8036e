#pragma once
// On each money bundle of the sort money level: the colour code its kind shares.
#include <cstdint>

#include "engine/core/Behaviour.h"

class StackObject : public engine::Behaviour {
 public:
  int32_t colorCode = 0;
};
