#pragma once
// One catalogue entry: what a shop shows and sells, and what the home view and the gift
// showcase build.
#include <cstdint>
#include <string>

#include "engine/core/Prefab.h"

struct Item {
  std::string itemName;       // shown in the shops and sent with the purchase events
  int32_t price = 0;          // dollars; for the computers, the day from which it can be unlocked
  int32_t rent = 0;           // dollars a week
  engine::Prefab itemObject;  // the model in the world or in a gift showcase
  int32_t index = 0;          // its character in the kind's purchase-status string (car shop)
};
