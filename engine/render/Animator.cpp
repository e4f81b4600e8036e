/*
 * Plays one named motion at a time on a transform. Update lets the rule choose a state, advances
 * the clock, fires the events it passed, then restores the rest pose and applies the motion to it.
 * Start or Play captures that rest pose, whichever runs first.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Adding a name again replaces the whole state, events included, so AddEvent comes after it. A
// length of zero or less becomes 1, keeping fmod's divisor nonzero.
void Animator::AddState(const std::string& name, Motion motion, bool loop, float length) {
  states_[name] = State{std::move(motion), loop, length > 0 ? length : 1, {}};
  if (state_.empty()) state_ = name;
}

void Animator::AddEvent(const std::string& state, float time, std::function<void()> fn) {
  states_[state].events.push_back({time, std::move(fn)});
}

void Animator::CaptureRest() {
  Transform* t = Target();
  restPos_ = t->localPosition();
  restRot_ = t->localRotation();
  restScale_ = t->localScale();
  restCaptured_ = true;
}

void Animator::ApplyRest() {
  Transform* t = Target();
  t->SetLocalPosition(restPos_);
  t->SetLocalRotation(restRot_);
  t->SetLocalScale(restScale_);
}

void Animator::Play(const std::string& state) {
  if (!restCaptured_) CaptureRest();
  if (states_.count(state) == 0) return;
  state_ = state;
  time_ = 0;
  ApplyRest();
}

void Animator::Start() {
  if (!restCaptured_) CaptureRest();
}

void Animator::Update() {
  if (rule) rule(*this);
  auto it = states_.find(state_);
  if (it == states_.end()) return;
  State& s = it->second;
  float before = time_;
  time_ += Time::deltaTime() * speed;
  for (auto& e : s.events) {
    float a = s.loop ? std::fmod(before, s.length) : before;
    float b = s.loop ? std::fmod(time_, s.length) : time_;
    // A loop that wraps has b below a: with length 1, going from 0.9 to 1.1 fires events after 0.9
    // or up to 0.1.
    bool crossed = (a <= b) ? (e.time > a && e.time <= b) : (e.time > a || e.time <= b);
    if (crossed) e.fn();
    if (state_ != it->first) return;  // an event changed the state
  }
  if (!s.motion) return;
  ApplyRest();
  float t = s.loop ? std::fmod(time_, s.length) : std::min(time_, s.length);
  s.motion(*Target(), t, *this);
}

}  // namespace engine
