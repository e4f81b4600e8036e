/*
 * Adapts ShopScript to cars, whose place on display can differ from their place in the saved
 * status string.
 */
#include "game/possessions/CarShop.h"

#include "game/trading/CameraScript.h"

CarShop::CarShop() {
  MY_KEY = "car";
  rules.logPrefix = "车辆：";
  rules.eventName = "universal_skin_click";
  rules.attributeKey = "cars";
}

int32_t CarShop::StatusIndex() const {
  if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= items.size()) return -1;
  // A car shown at position 2 with catalogue index 5 yields 5; -1 means no car is shown.
  return items[static_cast<size_t>(currentIndex)].index;
}

void CarShop::MoveCamera() {
  if (!cameraScript || currentIndex < 0 || static_cast<size_t>(currentIndex) >= itemTransforms.size()) return;
  cameraScript->GoToCar(itemTransforms[static_cast<size_t>(currentIndex)].Get());
}
