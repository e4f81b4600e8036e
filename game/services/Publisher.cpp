/*
 * Routes publisher calls to whichever implementation is in force. RegisterPlatformClasses puts one
 * shared forwarder in the registry under six facade names, and each call on that forwarder asks
 * Publisher::Current for its target. SetCurrent therefore takes effect from the next call, even
 * for a facade that already holds the forwarder. With nothing installed, calls land on a desktop
 * publisher built on first need.
 */
#include "game/services/Publisher.h"

#include <memory>

#include "game/core/SingletonInterfaceExtend.h"
#include "game/services/DesktopPublisher.h"

namespace {

// Not owned; null means the desktop publisher. An installed object has to stay alive until another
// SetCurrent replaces it.
PublisherServices* g_current = nullptr;

// The platform object every facade binds: forwards each call to the implementation in force,
// so a facade made once per process follows whichever publisher a run or test installs.
class PublisherForwarder : public PublisherServices {
 public:
  bool IsAdReady(const std::string& adName) override { return Publisher::Current().IsAdReady(adName); }
  void OpenAd(const std::string& adName, AdCallback callBackFun) override {
    Publisher::Current().OpenAd(adName, std::move(callBackFun));
  }
  void OpenAdYs(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                float winSizeH) override {
    Publisher::Current().OpenAdYs(adName, width, height, x, y, winSizeW, winSizeH);
  }
  void CloseAd(const std::string& adName) override { Publisher::Current().CloseAd(adName); }
  // LoadAds, TakesBackKey and IsReady have default bodies in the base, so dropping one of these
  // overrides would still compile but give the default answer instead of the installed
  // publisher's.
  void LoadAds() override { Publisher::Current().LoadAds(); }
  bool TakesBackKey() override { return Publisher::Current().TakesBackKey(); }
  void Track(const AnalyticsEvent& event) override { Publisher::Current().Track(event); }
  std::string GetPrjid() override { return Publisher::Current().GetPrjid(); }
  std::string GetChannel() override { return Publisher::Current().GetChannel(); }
  void OpenPrivacyPolicy() override { Publisher::Current().OpenPrivacyPolicy(); }
  void OpenUserAgreementNoCompany() override { Publisher::Current().OpenUserAgreementNoCompany(); }
  void SetKeyEnable() override { Publisher::Current().SetKeyEnable(); }
  void ApplicationExit() override { Publisher::Current().ApplicationExit(); }
  bool IsSupportExit() override { return Publisher::Current().IsSupportExit(); }
  void OpenExitGame() override { Publisher::Current().OpenExitGame(); }
  void OpenMoreGame() override { Publisher::Current().OpenMoreGame(); }
  void SetPushItemVisible(bool isVisible) override { Publisher::Current().SetPushItemVisible(isVisible); }
  bool IsReady() override { return Publisher::Current().IsReady(); }
};

}  // namespace

PublisherServices& Publisher::Current() {
  if (g_current) return *g_current;
  static DesktopPublisher desktop;
  return desktop;
}

// Returning the old pointer lets a caller put it back later; a returned null can be passed in
// again to restore the desktop.
PublisherServices* Publisher::SetCurrent(PublisherServices* services) {
  PublisherServices* previous = g_current;
  g_current = services;
  return previous;
}

void Publisher::RegisterPlatformClasses() {
  // The initializer of this static runs once, so repeated calls register nothing more.
  static const bool registered = [] {
    static auto forwarder = std::make_shared<PublisherForwarder>();
    for (const char* tag : {"ADManager", "TjManager", "CoreManager", "ToolManager", "PayManager", "PushItem"}) {
      // The factory needs no capture because forwarder is static; all six names yield the same
      // object.
      SingletonInterfaceExtend::Register(std::string("Oru.") + tag + SingletonInterfaceExtend::kClassSuffix,
                                         [] { return std::static_pointer_cast<PlatformObject>(forwarder); });
    }
    return true;
  }();
  (void)registered;
}
