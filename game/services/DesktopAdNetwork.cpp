/*
 * Reports availability once per StartLoading; a delay of 0 or less reports on the next Update, and
 * starting again during a load begins the wait anew.
 */
#include "game/services/DesktopAdNetwork.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/services/AdManager.h"
#include "game/services/PublisherConfig.h"

void DesktopAdNetwork::StartLoading(float seconds) {
  loading_ = true;
  remaining_ = std::max(0.0f, seconds);
}

void DesktopAdNetwork::Update() {
  if (!loading_) return;
  remaining_ -= engine::Time::unscaledDeltaTime();
  if (remaining_ > 0) return;
  loading_ = false;
  if (AdManager::instance)
    AdManager::instance->RewardedVideoAvailabilityChangedEvent(PublisherConfig::Current().adsReady);
}
