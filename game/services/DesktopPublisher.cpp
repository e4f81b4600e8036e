/*
 * Draws ads, the native box, the banner and the promotion icon as UI objects, writes analytics to
 * a file and hands pages to the platform. Each object is built on its first request and kept in a
 * Ref; when that Ref is empty the next request builds it again. OpenAd takes one of three paths:
 * the banner records that it is wanted, a request that cannot be served answers false at once, and
 * the rest run on the ad panel, whose end callback informs AdManager and then the caller.
 * ShowPlaceholders combines the wanted flags with the ads switch. Calls such as OpenAd and Track
 * return early when there is no current engine.
 */
#include "game/services/DesktopPublisher.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SafeOpen.h"
#include "engine/core/Screen.h"
#include "engine/core/UtcClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Tr.h"
#include "game/services/AdManager.h"
#include "game/services/AdPanel.h"
#include "game/services/AdPlacements.h"
#include "game/services/AdsSwitch.h"
#include "game/services/DesktopAdNetwork.h"
#include "game/services/HintPanel.h"
#include "game/services/PublisherConfig.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/PopIn.h"
#include "game/ui/PublisherPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;
using P = PublisherPaths;

namespace {
// These two placement names get their own drawing. OpenAdYs ignores names other than load_msg, and
// OpenAd sends names other than banner to the ad panel.
constexpr const char* kLoadMsg = "load_msg";
constexpr const char* kBanner = "banner";
}  // namespace

DesktopPublisher::DesktopPublisher() {
  // The handler captures this, so the connection is held in a member and ends with the publisher.
  // The bool is ignored because ShowPlaceholders reads the switch itself.
  adsSwitch_ = AdsSwitch::Changed().Connect([this](bool) { ShowPlaceholders(); });
}

// Either object may not exist yet, so each is tested first. OpenAd and OpenAdYs call this after
// building, which applies the current switch to a new object as well.
void DesktopPublisher::ShowPlaceholders() {
  const bool on = AdsSwitch::On();
  if (banner_) banner_->SetActive(bannerWanted_ && on);
  if (loadMsg_) loadMsg_->SetActive(loadMsgWanted_ && on);
}

GameObject* DesktopPublisher::Overlay() {
  if (overlay_) return overlay_.Get();
  GameObject* canvas = UiKit::MakeCanvas(ObjectPath::Name(P::kOverlay), kOverlaySorting);
  // Keeps the canvas across scene loads, and with it its children: the ad panel, the banner, the
  // promotion icon and the loading component.
  DontDestroyOnLoad(canvas);
  overlay_ = canvas;
  return canvas;
}

