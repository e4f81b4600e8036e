/*
 * Checks readiness once per enabling, so a hidden button must be activated again to be rechecked;
 * without a placement nothing changes.
 */
#include "game/services/AdButtonActivator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/VekADManager.h"

void AdButtonActivator::OnEnable() {
  auto* button = gameObject()->GetComponent<engine::Button>();
  const std::string placement = UIManager::PlacementOf(AdType);
  if (!button || placement.empty()) return;
  button->gameObject()->SetActive(Vek::ADManager::Instance().IsAdReady(placement));
}
