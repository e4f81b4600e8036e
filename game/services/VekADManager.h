#pragma once
// The ad wrapper between the game and the publisher's ads: opens placements, guards against
// double taps, reports failures with a toast and places the native "load_msg" panel.
// Built with the advertising controller; until then its operations do nothing (and report
// nothing ready).
#include <functional>
#include <memory>
#include <string>

namespace Vek {

class ADManager {
 public:
  static ADManager& Instance();

  bool State = false;  // a request is in progress
  std::string TjName = "zutak_AD_";
  static bool isLoadMsgOpened;

  bool IsAdReady(const std::string& adName);
  void OpenAd(const std::string& adName);
  void OpenAd(const std::string& adName, std::function<void(bool)> callBackFun);
  static void OpenLoadMsg(float rate);
  static void CloseLoadMsg();
};

}  // namespace Vek
