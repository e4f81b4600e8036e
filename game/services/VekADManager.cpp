#include "game/services/VekADManager.h"

namespace Vek {

bool ADManager::isLoadMsgOpened = false;

ADManager& ADManager::Instance() {
  static ADManager single;
  return single;
}

bool ADManager::IsAdReady(const std::string& adName) {
  (void)adName;
  return false;
}

void ADManager::OpenAd(const std::string& adName) { (void)adName; }

void ADManager::OpenAd(const std::string& adName, std::function<void(bool)> callBackFun) {
  (void)adName;
  (void)callBackFun;
}

void ADManager::OpenLoadMsg(float rate) { (void)rate; }

void ADManager::CloseLoadMsg() {}

}  // namespace Vek
