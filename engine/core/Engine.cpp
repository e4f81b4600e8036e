/*
 * Runs the frame and owns the services it drives. Constructing an Engine points the static facades
 * at its own services, and destroying it points them back at the engine that was current before,
 * so nested engines must end in reverse order of construction. Step updates the clock values
 * first, then passes control through input, physics, components, schedulers and tweens, and leaves
 * destroys and scene loads for the end. The Time and SceneManager functions below read and write
 * the state of whichever engine is current.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SystemClock.h"
#include "engine/core/UtcClock.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/TextMeasurer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : tweens_(std::make_unique<TweenManager>()),
      input_(std::make_unique<InputState>()),
      events_(std::make_unique<EventSystem>()),
      physics_(std::make_unique<PhysicsWorld>()),
      prefs_(std::make_unique<PrefsStore>()),
      random_(std::make_unique<RandomSource>()),
      clock_(std::make_unique<SystemClock>()),
      audio_(std::make_unique<NullAudioDevice>()),
      textMeasurer_(std::make_unique<EstimateTextMeasurer>()),
      world_(std::make_unique<World>()),
      previous_(g_current) {
  // These facades keep their own pointers, separate from g_current, so every change of the current
  // engine or of such a service has to update them too.
  g_current = this;
  TweenManager::SetCurrent(tweens_.get());
  PlayerPrefs::SetCurrent(prefs_.get());
  Random::SetCurrent(random_.get());
  UtcClock::SetCurrent(clock_.get());
}

Engine::~Engine() {
  // Objects go first, while time, schedulers and services still answer their callbacks.
  world_->DestroyEverything();
  // Routines and tweens are dropped after the objects have had their callbacks but before the
  // world itself is freed.
  routines_.Clear();
  tweens_->KillAll(false);
  world_.reset();
  g_current = previous_;
  // The services of this engine are freed once this body ends, so the facades must point at the
  // previous engine's services, or at null, before that.
  if (previous_) {
    TweenManager::SetCurrent(previous_->tweens_.get());
    PlayerPrefs::SetCurrent(previous_->prefs_.get());
    Random::SetCurrent(previous_->random_.get());
    UtcClock::SetCurrent(previous_->clock_.get());
  } else {
    TweenManager::SetCurrent(nullptr);
    PlayerPrefs::SetCurrent(nullptr);
    Random::SetCurrent(nullptr);
    UtcClock::SetCurrent(nullptr);
  }
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine context: construct an engine::Engine first");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::SetPrefs(std::unique_ptr<PrefsStore> p) {
  // The assignment destroys the old store, so references taken from prefs() before it are no
  // longer valid; the same holds for the other setters.
  prefs_ = std::move(p);
  PlayerPrefs::SetCurrent(prefs_.get());
}
void Engine::SetRandom(std::unique_ptr<RandomSource> r) {
  random_ = std::move(r);
  Random::SetCurrent(random_.get());
}
void Engine::SetClock(std::unique_ptr<Clock> c) {
  clock_ = std::move(c);
  UtcClock::SetCurrent(clock_.get());
}
void Engine::SetAudio(std::unique_ptr<AudioDevice> a) { audio_ = std::move(a); }
void Engine::SetTextMeasurer(std::unique_ptr<TextMeasurer> m) { textMeasurer_ = std::move(m); }

void Engine::Step(float dt) {
  TimeState& t = time_;
  dt = std::max(0.0f, dt);
  t.unscaledDeltaTime = dt;
  // The cap applies before the scale: a dt of 0.5 with a maximum of 0.1 and a scale of 2 gives
  // 0.2, while unscaled time still moves by 0.5. A scale of 0 stops scaled time, yet the frame
  // runs on.
  t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  t.unscaledTime += dt;
  t.time += t.deltaTime;
  ++t.frameCount;

  // 1. input
  input_->BeginFrame();
  // 2. fixed steps
  t.fixedAccumulator += t.deltaTime;
  float scaledDelta = t.deltaTime;
  int guard = 0;
  // With a step of 0.02, an accumulator of 0.05 runs two steps and keeps 0.01 for the next frame.
  // At most 20 steps run per frame, so one long frame cannot stall the game; what is left stays in
  // the accumulator.
  while (t.fixedAccumulator >= t.fixedDeltaTime && guard++ < 20) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.inFixedStep = true;
    // FixedUpdate code reading Time::deltaTime must see the fixed step. The frame's own value is
    // put back after each step because the tweens further down use it.
    t.deltaTime = t.fixedDeltaTime;
    world_->RunFixedUpdate();
    physics_->FixedStep();
    t.deltaTime = scaledDelta;
    t.inFixedStep = false;
  }
  // 3. pointer dispatch
  events_->Process();
  // 4-5. start and update
  world_->RunStarts();
  // Starts have just run, so a component started in this frame also gets its first Update in it.
  world_->RunUpdate();
  // 6. routines
  routines_.ResumeDue(t.frameCount, t.time, t.unscaledTime);
  // 7. delayed calls
  invokes_.RunDue(t.time);
  // 8. tweens
  tweens_->Update(t.deltaTime, t.unscaledDeltaTime);
  // 9. late update
  world_->RunLateUpdate();
  // 10. structural changes
  world_->ApplyDestroys();
  // Destroys requested during the frame are carried out before the new scene is built. Audio then
  // gets the real dt, which neither the cap nor the time scale has touched.
  world_->ApplySceneLoad();
  audio_->Update(dt);
}

void Engine::SendPause(bool paused) { world_->BroadcastPause(paused); }
void Engine::SendFocus(bool focus) { world_->BroadcastFocus(focus); }
void Engine::SendQuit() {
  // Components hear of the quit before the save, so preferences they write in their quit hook are
  // still stored.
  world_->BroadcastQuit();
  prefs_->Save();
}

// ---- static facades ----

float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
// The clock is kept as a double and narrowed here, so precision shrinks as the run gets longer;
// timeAsDouble keeps it in full.
float Time::time() { return static_cast<float>(Engine::Current().time().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
double Time::timeAsDouble() { return Engine::Current().time().time; }
double Time::unscaledTimeAsDouble() { return Engine::Current().time().unscaledTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
void Time::SetTimeScale(float s) { Engine::Current().time().timeScale = std::max(0.0f, s); }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
// The lower bound keeps the step positive. With a step of 0 the accumulator would never shrink and
// each frame would run all 20 fixed steps.
void Time::SetFixedDeltaTime(float s) { Engine::Current().time().fixedDeltaTime = std::max(0.0001f, s); }
int64_t Time::frameCount() { return Engine::Current().time().frameCount; }
int Time::targetFrameRate() { return Engine::Current().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }

void SceneManager::RegisterScene(int buildIndex, const std::string& name, std::function<void()> build) {
  // Registering an index a second time replaces the earlier scene.
  Engine::Current().world().scenes[buildIndex] = SceneInfo{buildIndex, name, std::move(build)};
}

void SceneManager::LoadScene(int buildIndex) {
  auto& w = Engine::Current().world();
  if (!w.scenes.count(buildIndex)) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) + " is registered");
    return;
  }
  // Only the request is stored, and Step loads the scene after the frame's destroys. A later
  // request in the same frame overwrites this one, while an unknown index leaves it in place.
  w.pendingScene = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  for (auto& [i, s] : Engine::Current().world().scenes)
    if (s.name == name) return LoadScene(i);
  Log::Error("LoadScene: no scene named '" + name + "' is registered");
}

void SceneManager::LoadSceneNow(int buildIndex) { Engine::Current().world().LoadSceneImmediately(buildIndex); }

int SceneManager::GetActiveSceneIndex() { return Engine::Current().world().activeScene; }

std::string SceneManager::GetActiveSceneName() {
  auto& w = Engine::Current().world();
  // Looked up with find, since operator[] would register an empty scene; an active index with no
  // registered scene gives an empty name.
  auto it = w.scenes.find(w.activeScene);
  return it != w.scenes.end() ? it->second.name : std::string();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().world().scenes.size()); }

Signal<int>& SceneManager::sceneLoaded() { return Engine::Current().world().sceneLoaded; }

}  // namespace engine
