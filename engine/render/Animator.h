#pragma once
// Named states, each a motion applied to the object's transform over time, and parameters
// (bool, trigger, float) that a transition rule turns into state changes. The game's builders
// describe the motions ("Dance" bobs and spins, "Lose" slumps...).
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator : public Behaviour {
 public:
  // t: seconds in the state (scaled by speed). The motion sets the pose relative to the rest pose.
  using Motion = std::function<void(Transform& t, float time, const Animator& a)>;
  struct Event {
    float time;
    std::function<void()> fn;
  };

  void AddState(const std::string& name, Motion motion, bool loop = true, float length = 1);
  void AddEvent(const std::string& state, float time, std::function<void()> fn);
  // Called each frame before the motion; reads parameters and may call Play. A trigger the rule
  // does not use by the end of the frame stays set, so a press made between frames is not lost.
  std::function<void(Animator&)> rule;

  void SetBool(const std::string& n, bool v) { bools_[n] = v; }
  bool GetBool(const std::string& n) const {
    auto it = bools_.find(n);
    return it != bools_.end() && it->second;
  }
  void SetFloat(const std::string& n, float v) { floats_[n] = v; }
  float GetFloat(const std::string& n) const {
    auto it = floats_.find(n);
    return it != floats_.end() ? it->second : 0;
  }
  void SetTrigger(const std::string& n) { triggers_.insert(n); }
  void ResetTrigger(const std::string& n) { triggers_.erase(n); }
  // Consumes a trigger: true once after SetTrigger.
  bool TakeTrigger(const std::string& n) { return triggers_.erase(n) > 0; }

  void Play(const std::string& state);
  const std::string& currentState() const { return state_; }
  float stateTime() const { return time_; }
  float speed = 1;
  Ref<Transform> target;  // defaults to this object's transform

  void Start() override;
  void Update() override;

 private:
  // The target when one was set (a destroyed one throws, as any dead Ref does), else this object.
  Transform* Target() const { return target.GetUnchecked() ? target.operator->() : transform(); }
  struct State {
    Motion motion;
    bool loop;
    float length;
    std::vector<Event> events;
  };
  std::map<std::string, State> states_;
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::set<std::string> triggers_;
  std::string state_;
  float time_ = 0;
  Vector3 restPos_{};
  Quaternion restRot_{};
  Vector3 restScale_{1, 1, 1};
  bool restCaptured_ = false;
  void CaptureRest();
  void ApplyRest();
};

}  // namespace engine
