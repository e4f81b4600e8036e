/*
 * Turns ad and analytics calls into entries in public vectors that a test reads afterwards. A
 * callback given to OpenAd either runs inside that call or waits in held_ until FinishHeldAd runs
 * it. Planted faults throw before anything is recorded.
 */
#include "tests/support/RecordingPublisher.h"

#include <algorithm>
#include <stdexcept>

bool RecordingPublisher::FinishHeldAd(bool watched) {
  if (!held_) return false;
  auto cb = std::move(held_);
  // Emptied before the call, so that an ad the callback itself opens can be held without being
  // wiped afterwards.
  held_ = nullptr;
  cb(watched);
  return true;
}

int RecordingPublisher::Count(AnalyticsEvent::Kind kind, const std::string& name) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(),
                                        [&](const AnalyticsEvent& e) { return e.kind == kind && e.name == name; }));
}

bool RecordingPublisher::IsAdReady(const std::string& adName) {
  (void)adName;
  return adsReady;
}

void RecordingPublisher::OpenAd(const std::string& adName, AdCallback callBackFun) {
  openedAds.push_back(adName);
  if (!callBackFun) return;
  switch (adOutcome) {
    case AdOutcome::Watched:
      callBackFun(true);
      break;
    case AdOutcome::ClosedEarly:
      callBackFun(false);
      break;
    case AdOutcome::Held:
      // Replaces a callback still held from an earlier ad, which then never runs.
      held_ = std::move(callBackFun);
      break;
  }
}

void RecordingPublisher::OpenAdYs(const std::string& adName, float width, float height, float x, float y,
                                  float winSizeW, float winSizeH) {
  openedAds.push_back(adName);
  loadMsgs.push_back({width, height, x, y, winSizeW, winSizeH});
}

void RecordingPublisher::CloseAd(const std::string& adName) {
  if (!throwOnCloseAd.empty() && adName == throwOnCloseAd) throw std::runtime_error("planted fault closing " + adName);
  closedAds.push_back(adName);
}

void RecordingPublisher::Track(const AnalyticsEvent& event) {
  // Thrown before the push, so Count does not see the failed event.
  if (!throwOnEvent.empty() && event.name == throwOnEvent) throw std::runtime_error("planted fault in " + event.name);
  events.push_back(event);
}
