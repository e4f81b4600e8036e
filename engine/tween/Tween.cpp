/*
 * Holds the clock and life cycle that concrete tweens share. Advance uses up the delay and Step
 * turns the frame time into a loop and local time, while Complete, Goto and GotoNested choose a
 * position directly; all of them end in MoveTo, which stores the position, calls Render and runs
 * callbacks. BeginStep must come first, because it lets Startup read the start value. User
 * callbacks may kill the tween, so active_ is checked again after they run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"

namespace engine {
namespace {
// Frame times summed in float fall just short of round numbers (60 x 1/60 < 1); a step this close
// to the end of a delay or loop counts as reaching it.
constexpr float kTimeSlack = 1e-5f;
}  // namespace
Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease;
  curve_.reset();
  return Self();
}

TweenPtr Tween::SetEase(const AnimationCurve& curve) {
  curve_ = std::make_shared<const AnimationCurve>(curve);
  return Self();
}

TweenPtr Tween::SetDelay(float seconds) {
  // Ignored once nested, because the sequence has already fixed the tween's place on its timeline.
  if (!started_ && !parent_) delay_ = std::max(0.0f, seconds);
  return Self();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
  // Zero loops count as one, and a nested tween cannot be endless because its sequence needs a
  // finite length.
  if (count == 0 || (parent_ && count < 0)) count = 1;
  loops_ = count < 0 ? -1 : count;
  loopType_ = type;
  return Self();
}

TweenPtr Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return Self();
}

TweenPtr Tween::SetSnapping(bool snap) {
  snapping_ = snap;
  return Self();
}

TweenPtr Tween::SetRelative(bool relative) {
  if (!started_) relative_ = relative;
  return Self();
}

TweenPtr Tween::SetTarget(const Object* target) {
  target_ = target;
  // Holding the object's life record lets TargetGone notice its end without touching the object;
  // the plain key overload has no such check.
  life_ = target ? target->Life() : nullptr;
  return Self();
}

TweenPtr Tween::SetTarget(const void* key) {
  target_ = key;
  life_.reset();
  return Self();
}

TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return Self();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return Self();
}

TweenPtr Tween::OnStart(Callback fn) {
  onStart_ = std::move(fn);
  return Self();
}

TweenPtr Tween::OnUpdate(Callback fn) {
  onUpdate_ = std::move(fn);
  return Self();
}

TweenPtr Tween::OnStepComplete(Callback fn) {
  onStepComplete_ = std::move(fn);
  return Self();
}

TweenPtr Tween::OnComplete(Callback fn) {
  onComplete_ = std::move(fn);
  return Self();
}

TweenPtr Tween::OnKill(Callback fn) {
  onKill_ = std::move(fn);
  return Self();
}

void Tween::Play() {
  if (active_ && !parent_ && !complete_) playing_ = true;
}

void Tween::Pause() {
  if (active_ && !parent_) playing_ = false;
}

void Tween::TogglePause() {
  if (playing_) {
    Pause();
  } else {
    Play();
  }
}

void Tween::Restart(bool includeDelay) {
  if (!active_ || parent_) return;
  Rewind(includeDelay);
  playing_ = true;
}

void Tween::Rewind(bool includeDelay) {
  if (!active_ || parent_) return;
  if (started_) {
    int prevLoop = loop_;
    float prevLocal = local_;
    loop_ = 0;
    local_ = 0;
    // Renders position zero without callbacks to put the start value back. started_ stays true, so
    // a replay uses the start value read the first time.
    Render(prevLoop, prevLocal, false, false);
  }
  loop_ = 0;
  local_ = 0;
  complete_ = false;
  playing_ = false;
  // Lets OnStart run again on the next play.
  startFired_ = false;
  freshStart_ = true;
  if (includeDelay) delayElapsed_ = 0;
}

void Tween::Complete() {
  if (!active_ || parent_ || loops_ < 0 || complete_) return;
  delayElapsed_ = delay_;
  if (!BeginStep(true)) return;
  // OnStart may itself have completed the tween.
  if (complete_) return;
  MoveTo(loops_ - 1, duration_, true, true);
}

void Tween::Kill(bool complete) {
  if (!active_ || parent_) return;
  if (complete) Complete();
  // Complete may already have ended the tween through auto-kill; the check avoids doing it twice.
  if (active_) Deactivate(true);
}

void Tween::Goto(float position, bool andPlay) {
  if (!active_ || parent_) return;
  delayElapsed_ = delay_;
  if (!BeginStep(true)) return;
  int loop;
  float local;
  Locate(position, loop, local);
  // The tween's own callbacks fire, but those inside a sequence stay silent during the jump.
  MoveTo(loop, local, true, false);
  if (!active_) return;
  playing_ = andPlay && !complete_;
}

float Tween::Elapsed(bool includeLoops) const {
  return includeLoops ? static_cast<float>(loop_) * duration_ + local_ : local_;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

int Tween::CompletedLoops() const { return AtEnd() ? loops_ : loop_; }

void Tween::Advance(float dt) {
  if (!active_ || parent_) return;
  if (TargetGone()) {
    // A vanished target ends the tween without the kill callback and before another render could
    // reach for it.
    Deactivate(false);
    return;
  }
  if (!playing_ || complete_) return;
  dt = std::max(0.0f, dt);
  if (delayElapsed_ < delay_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_ - kTimeSlack) return;
    // Time beyond the delay goes into the motion: delay 1, elapsed 0.9 and a step of 0.25 leave
    // 0.15.
    dt = std::max(0.0f, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
  }
  Step(dt);
}

float Tween::EasedTime(float t) const {
  // Progress is stretched over the curve's own span: with a last key at 2, t = 0.5 reads the curve
  // at 1.
  if (curve_) return curve_->Evaluate(std::clamp(t, 0.0f, 1.0f) * curve_->EndTime());
  return EaseEval(ease_, t);
}

float Tween::LoopProgress() const {
  // A zero duration counts as fully played, which also avoids dividing by zero.
  float t = duration_ > 0 ? std::clamp(local_ / duration_, 0.0f, 1.0f) : 1.0f;
  if (loopType_ == LoopType::Yoyo && loop_ % 2 == 1) t = 1.0f - t;
  return t;
}

void Tween::ReleaseFunctions() {
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onStepComplete_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
}

bool Tween::TargetGone() const { return life_ && !life_->alive; }

bool Tween::BeginStep(bool fire) {
  if (!started_) {
    // Runs once in the tween's life, whereas OnStart below runs again after a rewind.
    Startup();
    started_ = true;
  }
  if (!startFired_) {
    startFired_ = true;
    if (fire && onStart_) onStart_();
  }
  return active_;
}

void Tween::Step(float dt) {
  if (!BeginStep(true)) return;
  // Kept as double so that adding a large number of loops below cannot overflow an int.
  double lastLoop = loops_ < 0 ? static_cast<double>(INT_MAX - 1) : loops_ - 1;
  int loop = loop_;
  float local = local_ + dt;
  if (duration_ <= 0) {
    // Nothing to repeat: a finite tween ends at once, an endless one stands still.
    if (loops_ >= 0) loop = static_cast<int>(lastLoop);
    local = 0;
  } else if (local >= duration_ - kTimeSlack) {
    double d = duration_;
    double pos = static_cast<double>(local_) + dt;
    // With duration 1, local time 0.9 and a step of 1.25, pos is 2.15: two loops on, with 0.15
    // left.
    double whole = std::floor((pos + kTimeSlack) / d);
    double rest = pos - whole * d;
    if (rest >= d - kTimeSlack) {
      whole += 1;
      rest -= d;
    }
    if (loop + whole > lastLoop) {
      loop = static_cast<int>(lastLoop);
      // Exactly the duration rather than the overshoot, because AtEnd compares without slack.
      local = duration_;
    } else {
      loop += static_cast<int>(whole);
      // A step accepted just short of the boundary leaves rest slightly negative, hence the lower
      // bound of 0.
      local = static_cast<float>(std::max(0.0, rest));
    }
  }
  MoveTo(loop, local, true, true);
}

void Tween::MoveTo(int loop, float local, bool fire, bool fireInner) {
  bool wasComplete = complete_;
  int prevLoop = loop_;
  float prevLocal = local_;
  // Stored before Render, which reads the new position from these fields and gets the old one as
  // arguments.
  loop_ = loop;
  local_ = local;
  bool forward = loop > prevLoop || (loop == prevLoop && local >= prevLocal);
  Render(prevLoop, prevLocal, forward, fireInner);
  if (!active_) return;
  if (fire && onUpdate_) {
    onUpdate_();
    if (!active_) return;
  }
  bool finished = AtEnd();
  if (fire && forward && onStepComplete_) {
    // Counts the loop boundaries crossed plus the final end: from loop 0 to the end of the third
    // loop makes 2 + 1 = 3 calls, subject to the cap on crossings.
    int steps = std::min(loop - prevLoop, kMaxLoopsPerStep) + (finished && !wasComplete ? 1 : 0);
    for (int i = 0; i < steps; ++i) {
      onStepComplete_();
      if (!active_) return;
    }
  }
  if (!finished) {
    // Moving back from the end makes the tween completable again.
    complete_ = false;
    return;
  }
  if (wasComplete) return;
  complete_ = true;
  if (!parent_) playing_ = false;
  if (fire && onComplete_) {
    onComplete_();
    if (!active_) return;
  }
  // The callback may have restarted it.
  if (complete_ && autoKill_ && !parent_) Deactivate(true);
}

void Tween::Locate(float position, int& loop, float& local) const {
  position = std::max(0.0f, position);
  if (duration_ <= 0) {
    loop = std::max(0, loops_ - 1);
    local = 0;
    return;
  }
  // The very end belongs to the last loop: with duration 2 and 3 loops, position 6 is loop 2 at 2,
  // while 4 is loop 2 at 0.
  if (loops_ >= 0 && position >= Duration(true)) {
    loop = loops_ - 1;
    local = duration_;
    return;
  }
  double whole = std::floor(static_cast<double>(position) / duration_);
  loop = static_cast<int>(std::min<double>(whole, INT_MAX - 1));
  local = std::clamp(position - static_cast<float>(whole) * duration_, 0.0f, duration_);
}

void Tween::GotoNested(float position, bool fire) {
  if (!active_ || TargetGone()) return;
  if (!BeginStep(fire)) return;
  int loop;
  float local;
  Locate(position, loop, local);
  // The same position still passes while firing and incomplete; otherwise a nested tween of zero
  // duration would never complete.
  if (loop == loop_ && local == local_ && (complete_ || !fire)) return;
  MoveTo(loop, local, fire, fire);
}

bool Tween::AtEnd() const {
  if (loops_ < 0) return false;
  return loop_ >= loops_ - 1 && local_ >= duration_;
}

void Tween::Deactivate(bool fireKill) {
  if (!active_) return;
  // Cleared before the hooks run, so a Kill from inside the callback returns at once instead of
  // recursing.
  active_ = false;
  playing_ = false;
  OnKilled();
  if (fireKill && onKill_) onKill_();
}

}  // namespace engine
