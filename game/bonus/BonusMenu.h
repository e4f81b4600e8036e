#pragma once
// The menus around every bonus level's mini-game: start menu, tutorial hint, end menu with the
// result and the reward, the triple reward by a rewarded ad, paying and leaving for Gameplay.
// Each mini-game's menu controller derives from this and gives its row of `BonusFamily`; the
// mini-game itself only calls HideTutorial() at the first interaction and EndLevel() at the end.
//
// The scene fills the references (BonusSceneKit does it for the standard menu canvas).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/bonus/BonusFamily.h"

namespace engine {
class GameObject;
class Text;
class Image;
class ParticleSystem;
}  // namespace engine

class BonusMenu : public engine::Behaviour {
 public:
  static constexpr int64_t kRewardCap = 250000;

  // ---- scene references ----
  engine::Ref<engine::GameObject> startMenu;
  engine::Ref<engine::GameObject> tutorialObject;
  engine::Ref<engine::Text> tutorialText;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::GameObject> endLevelMenu;
  engine::Ref<engine::Text> rewardAmount;
  engine::Ref<engine::GameObject> startButton;
  engine::Ref<engine::Text> levelResultText;
  engine::Ref<engine::Image> banner;
  engine::Color orange = engine::Color::Hex(0xF39C12);  // banner of a failed level
  engine::Ref<engine::GameObject> button3x;
  engine::Ref<engine::ParticleSystem> ps;

  // ---- state ----
  int64_t rewardMoney = 0;
  int32_t tutorialIndex = 0;  // step of a moving-finger tutorial
  std::string AdName;         // placement opened when leaving
  bool AdState = false;       // a triple-reward ad was requested in this scene
  bool moneyAdded = false;    // the reward was paid; guards every pay path
  bool startMenuClosed = false;
  // Where leaving goes instead of the next day (a game carried over another scene closes
  // there); empty: the level advances and Gameplay loads.
  std::function<void()> onLeave;

  explicit BonusMenu(BonusFamily family = BonusFamily::Standard()) : family_(std::move(family)) {}
  const BonusFamily& family() const { return family_; }

  // One fifth (or 1/divisor) of the cash, at most kRewardCap.
  static int64_t RewardFor(int64_t cash, int64_t divisor = 5);

  void Awake() override;
  void OnDisable() override;
  // A fault stopped the game: the level ends as lost and its end menu shows, the way on.
  void OnFaulted() override;

  void HideTutorial();
  // The reward by the standard rule: a share of the cash when won, 0 when lost.
  void EndLevel(bool success);
  // A reward decided by the game (the race pays what the line earned or lost).
  void EndLevel(bool success, int64_t reward);
  virtual void SuccessMenu();
  virtual void FailMenu();
  // Shows the banner and the end menu and dispatches "OPENYUANS" (where the row has it).
  void ActivateEndMenu();
  void Continue();
  void GoBack();
  void Get3XReward();
  void FinishRewarded(int64_t money);

  bool ended() const { return ended_; }
  bool ended_success() const { return success_; }

 protected:
  // The creation step: hides the hint, the finger and the end menu (per the row).
  virtual void Created();
  // Closes the start menu and shows the hint with the row's text (the shared start steps).
  void OpenTutorial();
  // Sets the hint text after the first interaction.
  void ShowPlaceHint();

 private:
  void ShowEndMenuPanel();
  void ShowBanner();
  void DispatchOpenYuans();
  std::string LevelName() const;

  BonusFamily family_;
  engine::ScopedConnection rewardConnection_;
  bool ended_ = false;
  bool success_ = false;
};
