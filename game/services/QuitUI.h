#pragma once
// The shell panel that sits with the game's UI from the first scene on: the back key (Escape)
// opens the exit confirmation with the game paused, or hands over to the channel's own exit
// dialog; the legal buttons; the channel's extras ("oppo": more games, "vivo": a contact line);
// the banner at start-up; the native ad and promotion item on the event bus; and a flush of the
// store whenever the app is paused, changes focus or quits.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/EventManager.h"

namespace engine {
class GameObject;
class Button;
}  // namespace engine

class QuitUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Quit;
  engine::Ref<engine::Button> Affirm;
  engine::Ref<engine::Button> Cancel;
  engine::Ref<engine::Button> UserAgreement;         // optional
  engine::Ref<engine::Button> PrivacyPolicy;         // optional
  engine::Ref<engine::GameObject> G_GengDuoJingCai;  // optional
  engine::Ref<engine::GameObject> Emial;
  bool IsQuit = false;
  static QuitUI* Instance;
  std::vector<engine::Ref<engine::GameObject>> PushList;
  engine::Ref<engine::GameObject> OpenKnife;
  static bool IsPush;

  // True while an exit panel holds the game paused (time must not be resumed under it).
  static bool IsGamePaused();

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  // The back key's action (also what a release of Escape does).
  void Back();
  void AffirmBut();
  void CancelBut();
  void UserAgreementBut();
  void PrivacyPolicyBut();
  void GengDuoJingCai();
  void ShotPush();
  void HidePush();
  void OPENYUANS(const std::any& arg);
  void PUSHITEM(const std::any& arg);
  // Whether the trading day's start menu is what the player sees (or no game runs).
  static bool StartMenuShown();
  bool PushBool() const;

 private:
  Vek::EventManager::ListenerPtr openYuansListener_;
  Vek::EventManager::ListenerPtr pushItemListener_;
  bool backForHelp_ = false;
  bool helpShown_ = false;  // the keyboard help at the end of the last frame
};
