/*
 * Keeps the ads choice in PublisherConfig; Set updates it first, then the store if there is one,
 * then the listeners, who therefore already read the new value.
 */
#include "game/services/AdsSwitch.h"

#include "game/services/PublisherConfig.h"

bool AdsSwitch::On() { return PublisherConfig::Current().adsOn; }

void AdsSwitch::Set(bool on) {
  PublisherConfig::Current().adsOn = on;
  if (Store()) Store()(on);
  Changed().Invoke(on);
}

engine::Signal<bool>& AdsSwitch::Changed() {
  static engine::Signal<bool> changed;
  return changed;
}

const char* AdsSwitch::Label() { return On() ? "广告 开" : "广告 关"; }

std::function<void(bool on)>& AdsSwitch::Store() {
  static std::function<void(bool)> store;
  return store;
}
