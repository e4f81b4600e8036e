#pragma once
// Base of every tween: a Tweener animates one value, a Sequence drives a timeline of tweens.
//
// Lifetime: the Tweens factories register a new tween with TweenManager::Current() and it
// plays at once. Each frame the manager advances it by scaled or unscaled time; after its delay
// it starts (value tweens read their start value then), steps through its loops and completes.
// On completion (with auto-kill, the default) or Kill it leaves the manager; the TweenPtr stays
// valid and ignores further control calls. A tween whose target object is destroyed stops
// quietly: no callbacks at all.
//
// Callbacks run in this order within one step: OnStart, OnUpdate, OnStepComplete, OnComplete,
// OnKill. They may create, kill or complete any tween (also this one) safely.
//
// Tweens inside a sequence are driven by it: their own control calls are ignored, their delay
// becomes an offset in the sequence and an endless loop count becomes one loop.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
struct LifeToken;
class Sequence;
class Tween;
class TweenManager;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  // Value tweens start with this ease; sequences run linearly.
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings, chainable. Delay, relative and From apply only before the tween starts.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(const AnimationCurve& curve);
  TweenPtr SetDelay(float seconds);
  // count -1 loops forever; count 0 is taken as 1.
  TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
  // true: runs on unscaled time, so it keeps going while the time scale is 0.
  TweenPtr SetUpdate(bool unscaled);
  // Rounds animated values to whole numbers.
  TweenPtr SetSnapping(bool snap = true);
  // The end value is an offset from the start value.
  TweenPtr SetRelative(bool relative = true);
  // The key for kill-by-target; the tween stops quietly once this object is destroyed.
  TweenPtr SetTarget(const Object* target);
  // A plain key for kill-by-target, without a lifetime.
  TweenPtr SetTarget(const void* key);
  TweenPtr SetId(std::string id);
  // false: a completed tween stays in the manager and can be rewound or restarted.
  TweenPtr SetAutoKill(bool autoKill);
  TweenPtr OnStart(Callback fn);
  TweenPtr OnUpdate(Callback fn);
  TweenPtr OnStepComplete(Callback fn);
  TweenPtr OnComplete(Callback fn);
  TweenPtr OnKill(Callback fn);
  // Value tweens: jump to the given end value now and animate back to the current value.
  virtual TweenPtr From(bool relative = false) = 0;

  // Control. All of these ignore killed and nested tweens.
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start and play again; OnStart runs again.
  void Restart(bool includeDelay = true);
  // Back to the start values, paused; no callbacks.
  void Rewind(bool includeDelay = true);
  // Jumps to the end, running the callbacks on the way. Endless tweens cannot complete.
  void Complete();
  void Kill(bool complete = false);
  // Jumps to a time (loops included, delay excluded); pauses unless andPlay.
  void Goto(float position, bool andPlay = false);

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  bool IsUnscaled() const { return unscaled_; }
  // Time played after the delay, with the finished loops or within the current loop.
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all loops (infinity when endless).
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  float Delay() const { return delay_; }
  const void* Target() const { return target_; }
  const std::string& Id() const { return id_; }

  // Moves a top-level tween on by dt seconds of its own time kind; TweenManager calls this.
  void Advance(float dt);

 protected:
  // A step that passes more loops than this (tiny loops, long frame) skips the ones between.
  static constexpr int kMaxLoopsPerStep = 64;

  explicit Tween(float duration);

  // Eased progress of t in [0, 1] with this tween's ease or curve.
  float EasedTime(float t) const;
  // Progress in [0, 1] of the current loop as the value sees it (mirrored on yoyo returns).
  float LoopProgress() const;
  bool Snapping() const { return snapping_; }
  bool Relative() const { return relative_; }
  int CurrentLoop() const { return loop_; }
  float LocalTime() const { return local_; }
  TweenPtr Self() { return shared_from_this(); }

  // Reads start values; runs once, when the tween first starts.
  virtual void Startup() {}
  // Shows the state at (CurrentLoop(), LocalTime()), coming from (prevLoop, prevLocal).
  // forward is false when the position jumped back (rewind, goto, a yoyo parent).
  virtual void Render(int prevLoop, float prevLocal, bool forward, bool fireCallbacks) = 0;
  // After a kill: nested tweens follow their sequence.
  virtual void OnKilled() {}
  // Drops callbacks and held functions of a dead tween, breaking reference cycles.
  virtual void ReleaseFunctions();

  float duration_;
  bool started_ = false;    // Startup has run
  bool freshStart_ = true;  // no step since the last (re)start; sequences fire keys at 0

 private:
  friend class Sequence;
  friend class TweenManager;

  bool TargetGone() const;
  bool BeginStep(bool fire);
  void Step(float dt);
  void MoveTo(int loop, float local, bool fire, bool fireInner);
  void Locate(float position, int& loop, float& local) const;
  void GotoNested(float position, bool fire);
  bool AtEnd() const;
  void Deactivate(bool fireKill);

  Ease ease_ = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve_;
  float delay_ = 0;
  float delayElapsed_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  int loop_ = 0;     // current loop index
  float local_ = 0;  // time within the current loop
  bool unscaled_ = false;
  bool snapping_ = false;
  bool relative_ = false;
  bool autoKill_ = true;
  bool active_ = true;
  bool playing_ = true;
  bool complete_ = false;
  bool startFired_ = false;
  const void* target_ = nullptr;
  std::shared_ptr<LifeToken> life_;
  std::string id_;
  Sequence* parent_ = nullptr;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

}  // namespace engine
