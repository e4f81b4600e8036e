/*
 * Compares the wanted state with the current one each LateUpdate and switches only on a
 * difference; without a shop the button is hidden.
 */
#include "game/scenes/bonus/BoatPartyButton.h"

#include "engine/core/GameObject.h"
#include "game/possessions/ShopScript.h"

using namespace engine;

void BoatPartyButton::LateUpdate() {
  const ShopScript* s = shop.Get();
  const bool show = s && s->ShownOwned() && !party;
  if (GameObject* b = button.Get(); b && b->activeSelf() != show) b->SetActive(show);
}
