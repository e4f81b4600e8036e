#pragma once
// The core half of one running engine: its world, time, delayed calls and routines, the
// application's switches, and a table of the services the layers above core provide (physics,
// input, audio, text measuring, ...). The full engine (engine/Engine.h) derives from it, fills
// the table and runs the frame; core never names a layer above it.
//
// How code reaches the context:
//  - A World knows its Context (given when the context creates it); a GameObject knows its World;
//    a Behaviour keeps its object's context from the moment it is attached (`context()`).
//    Engine code inside a component or a world always goes this way.
//  - The static accessors the game uses (Time, Input, PlayerPrefs, Random, SceneManager,
//    Application, Physics, GameObject::Find/Create, Destroy, Camera::main) forward to the
//    current context: the one constructed last and not yet destroyed. Tests make a fresh one
//    for every test.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TimeState.h"

namespace engine {

class World;

class Context {
 public:
  virtual ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context& Current();
  static Context* CurrentOrNull();

  // Distinct for every context made in this process, so per-run state kept outside the context
  // can tell a new run from the old one even when the new context reuses the old address.
  uint64_t serial() const { return serial_; }

  World& world() { return *world_; }
  TimeState& time() { return time_; }
  InvokeScheduler& invokes() { return invokes_; }
  RoutineScheduler& routines() { return routines_; }

  // A layer's service, provided from above; Get throws when none was provided.
  template <class T>
  void Provide(T* service) {
    size_t slot = SlotOf<T>();
    if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
    services_[slot] = service;
  }
  template <class T>
  T* Find() const {
    size_t slot = SlotOf<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }
  template <class T>
  T& Get() const {
    if (T* s = Find<T>()) return *s;
    throw std::logic_error(std::string("this engine provides no ") + typeid(T).name() +
                           " service: construct an engine::Engine, not a bare context");
  }

  // Quit requested by the game (Application::Quit); the driver ends the loop.
  bool quitRequested = false;
  // How the platform opens a web page; false when it could not hand the page to a browser.
  std::function<bool(const std::string&)> openUrl;
  std::string dataDir;
  // False in a run whose frames nobody ever sees (the headless bot): what only shows on screen
  // (the celebration's confetti, the amount tooltip) skips its work there. Nothing that plays
  // may depend on it: the same seed plays the same game either way.
  bool framesSeen = true;

 protected:
  // Only the engine makes contexts, so the current one is always a whole engine.
  Context();
  // Destroys every object while the derived engine's services still answer their callbacks;
  // the engine calls it first thing in its destructor.
  void DestroyWorld();
  // The context that was current before this one, current again once this one is gone.
  Context* PreviousContext() const { return previous_; }

 private:
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  static size_t NextSlot();

  TimeState time_;
  InvokeScheduler invokes_;
  RoutineScheduler routines_;
  std::vector<void*> services_;
  std::unique_ptr<World> world_;
  Context* previous_ = nullptr;
  uint64_t serial_;
};

}  // namespace engine
