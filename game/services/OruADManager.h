#pragma once
// Publisher facade for ads: placements, the native "load_msg" panel.
#include <functional>
#include <memory>
#include <string>

#include "game/core/ISingleton.h"
#include "game/services/PublisherServices.h"

namespace Oru {

class ADManager : public ISingleton {
 public:
  static ADManager& Instance();

  bool IsAdReady(const std::string& adName);
  // callBackFun (may be empty) is called once with true (watched) or false (failed, closed early).
  void OpenAd(const std::string& adName, std::function<void(bool)> callBackFun = {});
  void OpenAdYs(const std::string& adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
  void CloseAd(const std::string& adName);
  // Starts loading the placements (the network then reports availability).
  void LoadAds();

  void OnSingletonInit() override;

 private:
  std::shared_ptr<PublisherServices> mInterface;
};

}  // namespace Oru
