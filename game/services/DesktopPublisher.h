#pragma once
// The publisher services on the desktop: ads as an in-game panel with a countdown, the native
// "load_msg" panel and the banner as drawn placeholders, analytics as JSON lines appended to
// <data dir>/analytics.jsonl, pages opened through the platform's URL opener, identifiers from
// PublisherConfig. Its panels live on a persistent overlay canvas made on first use.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ScopedConnection.h"
#include "game/services/PublisherServices.h"

namespace engine {
class GameObject;
}
class AdPanel;

class DesktopPublisher : public PublisherServices {
 public:
  DesktopPublisher();
  // The overlay's and the native canvas's names are in PublisherPaths.
  static constexpr int kOverlaySorting = 25000;
  // The native "load_msg" panel: above the world, under the game's canvases.
  static constexpr int kNativeSorting = 1;

  bool IsAdReady(const std::string& adName) override;
  void OpenAd(const std::string& adName, AdCallback callBackFun) override;
  void OpenAdYs(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                float winSizeH) override;
  void CloseAd(const std::string& adName) override;
  void LoadAds() override;
  bool TakesBackKey() override;
  void Track(const AnalyticsEvent& event) override;
  std::string GetPrjid() override;
  std::string GetChannel() override;
  void OpenPrivacyPolicy() override;
  void OpenUserAgreementNoCompany() override;
  void SetKeyEnable() override;
  void ApplicationExit() override;
  bool IsSupportExit() override;
  void OpenExitGame() override;
  void OpenMoreGame() override;
  void SetPushItemVisible(bool isVisible) override;

  // One line of analytics.jsonl (no newline).
  static std::string ToJsonLine(const AnalyticsEvent& event, int64_t utcSeconds);
  // The ad panel of the current engine (made on first use).
  AdPanel* Panel();

 private:
  // Opens a page in the browser; when none can be asked, shows the address in a toast and logs it.
  void OpenPage(const std::string& url);
  static constexpr float kAddressSeconds = 4;

  engine::GameObject* Overlay();
  // The banner and the native box show while the game wants them and ads are on: the player who
  // turned ads off sees neither, and sees them again when ads come back on.
  void ShowPlaceholders();
  bool bannerWanted_ = false;
  bool loadMsgWanted_ = false;
  engine::ScopedConnection adsSwitch_;
  engine::Ref<engine::GameObject> overlay_;
  engine::Ref<AdPanel> panel_;
  engine::Ref<engine::GameObject> native_;
  engine::Ref<engine::GameObject> loadMsg_;
  engine::Ref<engine::GameObject> banner_;
  engine::Ref<engine::GameObject> promo_;
  // The promotion icon calls back into this publisher, which is no scene object and may go
  // before the icon: its press ends with the publisher.
  engine::ScopedConnection promoPress_;
  bool warnedNoDataDir_ = false;
  std::string warnedPath_;  // the analytics file a failure was last reported for
};
