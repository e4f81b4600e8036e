#pragma once
// The composition root: one running game (or test). It sits above every layer, owns the layers'
// services (tweens, input, UI events, physics, preferences, random, clock, audio, text measuring,
// render settings), provides them to its core Context and runs the frame. Constructing an Engine makes it the
// current context, destroying it restores the previous one; how code reaches the context is
// documented on Context (engine/core/Context.h).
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

#include "engine/core/Context.h"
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
class Camera;
class Canvas;
class ContentSizeFitter;
class VerticalLayoutGroup;
class MeshRenderer;
class SpriteRenderer;
class TextMesh;
class LineRenderer;
class ParticleSystem;
class Light;
template <class T>
class ComponentList;
class RenderSettings;

class Engine : public Context {
 public:
  Engine();
  ~Engine() override;

  // The current context as the full engine (the one constructed last and not yet destroyed).
  static Engine& Current();
  static Engine* CurrentOrNull();

  // Advances one frame of `dt` real seconds.
  void Step(float dt);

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

  // Applies the lifecycle to the application (pause/focus/quit) as a platform would.
  void SendPause(bool paused);
  void SendFocus(bool focus);
  void SendQuit();

 private:
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<TextMeasurer> textMeasurer_;
  // The component types looked for every frame.
  std::unique_ptr<ComponentList<Camera>> cameras_;
  std::unique_ptr<ComponentList<Canvas>> canvases_;
  std::unique_ptr<ComponentList<ContentSizeFitter>> fitters_;
  std::unique_ptr<ComponentList<VerticalLayoutGroup>> layoutGroups_;
  // What the renderer draws.
  std::unique_ptr<ComponentList<MeshRenderer>> meshes_;
  std::unique_ptr<ComponentList<SpriteRenderer>> sprites_;
  std::unique_ptr<ComponentList<TextMesh>> textMeshes_;
  std::unique_ptr<ComponentList<LineRenderer>> lines_;
  std::unique_ptr<ComponentList<ParticleSystem>> particles_;
  std::unique_ptr<ComponentList<Light>> lights_;
  std::unique_ptr<RenderSettings> renderSettings_;
};

}  // namespace engine
