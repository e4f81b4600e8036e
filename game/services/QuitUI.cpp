/*
 * Turns a release of Escape into an exit confirmation and keeps the shell's ad and promotion
 * events wired. Start binds the buttons and registers two bus listeners, and OnDestroy removes
 * those listeners. Update decides whether the key was meant for something else and otherwise calls
 * Back, which hands over to the platform's exit dialog or shows the Quit panel. IsQuit and the
 * time scale change together in Back and CancelBut, so IsGamePaused tells other code whether time
 * may be resumed.
 */
#include "game/services/QuitUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/core/KeyboardControls.h"
#include "game/core/UIManager.h"
#include "game/services/CoreManager.h"
#include "game/services/OruADManager.h"
#include "game/services/PayManager.h"
#include "game/services/Publisher.h"
#include "game/services/PushItem.h"
#include "game/services/ToolManager.h"
#include "game/services/VekADManager.h"

using namespace engine;

QuitUI* QuitUI::Instance = nullptr;
bool QuitUI::IsPush = false;

namespace {
constexpr const char* kLoadMsg = "load_msg";

void Dispatch(const std::string& name, bool flag) { Vek::EventManager::eventManager.DispatchEvent(name, flag); }

// An unset button is skipped, which lets Start bind the optional buttons without checking them
// first. The callback holds a plain pointer to the panel, not a Ref.
void Bind(const Ref<Button>& button, Ref<QuitUI> self, void (QuitUI::*fn)()) {
  if (!button) return;
  QuitUI* ui = self.Get();
  button->onClick.AddListener(ui, [ui, fn] { (ui->*fn)(); });
}
}  // namespace

bool QuitUI::IsGamePaused() { return Instance && Instance->IsQuit; }

void QuitUI::Awake() {
  Instance = this;
  Time::SetTargetFrameRate(60);
  // Debug lines stay off in the program (its log starts at Info); tests raise the level to read them.
}

void QuitUI::Start() {
  const std::string channel = Oru::CoreManager::Instance().GetChannel();
  Ref<QuitUI> self = this;
  if (G_GengDuoJingCai) {
    const bool oppo = channel == "oppo";
    G_GengDuoJingCai->SetActive(oppo);
    // The click is bound only on the channel that shows the object.
    if (oppo)
      if (auto* b = G_GengDuoJingCai->GetComponent<Button>()) Bind(Ref<Button>(b), self, &QuitUI::GengDuoJingCai);
  }
  if (Emial) Emial->SetActive(channel == "vivo");
  Oru::ToolManager::Instance().SetKeyEnable();
  Oru::ADManager::Instance().OpenAd("banner", {});
  Bind(Affirm, self, &QuitUI::AffirmBut);
  Bind(Cancel, self, &QuitUI::CancelBut);
  Bind(UserAgreement, self, &QuitUI::UserAgreementBut);
  Bind(PrivacyPolicy, self, &QuitUI::PrivacyPolicyBut);
  // The listener handles are kept in members because OnDestroy has to pass the same pointers to
  // RemoveEventListener.
  openYuansListener_ = Vek::EventManager::MakeListener([this](const std::any& a) { OPENYUANS(a); });
  pushItemListener_ = Vek::EventManager::MakeListener([this](const std::any& a) { PUSHITEM(a); });
  Vek::EventManager::eventManager.AddEventListener("OPENYUANS", openYuansListener_);
  Vek::EventManager::eventManager.AddEventListener("PUSHITEM", pushItemListener_);
}

void QuitUI::Update() {
  // A press that began on the keyboard help (as the last frame showed it) closes the help only.
  if (Input::GetKeyDown(KeyCode::Escape)) backForHelp_ = helpShown_;
  if (!Input::GetKeyUp(KeyCode::Escape)) return;
  const bool forHelp = backForHelp_;
  // Cleared before the returns below, so a release whose press was not seen here counts as an
  // ordinary back.
  backForHelp_ = false;
  // An ad on screen takes the back key for itself (skip or close).
  if (forHelp || Publisher::Current().TakesBackKey()) return;
  Back();
}

// Recorded after the frame's updates, so the next Update judges a press by what was on screen
// before it, even if the help closes on that same press.
void QuitUI::LateUpdate() { helpShown_ = KeyboardControls::instance && KeyboardControls::instance->HelpShown(); }

