#pragma once
// Base of every component. The lifecycle contract:
//  - Awake: once, when the object is first active in the hierarchy (or when added to an active one).
//  - OnEnable: each time the component becomes enabled while its object is active in the hierarchy.
//  - Start: once, at the start step of the first frame after it was enabled, before its first Update.
//  - Update / LateUpdate / FixedUpdate: every frame (fixed step) while enabled and active.
//  - OnDisable: when it stops being enabled-and-active (disabled, object deactivated, destroyed).
//  - OnDestroy: once, at the end of the frame in which Destroy was called (only if it had awoken).
// Delayed calls (Invoke) run on scaled time and end with the component; routines end when the
// component is destroyed or its object deactivated.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Context;
class GameObject;
class Transform;
class Collider;

class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override = default;

  GameObject* gameObject() const { return gameObject_; }
  // The engine context of this component's world, kept from the moment it is attached (so it
  // still answers in OnDestroy and the destructor). Components reach their services here.
  Context& context() const { return *context_; }
  Transform* transform() const { return transform_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;
  // Destroyed, though not yet freed.
  bool destroyed() const { return destroyed_; }

  // Lifecycle hooks, see the contract above.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  // The player pressed on this object's collider (3D) or UI graphic.
  virtual void OnPointerDown() { pointerUnhandled_ = true; }
  virtual void OnPointerUp() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  // A fault just switched this component off. A component that holds the way on (the end of a
  // level, a modal's close) hands it over here, so the player is never left with no way out.
  virtual void OnFaulted() {}
  // Engine-internal: the component was just attached to its object (before Awake).
  virtual void OnAttach() {}

  // Delayed calls by name, on scaled time.
  void Invoke(const std::string& name, float seconds, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float seconds, float rate, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Routines: runs `r` now up to its first wait; returns an id for StopRoutine (0 if not started
  // because the object is inactive).
  RoutineId StartRoutine(Routine r);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, kept at attach: asked for all the time
  Context* context_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool wasActive_ = false;  // enabled-and-active as last notified
  bool destroyed_ = false;
  size_t behaviourIndex_ = 0;  // slot in the world's frame list
  size_t startIndex_ = 0;      // slot in the start queue while queued
  bool hadRoutine_ = false;    // ever started a routine
  bool hadInvoke_ = false;     // ever scheduled a delayed call

 public:
  // Set by the default hooks so the frame loop skips components that do not override them.
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool wantsFixedUpdate_ = true;
  bool pointerUnhandled_ = false;  // set by the default OnPointerDown: the press bubbles on
};

}  // namespace engine
