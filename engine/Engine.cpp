/*
 * Builds the default services, publishes their addresses in the Context's service table and drives
 * them through each frame. The unique_ptr members own the services while the table holds raw
 * pointers, so a setter that swaps a service must also publish the new address. Step first writes
 * the shared TimeState and then runs the stages, which work from those times. Teardown runs the
 * other way: objects first, then the table entries, then the services themselves.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/SystemClock.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Camera.h"
#include "engine/render/EstimateTextMeasurer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMeasurer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Members are built in declaration order. EventSystem receives *this while only tweens_ and input_
// exist, so its constructor must not reach for physics or any later service.
Engine::Engine()
    : tweens_(std::make_unique<TweenManager>()),
      input_(std::make_unique<InputState>()),
      events_(std::make_unique<EventSystem>(*this)),
      physics_(std::make_unique<PhysicsWorld>()),
      prefs_(std::make_unique<PrefsStore>()),
      random_(std::make_unique<RandomSource>()),
      clock_(std::make_unique<SystemClock>()),
      audio_(std::make_unique<NullAudioDevice>()),
      textMeasurer_(std::make_unique<EstimateTextMeasurer>()),
      cameras_(std::make_unique<ComponentList<Camera>>()),
      canvases_(std::make_unique<ComponentList<Canvas>>()),
      fitters_(std::make_unique<ComponentList<ContentSizeFitter>>()),
      layoutGroups_(std::make_unique<ComponentList<VerticalLayoutGroup>>()),
      meshes_(std::make_unique<ComponentList<MeshRenderer>>()),
      sprites_(std::make_unique<ComponentList<SpriteRenderer>>()),
      textMeshes_(std::make_unique<ComponentList<TextMesh>>()),
      lines_(std::make_unique<ComponentList<LineRenderer>>()),
      particles_(std::make_unique<ComponentList<ParticleSystem>>()),
      lights_(std::make_unique<ComponentList<Light>>()),
      renderSettings_(std::make_unique<RenderSettings>()) {
  // The world gets the UI's rect factory as a function pointer, before anything can create objects
  // in it.
  world().SetRectTransformFactory(&RectTransform::Make);
  Provide<TweenManager>(tweens_.get());
  Provide<InputState>(input_.get());
  Provide<EventSystem>(events_.get());
  Provide<PhysicsWorld>(physics_.get());
  Provide<PrefsStore>(prefs_.get());
  Provide<RandomSource>(random_.get());
  // The template argument is the interface, not SystemClock, so SetClock can later put another
  // implementation under the same key.
  Provide<Clock>(clock_.get());
  Provide<AudioDevice>(audio_.get());
  Provide<TextMeasurer>(textMeasurer_.get());
  Provide<ComponentList<Camera>>(cameras_.get());
  Provide<ComponentList<Canvas>>(canvases_.get());
  Provide<ComponentList<ContentSizeFitter>>(fitters_.get());
  Provide<ComponentList<VerticalLayoutGroup>>(layoutGroups_.get());
  Provide<ComponentList<MeshRenderer>>(meshes_.get());
  Provide<ComponentList<SpriteRenderer>>(sprites_.get());
  Provide<ComponentList<TextMesh>>(textMeshes_.get());
  Provide<ComponentList<LineRenderer>>(lines_.get());
  Provide<ComponentList<ParticleSystem>>(particles_.get());
  Provide<ComponentList<Light>>(lights_.get());
  Provide<RenderSettings>(renderSettings_.get());
}

// After this body the members go in reverse declaration order, with tweens_ last, and the Context
// base goes after them. The table therefore still exists while its entries are cleared here.
Engine::~Engine() {
  // Objects go first, while time, schedulers and services still answer their callbacks.
  DestroyWorld();
  // Comes after DestroyWorld so that tweens started by teardown callbacks are covered too.
  tweens_->KillAll(false);
  // The services go with the members below; nothing may reach them through the table after.
  Provide<TweenManager>(nullptr);
  Provide<InputState>(nullptr);
  Provide<EventSystem>(nullptr);
  Provide<PhysicsWorld>(nullptr);
  Provide<PrefsStore>(nullptr);
  Provide<RandomSource>(nullptr);
  Provide<Clock>(nullptr);
  Provide<AudioDevice>(nullptr);
  Provide<TextMeasurer>(nullptr);
  Provide<RenderSettings>(nullptr);
}

// The cast is unchecked: it relies on the current context having been constructed as an Engine.
Engine& Engine::Current() { return static_cast<Engine&>(Context::Current()); }

Engine* Engine::CurrentOrNull() { return static_cast<Engine*>(Context::CurrentOrNull()); }

// The assignment destroys the previous store at once, so references taken earlier from prefs() end
// here. The new store must not be null, because prefs() and SendQuit dereference it.
void Engine::SetPrefs(std::unique_ptr<PrefsStore> p) {
  prefs_ = std::move(p);
  Provide<PrefsStore>(prefs_.get());
}
void Engine::SetRandom(std::unique_ptr<RandomSource> r) {
  random_ = std::move(r);
  Provide<RandomSource>(random_.get());
}
void Engine::SetClock(std::unique_ptr<Clock> c) {
  clock_ = std::move(c);
  Provide<Clock>(clock_.get());
}
// Voice numbers belong to the device that issued them, so swap before any source holds one. Step
// calls Update on the device every frame, so null is not allowed.
void Engine::SetAudio(std::unique_ptr<AudioDevice> a) {
  audio_ = std::move(a);
  Provide<AudioDevice>(audio_.get());
}
void Engine::SetTextMeasurer(std::unique_ptr<TextMeasurer> m) {
  textMeasurer_ = std::move(m);
  Provide<TextMeasurer>(textMeasurer_.get());
}

// A negative dt counts as 0: the frame still runs and is counted, but time stands still.
void Engine::Step(float dt) {
  TimeState& t = time();
  dt = std::max(0.0f, dt);
  t.unscaledDeltaTime = dt;
  // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a dt of 0.5 gives
  // 0.2, while unscaledTime still gains 0.5. A timeScale changed later in the frame takes effect
  // at the next Step.
  t.deltaTime = std::min(dt, t.maximumDeltaTime) * t.timeScale;
  t.unscaledTime += dt;
  t.time += t.deltaTime;
  ++t.frameCount;

  // 1. input
  input_->BeginFrame();
  // 2. fixed steps
  t.fixedAccumulator += t.deltaTime;
  // Kept aside because the loop overwrites deltaTime, so that FixedUpdate code reads the fixed
  // step from the same field.
  float scaledDelta = t.deltaTime;
  int guard = 0;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. At most 20
  // steps run per frame, so a slow frame cannot stall the loop; what is left stays in the
  // accumulator for later frames.
  while (t.fixedAccumulator >= t.fixedDeltaTime && guard++ < 20) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.inFixedStep = true;
    t.deltaTime = t.fixedDeltaTime;
    world().RunFixedUpdate();
    physics_->FixedStep();
    t.deltaTime = scaledDelta;
    t.inFixedStep = false;
  }
  // 3. pointer dispatch
  events_->Process();
  // 4-5. start and update
  world().RunStarts();
  world().RunUpdate();
  // 6. routines
  routines().ResumeDue(t.frameCount, t.time, t.unscaledTime);
  // 7. delayed calls
  invokes().RunDue(t.time);
  // 8. tweens
  tweens_->Update(t.deltaTime, t.unscaledDeltaTime);
  // 9. late update
  world().RunLateUpdate();
  // 10. structural changes
  world().ApplyDestroys();
  world().ApplySceneLoad();
  // Gets the real dt, neither capped nor scaled, so the audio clock runs on while timeScale is 0.
  audio_->Update(dt);
}

void Engine::SendPause(bool paused) { world().BroadcastPause(paused); }
void Engine::SendFocus(bool focus) { world().BroadcastFocus(focus); }
// Saves after the broadcast, so preferences written by quit handlers are stored too.
void Engine::SendQuit() {
  world().BroadcastQuit();
  prefs_->Save();
}

}  // namespace engine
