#pragma once
// The ad wrapper between the game and the publisher's ads: opens placements, guards against
// double taps (one request a second of game time), reports failures with a toast and places the
// native "load_msg" panel.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

class TimeManager;

namespace Vek {

class ADManager {
 public:
  static ADManager& Instance();

  bool State = false;  // a request is in progress
  std::string TjName = "zutak_AD_";
  static bool isLoadMsgOpened;

  bool IsAdReady(const std::string& adName);
  // A placement without a callback (interstitials).
  void OpenAd(const std::string& adName);
  // A rewarded placement: callBackFun (may be empty) hears true when it was watched, false when
  // it failed or was closed early. Not called at all for a refused or unready request.
  void OpenAd(const std::string& adName, std::function<void(bool)> callBackFun);
  static void OpenLoadMsg(float rate);
  static void CloseLoadMsg();

 private:
  // The timer that clears State. A lock whose timer died with its run (a new engine, a test)
  // would otherwise refuse every later request.
  engine::Ref<TimeManager> lockTimer_;
};

}  // namespace Vek
