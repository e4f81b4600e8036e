#pragma once
// One engine context: the world, time, schedulers and services of one running game (or test).
// The static accessors (Time, Input, PlayerPrefs, Random, UtcClock, ...) forward to the current
// context; constructing an Engine makes it current, destroying it clears it.
//
// One frame (Step) runs, in this order:
//   1. input edges of the frame           6. routines whose wait is over
//   2. fixed steps (FixedUpdate, physics)  7. delayed calls that are due
//   3. pointer dispatch (UI, then 3D)      8. tweens
//   4. Start of new components             9. LateUpdate
//   5. Update, in creation order          10. pending destroys, then a pending scene load
// Rendering (11) is the backend's business after Step returns.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Schedulers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class TweenManager;
class PrefsStore;
class RandomSource;
class Clock;
class InputState;
class EventSystem;
class PhysicsWorld;
class AudioDevice;
class TextMeasurer;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // Advances one frame of `dt` real seconds.
  void Step(float dt);

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  InvokeScheduler& invokes() { return invokes_; }
  RoutineScheduler& routines() { return routines_; }
  TweenManager& tweens() { return *tweens_; }
  InputState& input() { return *input_; }
  EventSystem& events() { return *events_; }
  PhysicsWorld& physics() { return *physics_; }

  // Services: the engine owns defaults (in-memory store, seeded random, system clock, null audio,
  // a rough text measurer); the app or a test replaces them before the first frame.
  PrefsStore& prefs() { return *prefs_; }
  void SetPrefs(std::unique_ptr<PrefsStore> p);
  RandomSource& random() { return *random_; }
  void SetRandom(std::unique_ptr<RandomSource> r);
  Clock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<Clock> c);
  AudioDevice& audio() { return *audio_; }
  void SetAudio(std::unique_ptr<AudioDevice> a);
  TextMeasurer& textMeasurer() { return *textMeasurer_; }
  void SetTextMeasurer(std::unique_ptr<TextMeasurer> m);

  // Quit requested by the game (Application::Quit); the driver ends the loop.
  bool quitRequested = false;
  std::function<void(const std::string&)> openUrl;  // how the platform opens a web page
  std::string dataDir;

  // Applies the lifecycle to the application (pause/focus/quit) as a platform would.
  void SendPause(bool paused);
  void SendFocus(bool focus);
  void SendQuit();

 private:
  TimeState time_;
  InvokeScheduler invokes_;
  RoutineScheduler routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<TextMeasurer> textMeasurer_;
  std::unique_ptr<World> world_;  // last member: destroyed first, while the services still exist
  Engine* previous_ = nullptr;
};

}  // namespace engine