void QuitUI::Back() {
  // A platform with its own exit dialog takes over completely: IsQuit stays false and game time
  // runs on.
  if (Oru::PayManager::Instance().IsSupportExit()) {
    Oru::PayManager::Instance().OpenExitGame();
    return;
  }
  // A second back while the panel is open does nothing, so the ads are not requested again.
  if (IsQuit) return;
  Dispatch("PUSHITEM", false);
  PlayerPrefs::Save();
  Vek::ADManager::Instance().OpenAd("exit_game");
  Oru::ADManager::Instance().CloseAd(kLoadMsg);
  // The native ad closed just above is opened again through the bus, by way of the OPENYUANS
  // listener.
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
  IsQuit = true;
  if (Quit) {
    Quit->SetActive(true);
    Quit->transform()->SetAsLastSibling();
  }
  // This also holds timers that run on game time, such as the one-second request lock in
  // Vek::ADManager, until CancelBut sets the scale to 1.
  Time::SetTimeScale(0);
}

void QuitUI::AffirmBut() {
  Log::Debug("确定");
  // Leaving the paused state first means that IsQuit is false and the time scale is 1 again by the
  // time quitting is requested.
  CancelBut();
  Oru::ToolManager::Instance().ApplicationExit();
}

void QuitUI::CancelBut() {
  // The event only asks for the item; PUSHITEM still refuses to show it when IsPush is set or the
  // start menu is not on screen.
  Dispatch("PUSHITEM", true);
  Oru::ADManager::Instance().CloseAd(kLoadMsg);
  if (Quit) Quit->SetActive(false);
  IsQuit = false;
  Time::SetTimeScale(1);
}

void QuitUI::UserAgreementBut() {
  Log::Debug("用户");
  Oru::CoreManager::Instance().OpenUserAgreementNoCompany();
}

void QuitUI::PrivacyPolicyBut() {
  Log::Debug("隐私");
  Oru::CoreManager::Instance().OpenPrivacyPolicy();
}

void QuitUI::GengDuoJingCai() {
  Log::Debug("更多精彩");
  Oru::PayManager::Instance().OpenMoreGame();
}

// False only when OpenKnife is set and active while no entry of PushList is active. An unset
// OpenKnife gives true, and ShotPush then does not ask for the promotion item.
bool QuitUI::PushBool() const {
  for (const auto& item : PushList)
    if (item && item->activeSelf()) return true;
  return !OpenKnife || !OpenKnife->activeSelf();
}

void QuitUI::ShotPush() {
  if (!PushBool()) Dispatch("PUSHITEM", true);
  Oru::ADManager::Instance().CloseAd(kLoadMsg);
}

void QuitUI::HidePush() {
  Dispatch("PUSHITEM", false);
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
}

// A rate of 1 asks for the widest panel OpenLoadMsg places, 95% of the screen width.
void QuitUI::OPENYUANS(const std::any&) { Vek::ADManager::OpenLoadMsg(1); }

bool QuitUI::StartMenuShown() {
  const UIManager* ui = UIManager::instance;
  if (!ui) return true;
  return ui->currentScene == static_cast<int32_t>(UIManager::Scenes::Gameplay) && !ui->tradeStarted &&
         ui->GetMenuState() == UIManager::MenuSelect::start;
}

// The pointer form of any_cast yields null for an empty or differently typed argument, so such an
// event hides the item instead of throwing. Both early returns apply to showing alone; a request
// to hide goes through in any scene.
void QuitUI::PUSHITEM(const std::any& arg) {
  const bool* flag = std::any_cast<bool>(&arg);
  const bool show = flag && *flag;
  Log::Info(std::string("PUSHITEM:") + (show ? "True" : "False"));
  if (show && IsPush) return;
  // The icon has its place on the trading day's start menu only; elsewhere it would cover the
  // scene's own controls.
  if (show && !StartMenuShown()) return;
  PushItem::Instance().SetVisible(show);
}

void QuitUI::OnDestroy() {
  Vek::EventManager::eventManager.RemoveEventListener("OPENYUANS", openYuansListener_);
  Vek::EventManager::eventManager.RemoveEventListener("PUSHITEM", pushItemListener_);
  openYuansListener_.reset();
  pushItemListener_.reset();
  // If another panel's Awake has already taken over Instance, its registration is left alone.
  if (Instance == this) Instance = nullptr;
}

// The flag is ignored, so the store is written on going to the background and again on coming
// back.
void QuitUI::OnApplicationPause(bool) { PlayerPrefs::Save(); }

void QuitUI::OnApplicationFocus(bool) { PlayerPrefs::Save(); }

void QuitUI::OnApplicationQuit() { PlayerPrefs::Save(); }
