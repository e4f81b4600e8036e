#pragma once
// The one interface behind every publisher facade (Oru::ADManager, TjManager, CoreManager,
// ToolManager, PayManager, PushItem): ads, analytics, identifiers, legal pages, exit and the
// promotion icon. The desktop implements it with in-game panels and files; tests record it.
#include <functional>
#include <string>

#include "game/core/PlatformObject.h"
#include "game/services/AnalyticsEvent.h"

class PublisherServices : public PlatformObject {
 public:
  // Called once with true (watched to the end) or false (failed or closed early).
  using AdCallback = std::function<void(bool)>;

  // Ads.
  virtual bool IsAdReady(const std::string& adName) = 0;
  // An empty callback is allowed (placements without one).
  virtual void OpenAd(const std::string& adName, AdCallback callBackFun) = 0;
  // The native panel in a pixel rectangle: x, y from the top left of a winSizeW x winSizeH screen.
  virtual void OpenAdYs(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                        float winSizeH) = 0;
  // Harmless when the ad is not shown.
  virtual void CloseAd(const std::string& adName) = 0;
  // Starts loading the rewarded and interstitial ads; their availability is reported to the
  // advertising controller's network events.
  virtual void LoadAds() {}
  // True while an ad on screen handles the back key itself (this frame included).
  virtual bool TakesBackKey() { return false; }

  // Analytics; fire and forget.
  virtual void Track(const AnalyticsEvent& event) = 0;

  // Identifiers and pages.
  virtual std::string GetPrjid() = 0;
  virtual std::string GetChannel() = 0;
  virtual void OpenPrivacyPolicy() = 0;
  virtual void OpenUserAgreementNoCompany() = 0;

  // Shell.
  virtual void SetKeyEnable() = 0;
  virtual void ApplicationExit() = 0;
  virtual bool IsSupportExit() = 0;
  virtual void OpenExitGame() = 0;
  virtual void OpenMoreGame() = 0;
  virtual void SetPushItemVisible(bool isVisible) = 0;

  // True once the services can be used (the start-up scene then sends its test values).
  virtual bool IsReady() { return true; }
};
