#pragma once
// A publisher for tests: records every call and answers ads with a chosen outcome.
#include <string>
#include <vector>

#include "game/services/PublisherServices.h"

class RecordingPublisher : public PublisherServices {
 public:
  enum class AdOutcome { Watched, ClosedEarly, Held };

  // What OpenAd does with a callback: report watched or closed early at once, or hold it until
  // FinishHeldAd.
  AdOutcome adOutcome = AdOutcome::Watched;
  bool adsReady = true;
  std::string projectId = "test-project";
  std::string channel = "test";
  bool supportExit = false;  // the channel has its own exit dialog

  struct LoadMsg {
    float width, height, x, y, winSizeW, winSizeH;
  };

  std::vector<AnalyticsEvent> events;
  std::vector<std::string> openedAds;
  std::vector<std::string> closedAds;
  std::vector<LoadMsg> loadMsgs;
  std::vector<std::string> pages;  // "privacy", "agreement", "more_games", "exit_dialog"
  std::vector<bool> pushItem;      // every SetPushItemVisible
  // A planted fault: tracking an event of this name, or closing an ad of this name, throws.
  std::string throwOnEvent;
  std::string throwOnCloseAd;
  int keyEnables = 0;
  int exits = 0;

  // Reports the held ad's outcome; false when none is held.
  bool FinishHeldAd(bool watched);
  bool HasHeldAd() const { return static_cast<bool>(held_); }
  // Events of one kind with that name.
  int Count(AnalyticsEvent::Kind kind, const std::string& name) const;

  bool IsAdReady(const std::string& adName) override;
  void OpenAd(const std::string& adName, AdCallback callBackFun) override;
  void OpenAdYs(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                float winSizeH) override;
  void CloseAd(const std::string& adName) override;
  void Track(const AnalyticsEvent& event) override;
  std::string GetPrjid() override { return projectId; }
  std::string GetChannel() override { return channel; }
  void OpenPrivacyPolicy() override { pages.push_back("privacy"); }
  void OpenUserAgreementNoCompany() override { pages.push_back("agreement"); }
  void SetKeyEnable() override { ++keyEnables; }
  void ApplicationExit() override { ++exits; }
  bool IsSupportExit() override { return supportExit; }
  void OpenExitGame() override { pages.push_back("exit_dialog"); }
  void OpenMoreGame() override { pages.push_back("more_games"); }
  void SetPushItemVisible(bool isVisible) override { pushItem.push_back(isVisible); }

 private:
  AdCallback held_;
};
