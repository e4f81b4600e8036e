// The publisher facades: each binds its platform object once and forwards to it. A facade whose
// binding failed does nothing (and answers false or empty).
#include <utility>

#include "game/core/SingletonCreator.h"
#include "game/core/SingletonInterfaceExtend.h"
#include "game/services/CoreManager.h"
#include "game/services/OruADManager.h"
#include "game/services/PayManager.h"
#include "game/services/Publisher.h"
#include "game/services/PushItem.h"
#include "game/services/TjManager.h"
#include "game/services/ToolManager.h"

namespace {

// Holds one instance per facade type, created by the first call and kept until the program exits.
// The language runs a local static's initialiser once, even if several threads arrive together.
template <class T>
T& FacadeInstance() {
  static std::unique_ptr<T> single = SingletonCreator::CreateSingleton<T>();
  return *single;
}

// The common binding step behind each facade's OnSingletonInit. It passes the facade's own pointer
// by reference to be filled in; the forwarding methods treat a null pointer as unbound.
template <class T>
void Bind(T* facade, const char* tag, std::shared_ptr<PublisherServices>& mInterface) {
  // Comes before the create call, and runs again for each facade that binds, so registration has
  // to tolerate repeats.
  Publisher::RegisterPlatformClasses();
  SingletonInterfaceExtend::AssemblyCreate<T, PublisherServices>(facade, tag, mInterface);
}

}  // namespace

namespace Oru {

// ---- ADManager ----
ADManager& ADManager::Instance() { return FacadeInstance<ADManager>(); }
void ADManager::OnSingletonInit() { Bind(this, "ADManager", mInterface); }
bool ADManager::IsAdReady(const std::string& adName) { return mInterface && mInterface->IsAdReady(adName); }
void ADManager::OpenAd(const std::string& adName, std::function<void(bool)> callBackFun) {
  if (mInterface) {
    // Once bound, answering the callback is the platform's duty; an empty function is passed on as
    // it is.
    mInterface->OpenAd(adName, std::move(callBackFun));
  } else if (callBackFun) {
    // Answers at once, before OpenAd returns, so a caller waiting for the result is not left
    // hanging. Callers must therefore cope with the callback running inside their own call. The
    // emptiness test matters because calling an empty std::function throws.
    callBackFun(false);
  }
}
void ADManager::OpenAdYs(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                         float winSizeH) {
  if (mInterface) mInterface->OpenAdYs(adName, width, height, x, y, winSizeW, winSizeH);
}
void ADManager::CloseAd(const std::string& adName) {
  if (mInterface) mInterface->CloseAd(adName);
}
void ADManager::LoadAds() {
  if (mInterface) mInterface->LoadAds();
}

// ---- TjManager ----
TjManager& TjManager::Instance() { return FacadeInstance<TjManager>(); }
void TjManager::OnSingletonInit() { Bind(this, "TjManager", mInterface); }
// The one route for analytics: the methods below build an event and pass it here. An event sent
// while unbound is dropped, not queued.
void TjManager::Send(AnalyticsEvent event) {
  if (mInterface) mInterface->Track(event);
}
// The braces fill the event by position: kind, event id or level, label, attributes, score.
// Changing the field order of AnalyticsEvent means changing each of these calls.
void TjManager::TJCustomEvent(const std::string& eventId) { Send({AnalyticsEvent::Kind::Custom, eventId, {}, {}, {}}); }
void TjManager::TJCustomEvent(const std::string& eventId, const std::string& label) {
  Send({AnalyticsEvent::Kind::Custom, eventId, label, {}, {}});
}
void TjManager::TJCustomEvent(const std::string& eventId, const Attributes& attributes) {
  Send({AnalyticsEvent::Kind::Custom, eventId, {}, attributes, {}});
}
// The level takes the slot that custom events use for their id, and the score slot stays empty
// because a start has none.
void TjManager::StartLevel(const std::string& level) { Send({AnalyticsEvent::Kind::LevelStart, level, {}, {}, {}}); }
void TjManager::FinishLevel(const std::string& level, const std::string& score) {
  Send({AnalyticsEvent::Kind::LevelFinish, level, {}, {}, score});
}
// Differs from FinishLevel only in the kind, so a failed level still reports its score.
void TjManager::FailLevel(const std::string& level, const std::string& score) {
  Send({AnalyticsEvent::Kind::LevelFail, level, {}, {}, score});
}

// ---- CoreManager ----
CoreManager& CoreManager::Instance() { return FacadeInstance<CoreManager>(); }
void CoreManager::OnSingletonInit() { Bind(this, "CoreManager", mInterface); }
// An empty string may mean that no platform is bound, so callers should not take it for a real
// identifier.
std::string CoreManager::GetPrjid() { return mInterface ? mInterface->GetPrjid() : std::string(); }
std::string CoreManager::GetChannel() { return mInterface ? mInterface->GetChannel() : std::string(); }
void CoreManager::OpenPrivacyPolicy() {
  if (mInterface) mInterface->OpenPrivacyPolicy();
}
void CoreManager::OpenUserAgreementNoCompany() {
  if (mInterface) mInterface->OpenUserAgreementNoCompany();
}
// False covers two cases: no platform is bound, or the bound one is not ready yet.
bool CoreManager::IsReady() { return mInterface && mInterface->IsReady(); }

// ---- ToolManager ----
ToolManager& ToolManager::Instance() { return FacadeInstance<ToolManager>(); }
void ToolManager::OnSingletonInit() { Bind(this, "ToolManager", mInterface); }
void ToolManager::SetKeyEnable() {
  if (mInterface) mInterface->SetKeyEnable();
}
// While unbound this simply returns and the program keeps running.
void ToolManager::ApplicationExit() {
  if (mInterface) mInterface->ApplicationExit();
}

// ---- PayManager ----
PayManager& PayManager::Instance() { return FacadeInstance<PayManager>(); }
void PayManager::OnSingletonInit() { Bind(this, "PayManager", mInterface); }
// Unbound gives the same answer as a platform without exit support. OpenExitGame does not check
// this itself, so the test is left to the caller.
bool PayManager::IsSupportExit() { return mInterface && mInterface->IsSupportExit(); }
void PayManager::OpenExitGame() {
  if (mInterface) mInterface->OpenExitGame();
}
void PayManager::OpenMoreGame() {
  if (mInterface) mInterface->OpenMoreGame();
}

}  // namespace Oru

// ---- PushItem ----
PushItem& PushItem::Instance() { return FacadeInstance<PushItem>(); }
void PushItem::OnSingletonInit() { Bind(this, "PushItem", mInterface); }
// A change made while unbound is lost; nothing remembers it for later.
void PushItem::SetVisible(bool isVisible) {
  if (mInterface) mInterface->SetPushItemVisible(isVisible);
}
