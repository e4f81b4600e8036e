#pragma once
// What every plan of the bot sees and does through: one reader of the screen. It finds objects
// by path, by name or by component, reads the game's state, and presses with the same pointer
// events a mouse makes (a press is down on one frame and up on a later one, then a short pause).
// It also keeps what belongs to the screen in front of the bot rather than to one plan: how long
// it has been up, whether its rewarded offer was tried, and whether a press that leaves it was made.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class HeadlessDriver;
}
class GameManager;
class UIManager;

class AutoplayScreen {
 public:
  // A person's pace: a press, then a short look before the next one.
  static constexpr float kPressGap = 0.12f;
  // How often the bot looks at the screen when it has nothing to press.
  static constexpr float kLookGap = 0.05f;

  // The windows that can stand over the desk, in the order the bot answers them.
  enum class Window { None, WelcomeBack, TradeUpgrade, Rent, Stats, Wheel };

  explicit AutoplayScreen(engine::HeadlessDriver& driver);

  // ---- reading ----
  // Build index of the loaded scene.
  int scene() const;
  bool InScene(int scene) const { return this->scene() == scene; }
  // One of the bonus levels' scenes.
  static bool IsBonusLevel(int scene);
  bool InBonusLevel() const { return IsBonusLevel(scene()); }
  // The game controller, or null before the game has started.
  UIManager* ui() const;
  // The trading day's controller, or null away from the desk.
  GameManager* game() const;
  // The items owned, counted in the purchase-status strings of every kind.
  int32_t OwnedItems() const;
  engine::GameObject* Find(const std::string& path) const;
  // The first active object of that name, wherever it hangs.
  engine::GameObject* FindNamed(const std::string& name) const;
  template <class T>
  T* FindNamedWith(const std::string& name) const {
    engine::GameObject* go = FindNamed(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* FindOfType() const {
    return engine::FindObjectOfType<T>();
  }
  bool Shows(const std::string& path) const { return Active(Find(path)); }
  static bool Active(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // Active, and a button on it takes presses.
  static bool Pressable(engine::GameObject* go);
  // The first window over the desk that shows.
  Window TopWindow() const;
  // A main camera to see the world through.
  bool SeesWorld() const;
  engine::Vector2 ScreenPoint(engine::Vector3 world) const;
  // The paths of the buttons a player could press now, for a message when the bot is stuck.
  std::string DescribeButtons() const;

  // ---- pressing: each is one press, so a plan makes at most one per look ----
  bool Press(engine::GameObject* go, int holdFrames = 1);
  bool PressPath(const std::string& path, int holdFrames = 1);
  bool PressNamed(const std::string& name, int holdFrames = 1);
  // A rewarded offer is tried once per screen: one that pays nothing is not watched again and again.
  bool PressOfferPath(const std::string& path);
  bool PressOfferNamed(const std::string& name);
  bool offerTried() const { return offerTried_; }
  void Hold(engine::Vector2 p, int frames);
  // Holds at `p`, slides by `by` on the next frame and lets go after `frames`: a finger sliding.
  void HoldAndSlide(engine::Vector2 p, int frames, engine::Vector2 by);
  // Down at `from`, moves to `to` over `frames` frames, up there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int frames);

  // ---- the screen in front of the bot ----
  // Seconds of game time since the scene or the menu last changed.
  float secondsOnScreen() const { return onScreen_; }
  // A press that leaves the screen was made; the scene fades out after it.
  void NoteLeaving() {
    leaving_ = true;
    leavingSince_ = onScreen_;
  }
  bool leaving() const { return leaving_; }
  // Still within the few seconds a scene takes to fade out after that press.
  bool StillLeaving() const { return leaving_ && leavingSince_ + 3 > onScreen_; }
  void ForgetLeaving() { leaving_ = false; }
  // Counts the bot's looks (one per decision), so a plan can tell a screen it saw on the last look.
  int look() const { return look_; }

  // ---- the bot's clock, run by the player ----
  // Moves the press or drag under way on by a frame, or lets the pause after one run down. True
  // while either keeps the bot from looking.
  bool Step(float dt);
  void BeginLook() { ++look_; }
  // After a look: the next one comes a little later unless a press started.
  void EndLook();
  void Tick(float dt) { onScreen_ += dt; }
  // The scene or the menu changed: what was tried on the last one is forgotten.
  void NewScreen();

 private:
  // The press under way: down on one frame, up on a later one.
  struct PressState {
    bool active = false;
    engine::Vector2 point{};
    int framesLeft = 0;
    bool drag = false;  // moves `dragBy` once pressed, as a finger sliding sideways
    engine::Vector2 dragBy{};
  };
  // The drag under way (a rope's end).
  struct DragState {
    bool active = false;
    engine::Vector2 from{}, to{};
    int frames = 0, done = 0;
  };

  engine::HeadlessDriver& driver_;
  PressState press_;
  DragState drag_;
  float cooldown_ = 0;  // seconds until the next look
  float onScreen_ = 0;
  bool offerTried_ = false;
  bool leaving_ = false;
  float leavingSince_ = 0;
  int look_ = 0;
};
