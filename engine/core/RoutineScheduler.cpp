/*
 * Runs each routine from start to end on behalf of its owner. Start and ResumeDue both go through
 * ResumeGuarded, which resumes the innermost coroutine until its next wait. Stop and StopAll only
 * set flags, and Sweep later frees the records. depth_ counts the resumes in progress, and those
 * three calls sweep only when it is 0.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& s : states_)
    if (s->root) s->root.destroy();
  states_.clear();
}

RoutineId RoutineScheduler::Start(Behaviour* owner, Routine r) {
  if (!r.Valid()) return 0;
  auto st = std::make_unique<RoutineState>();
  st->id = nextId_++;
  st->owner = owner;
  st->ownerLife = owner->Life();
  st->root = r.Release();
  st->current = st->root;
  // The link must exist before the first resume, because nested awaits and completion reach the
  // record through the promise.
  st->root.promise().state = st.get();
  RoutineState& ref = *st;
  states_.push_back(std::move(st));
  RoutineId id = ref.id;
  // Runs at once up to the first wait, so the caller sees its first step done.
  ResumeGuarded(ref);
  if (depth_ == 0) Sweep();
  return id;
}

void RoutineScheduler::Resume(RoutineState& s) {
  s.running = true;
  ++depth_;
  s.current.promise().wait = WaitKind::None;
  s.current.resume();
  --depth_;
  s.running = false;
  // An exception was stored by unhandled_exception, so the counters above are already restored
  // when it is rethrown here.
  if (s.error) {
    auto err = s.error;
    s.error = nullptr;
    s.stopped = true;
    std::rethrow_exception(err);
  }
}

void RoutineScheduler::ResumeGuarded(RoutineState& s) {
  Behaviour* owner = s.ownerLife->alive ? s.owner : nullptr;
  Faults::Guard(owner, "routine", [&] { Resume(s); });
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& s : states_)
    if (s->id == id) s->stopped = true;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (auto& s : states_)
    if (s->owner == owner) s->stopped = true;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) {
    bool gone = s->done || s->stopped || !s->ownerLife->alive;
    // A coroutine frame must not be destroyed while it executes, so a routine that stops itself
    // stays until a later sweep.
    if (gone && !s->running) {
      s->root.destroy();
      return true;
    }
    return false;
  });
}

void RoutineScheduler::ResumeDue(int64_t frame, double time, double unscaledTime) {
  // Routines started during this pass lie past n and have already run their first step.
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    // Records are allocated one by one, so this pointer survives growth of states_.
    RoutineState* s = states_[i].get();
    if (s->done || s->stopped || !s->ownerLife->alive) continue;
    auto& p = s->current.promise();
    bool ready = false;
    switch (p.wait) {
      case WaitKind::None:
        ready = true;
        break;
      case WaitKind::NextFrame:
        ready = frame > p.frame;
        break;
      case WaitKind::Scaled:
        // WaitSeconds{0.5f} begun at time 2.0 in frame 10 resumes in the first frame after 10
        // whose time is at least 2.5.
        ready = frame > p.frame && time >= p.until;
        break;
      case WaitKind::Unscaled:
        ready = frame > p.frame && unscaledTime >= p.until;
        break;
      case WaitKind::Until:
        ready = p.predicate && p.predicate();
        break;
    }
    if (ready) ResumeGuarded(*s);
  }
  Sweep();
}

}  // namespace engine
