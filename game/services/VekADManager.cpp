/*
 * Decides for each ad request whether to refuse it, grant it without an ad or pass it to
 * Oru::ADManager. Ads switched off and debug mode are checked before the publisher, so neither
 * path depends on a loaded ad. Requests with a callback share the State lock, which a game-time
 * timer releases; those without a callback bypass it. The native panel is placed separately, with
 * its own opened flag.
 */
#include "game/services/VekADManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "game/core/TimeManager.h"
#include "game/services/AdsSwitch.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/HintPanel.h"
#include "game/services/OruADManager.h"
#include "game/trading/GameManager.h"

using namespace engine;

namespace Vek {

namespace {
constexpr const char* kWheelPlacement = "rotary_kpra";
constexpr const char* kLoadMsg = "load_msg";

void Toast(const std::string& s) {
  if (HintPanel* hint = HintPanel::Instance()) hint->Show(s);
}

void PlayWheelSound() {
  if (AudioSourceManager::Inst) AudioSourceManager::Inst->PlayAudio(AUDIONAME::SPIN_TABLE);
}
}  // namespace

bool ADManager::isLoadMsgOpened = false;

ADManager& ADManager::Instance() {
  static ADManager single;
  return single;
}

bool ADManager::IsAdReady(const std::string& adName) {
  // With ads off every offer is there: it needs no ad.
  if (!AdsSwitch::On()) return true;
  if (GameManager::GameDebug) {
    Log::Debug("当前debug模式IsAdReady:" + adName);
    return true;
  }
  return Oru::ADManager::Instance().IsAdReady(adName);
}

void ADManager::OpenAd(const std::string& adName) {
  if (!AdsSwitch::On()) {
    Log::Debug("ads off, no " + adName);
    return;
  }
  Log::Info(adName);
  if (GameManager::GameDebug) return;
  Oru::ADManager::Instance().OpenAd(adName, {});
}

// The lock is taken before the outcome is known, so a request refused as not ready also blocks the
// next one for a second. A request made during the lock is dropped and its callback is not called.
void ADManager::OpenAd(const std::string& adName, std::function<void(bool)> callBackFun) {
  if (State && !lockTimer_) State = false;
  if (State) {
    Log::Info("连续点击广告");
    return;
  }
  State = true;
  TimeManager* timer = TimeManager::Instance();
  lockTimer_ = timer;
  // Game time: while the time scale is 0 the lock stays.
  timer->Once(1.0f, [this] {
    State = false;
    Log::Info("计时完成");
  });

  if (!AdsSwitch::On()) {
    // The player turned ads off: the offer is granted as if its ad had been watched.
    Log::Debug("ads off, granted " + adName);
    if (adName == kWheelPlacement) PlayWheelSound();
    if (callBackFun) callBackFun(true);
    return;
  }
  // IsAdReady also answers true in debug mode, so without this branch the request would go on to
  // the publisher.
  if (GameManager::GameDebug) {
    Log::Info("当前debug模式OpenAd：" + adName);
    if (adName == kWheelPlacement) PlayWheelSound();
    if (callBackFun) callBackFun(true);
    return;
  }
  if (!IsAdReady(adName)) {
    Toast("广告未加载好");
    return;
  }
  if (adName == kWheelPlacement) PlayWheelSound();
  // The callback is moved into the lambda, so callBackFun must not be used after this. A failed
  // view shows its toast first and is then passed on as false.
  Oru::ADManager::Instance().OpenAd(adName, [cb = std::move(callBackFun)](bool watched) {
    if (!watched) Toast("广告观看失败");
    if (cb) cb(watched);
  });
}

void ADManager::OpenLoadMsg(float rate) {
  Log::Debug("=========> AD OpenLoadMsg");
  rate = std::clamp(rate, 0.0f, 1.0f);
  const int W = Screen::width();
  const int H = Screen::height();
  // On a 1080 by 1920 screen with rate 1 the square panel is 1026 wide, x is (1080 - 1026) / 2 =
  // 27, and y is 1920 - 27 - 1026 + 15 = 882. W / -40 is an integer division, so its fraction is
  // dropped.
  const float width = std::floor(rate * static_cast<float>(W) * 0.95f);
  const int x = static_cast<int>((static_cast<float>(W) - width) / 2);
  const float y = static_cast<float>(H) + static_cast<float>(W / -40) - width + 15;
  Oru::ADManager::Instance().OpenAdYs(kLoadMsg, width, width, static_cast<float>(x), y, static_cast<float>(W),
                                      static_cast<float>(H));
  isLoadMsgOpened = true;
}

void ADManager::CloseLoadMsg() {
  // The flag follows this pair of functions; a close sent directly to Oru::ADManager does not
  // change it.
  if (!isLoadMsgOpened) return;
  Log::Debug("=========> AD CloseLoadMsg");
  Oru::ADManager::Instance().CloseAd(kLoadMsg);
  isLoadMsgOpened = false;
}

}  // namespace Vek