// Builds the whole ad panel once and hands AdPanel the texts and the fill image it has to update.
// The AdPanel component sits on the group, not on the card, so the group holds the backdrop, the
// card and the button together.
AdPanel* DesktopPublisher::Panel() {
  if (panel_) return panel_.Get();
  Transform* root = Overlay()->transform();
  GameObject* go = UiKit::MakeGroup(root, ObjectPath::Name(P::kAdPanel));
  // The backdrop takes every press, so the game under the ad cannot be used.
  UiKit::MakeBackdrop(go->transform(), ObjectPath::Name(P::kAdBackdrop), Color(0, 0, 0, 0.95f));
  GameObject* card = UiKit::MakePanel(go->transform(), ObjectPath::Name(P::kAdCard), {{0, 120}, {880, 1040}});
  PopIn::Attach(card);
  Transform* c = card->transform();
  auto* panel = go->AddComponent<AdPanel>();
  panel->titleText =
      UiKit::MakeText(c, "Title", "广告", UiKit::kTitle, UiKit::kText, {{0, -80}, {820, 100}, {0.5f, 1}}, true);
  panel->rewardText =
      UiKit::MakeText(c, "Reward", "", UiKit::kBody, UiKit::kGold, {{0, -180}, {820, 70}, {0.5f, 1}}, true);
  Sprite adIcon;
  adIcon.kind = SpriteKind::Icon;
  adIcon.variant = kIconAd;
  UiKit::MakeImage(c, "Icon", adIcon, UiKit::kGold, {{0, 90}, {220, 220}});
  panel->countdownText = UiKit::MakeText(c, "Countdown", "5", 120, UiKit::kText, {{0, -110}, {400, 160}}, true);
  panel->hintText = UiKit::MakeText(c, "Hint", "", UiKit::kCaption, UiKit::kMuted, {{0, -230}, {820, 60}});
  Image* track = UiKit::MakeImage(c, ObjectPath::Name(P::kAdProgress), UiKit::Rounded(16, 0), UiKit::kPanelEdge,
                                  {{0, 100}, {760, 32}, {0.5f, 0}});
  Image* fill = UiKit::MakeImage(track->transform(), ObjectPath::Name(P::kAdProgressFill), UiKit::Rounded(16, 0),
                                 UiKit::kGold, {{0, 0}, {760, 32}});
  // A filled image draws only a fraction of its width: fillAmount 0.25 shows 190 of the 760 units.
  // It starts at 0, an empty bar over the track.
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  panel->progressFill = fill;
  AdPanel* raw = panel;
  // The button is a child of the object that carries the AdPanel, so the captured pointer and the
  // button belong to the same tree and go together.
  Button* button = UiKit::MakeButton(
      go->transform(), ObjectPath::Name(P::kAdClose), "跳过", UiKit::ButtonStyle::Secondary,
      {{0, 380}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, raw, [raw] { raw->Press(); });
  // The button's one text is its label.
  panel->buttonText = button->gameObject()->GetComponentInChildren<Text>();
  // Left inactive, so a caller that merely asks for the panel puts no ad on screen.
  go->SetActive(false);
  panel_ = panel;
  return panel;
}

// One setting answers for every placement; the name makes no difference.
bool DesktopPublisher::IsAdReady(const std::string& adName) {
  (void)adName;
  return PublisherConfig::Current().adsReady;
}

void DesktopPublisher::LoadAds() {
  if (!Engine::CurrentOrNull()) return;
  GameObject* overlay = Overlay();
  // A repeated call reuses the component already on the overlay instead of adding a second timer
  // beside it.
  auto* network = overlay->GetComponent<DesktopAdNetwork>();
  if (!network) network = overlay->AddComponent<DesktopAdNetwork>();
  network->StartLoading(PublisherConfig::Current().adLoadSeconds);
}

// Tests panel_ directly instead of calling Panel(), so asking about the back key never builds the
// ad UI.
bool DesktopPublisher::TakesBackKey() { return panel_ && panel_->TakesBackKey(); }

// A non-empty callback makes the ad a rewarded one, an empty one an interstitial, and that choice
// decides which AdManager events are raised. On failure the callback runs inside this call, before
// OpenAd returns, so callers must be ready for an immediate answer.
void DesktopPublisher::OpenAd(const std::string& adName, AdCallback callBackFun) {
  if (!Engine::CurrentOrNull()) {
    if (callBackFun) callBackFun(false);
    return;
  }
  // Handled before the readiness test, so adsReady has no effect on the banner.
  if (adName == kBanner) {
    if (!banner_) {
      Image* strip = UiKit::MakeImage(Overlay()->transform(), ObjectPath::Name(P::kBanner), Sprite{}, UiKit::kPanel,
                                      {{0, 0}, {1080, 110}, {0.5f, 0}, {0.5f, 0}});
      // A picture only: the game's buttons under it still take presses.
      strip->raycastTarget = false;
      strip->color.a = 0.85f;
      UiKit::MakeText(strip->transform(), "Label", "广告横幅", UiKit::kCaption, UiKit::kMuted, {{0, 0}, {1080, 110}});
      banner_ = strip->gameObject();
      // Raised when the strip is built, not each time the banner is shown again.
      if (AdManager::instance) AdManager::instance->BannerAdLoadedEvent();
    }
    bannerWanted_ = true;
    ShowPlaceholders();
    return;
  }
  // Must be worked out before callBackFun is moved into the lambda below, because a moved-from
  // function no longer tells whether there was a callback.
  const bool rewarded = static_cast<bool>(callBackFun);
  AdManager* events = AdManager::instance;
  if (!IsAdReady(adName)) {
    if (events) rewarded ? events->RewardedVideoAdShowFailedEvent() : events->InterstitialAdShowFailedEvent();
    if (callBackFun) callBackFun(false);
    return;
  }
  AdPanel* panel = Panel();
  if (panel->IsShowing()) {
    // One ad at a time: a second request while one is on screen fails at once.
    Log::Warn("OpenAd " + adName + ": an ad is already on screen");
    if (callBackFun) callBackFun(false);
    return;
  }
  if (events) rewarded ? events->RewardedVideoAdOpenedEvent() : events->InterstitialAdShowSucceededEvent();
  // The network's events come first, as an ad network reports them, then the caller hears.
  panel->Show(AdPlacements::RewardOf(adName), PublisherConfig::Current().adSeconds, rewarded,
              [rewarded, cb = std::move(callBackFun)](bool watched) {
                // The instance is read again here, since the manager found when the ad opened may
                // be gone by the time it ends. For a rewarded ad watched to the end the order is
                // opened, rewarded, closed, then the caller's callback; closed early, the rewarded
                // event is left out.
                if (AdManager* e = AdManager::instance) {
                  if (rewarded) {
                    if (watched) e->RewardedVideoAdRewardedEvent();
                    e->RewardedVideoAdClosedEvent();
                  } else {
                    e->InterstitialAdClosedEvent();
                  }
                }
                if (cb) cb(watched);
              });
}

void DesktopPublisher::OpenAdYs(const std::string& adName, float width, float height, float x, float y, float winSizeW,
                                float winSizeH) {
  // The window sizes are divisors below, so zero or negative ones are refused along with unknown
  // names.
  if (!Engine::CurrentOrNull() || adName != kLoadMsg || winSizeW <= 0 || winSizeH <= 0) return;
  if (!loadMsg_) {
    // Under the game's own canvases: the native ad sits behind the popup it goes with and never
    // covers its buttons.
    if (!native_) {
      GameObject* canvas = UiKit::MakeCanvas(ObjectPath::Name(P::kNative), kNativeSorting);
      DontDestroyOnLoad(canvas);
      native_ = canvas;
    }
    GameObject* go =
        UiKit::MakePanel(native_->transform(), ObjectPath::Name(P::kLoadMsg), {{0, 0}, {100, 100}, {0, 0}, {0, 0}});
    go->GetComponent<Image>()->raycastTarget = false;
    UiKit::MakeText(go->transform(), "Label", "原生广告", UiKit::kCaption, UiKit::kMuted,
                    {{0, -40}, {400, 60}, {0.5f, 1}});
    loadMsg_ = go;
  }
  // The publisher measures from the top left of the device screen; ours is the logical screen
  // from the bottom left.
  const float sx = static_cast<float>(Screen::kWidth) / winSizeW;
  // Example: with a logical height of 2000 and winSizeH 1000, sy is 2. A box at y 100 with height
  // 50 ends 150 below the top, so its bottom edge lands at 2000 - 150 * 2 = 1700 and its height
  // becomes 100.
  const float sy = static_cast<float>(Screen::kHeight) / winSizeH;
  auto* rt = loadMsg_->transform()->AsRect();
  // Size and position are set on every call, so an existing box moves to the new rectangle and the
  // 100 by 100 it was built with never matters.
  rt->sizeDelta = {width * sx, height * sy};
  rt->anchoredPosition = {x * sx, static_cast<float>(Screen::kHeight) - (y + height) * sy};
  loadMsgWanted_ = true;
  ShowPlaceholders();
}

// Clears the wanted flag and hides the object, which is kept for the next opening. Other names
// change nothing, and an ad running on the panel is not closed from here.
void DesktopPublisher::CloseAd(const std::string& adName) {
  if (adName == kLoadMsg) loadMsgWanted_ = false;
  if (adName == kBanner) bannerWanted_ = false;
  ShowPlaceholders();
}

std::string DesktopPublisher::ToJsonLine(const AnalyticsEvent& event, int64_t utcSeconds) {
  // The ordered variant keeps keys in insertion order, so each line begins with time, type and
  // event. Empty label and attributes are left out: a LevelFinish with neither has just those
  // three keys and score.
  nlohmann::ordered_json j;
  j["time"] = utcSeconds;
  j["type"] = AnalyticsEvent::KindName(event.kind);
  j["event"] = event.name;
  if (!event.label.empty()) j["label"] = event.label;
  if (!event.attributes.empty()) j["attributes"] = event.attributes;
  if (event.kind == AnalyticsEvent::Kind::LevelFinish || event.kind == AnalyticsEvent::Kind::LevelFail)
    j["score"] = event.score;
  // Indent -1 keeps the object on one line, and line breaks inside strings are escaped, so one
  // event stays one line. Invalid UTF-8 is replaced; the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DesktopPublisher::Track(const AnalyticsEvent& event) {
  if (!Engine::CurrentOrNull()) return;
  const std::string& dir = Application::persistentDataPath();
  if (dir.empty()) {
    if (!warnedNoDataDir_) Log::Debug("analytics: no data folder in this run; events are not written");
    warnedNoDataDir_ = true;
    return;
  }
  std::filesystem::path path = std::filesystem::path(dir) / PublisherConfig::Current().analyticsFile;
  // A regular file only, appended without blocking: a FIFO or a device there must never hang
  // the game, a symlink never send the events elsewhere. The failure is said once per file.
  std::string error;
  if (!SafeOpen::WriteFile(path, SafeOpen::Mode::Append, ToJsonLine(event, UtcClock::Now()) + "\n", error)) {
    // Only the last failing path is remembered, so failures on another file are reported again.
    // Each event still tries the file, even after a failure.
    if (warnedPath_ != path.string())
      Log::Warn("analytics: cannot append to " + path.string() + " (" + error +
                "); events of this run are not written. Check that the data folder is writable.");
    warnedPath_ = path.string();
  }
}

std::string DesktopPublisher::GetPrjid() { return PublisherConfig::Current().projectId; }

std::string DesktopPublisher::GetChannel() { return PublisherConfig::Current().channel; }

void DesktopPublisher::OpenPage(const std::string& url) {
  // OpenURL is reached only with a current engine, and a true result ends the method here.
  if (!Engine::CurrentOrNull() || Application::OpenURL(url)) return;
  // No browser took the page: the player reads the address on screen and can copy it from the log.
  Log::Info("no browser could show " + url + "; open it by hand");
  if (HintPanel* hint = HintPanel::Instance()) hint->Show(tr("无法打开浏览器，请手动访问:\n{}", url), kAddressSeconds);
}

void DesktopPublisher::OpenPrivacyPolicy() { OpenPage(PublisherConfig::Current().privacyUrl); }

void DesktopPublisher::OpenUserAgreementNoCompany() { OpenPage(PublisherConfig::Current().termsUrl); }

// Escape already works as the back key on the desktop.
void DesktopPublisher::SetKeyEnable() {}

void DesktopPublisher::ApplicationExit() {
  if (!Engine::CurrentOrNull()) return;
  // Preferences are saved before the quit is requested, so that changes still in memory are not
  // lost.
  PlayerPrefs::Save();
  Application::Quit();
}

// The desktop has no channel exit dialog of its own; the game's exit panel is used.
bool DesktopPublisher::IsSupportExit() { return false; }

void DesktopPublisher::OpenExitGame() {}

void DesktopPublisher::OpenMoreGame() { OpenPage(PublisherConfig::Current().moreGamesUrl); }

// The first call builds the icon even when isVisible is false; the last line then hides it.
void DesktopPublisher::SetPushItemVisible(bool isVisible) {
  if (!Engine::CurrentOrNull()) return;
  if (!promo_) {
    // Its own slot: the fourth of the start menu's left column, under the mine.
    Button* b = UiKit::MakeIconButton(Overlay()->transform(), ObjectPath::Name(P::kPushItem), kIconGift, "推荐",
                                      {{UiKit::kEdge + 100, -1130}, {120, 120}, {0, 1}}, nullptr);
    // The icon is made without a handler and connected here, so that promoPress_ owns the
    // connection. If the icon is built again, the new connection replaces the old one.
    promoPress_ = b->onClick.Connect([this] { OpenMoreGame(); });
    promo_ = b->gameObject();
  }
  promo_->SetActive(isVisible);
}
