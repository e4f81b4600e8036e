#pragma once
// The player's choice whether ads play, the settings panel's "广告" switch. Off, every rewarded
// offer is granted at once without the ad panel and no interstitial is shown; on, ads play as
// the publisher serves them. The choice is kept in the settings file: the app reads it into
// PublisherConfig and hands in how to write it back.
#include <functional>

#include "engine/core/Signal.h"

class AdsSwitch {
 public:
  static bool On();
  // Sets the choice and hands it to the store.
  static void Set(bool on);
  static void Toggle() { Set(!On()); }
  // "广告 开" or "广告 关".
  static const char* Label();
  // Writes the choice where it is kept; empty: kept for this run only.
  static std::function<void(bool on)>& Store();
  // Told each new choice, after it is stored (the desktop publisher hides or shows its banner and
  // native box with it).
  static engine::Signal<bool>& Changed();
};
