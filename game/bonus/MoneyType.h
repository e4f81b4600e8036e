#pragma once
// A kind of money bundle in the sort money level: its name, its colour code and the template
// each bundle of the kind is built from.
#include <cstdint>
#include <string>

#include "engine/core/Prefab.h"

struct MoneyType {
  std::string itemName;
  int32_t color = 0;
  engine::Prefab itemObject;
};
