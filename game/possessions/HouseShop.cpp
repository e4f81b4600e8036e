/*
 * Sets up the shared shop code to sell houses.
 */
#include "game/possessions/HouseShop.h"

HouseShop::HouseShop() {
  MY_KEY = "house";
  rules.firstOwnedByDefault = true;
  rules.logPrefix = "家：";
  rules.eventName = "universal_skin_click";
  rules.attributeKey = "houses";
}
