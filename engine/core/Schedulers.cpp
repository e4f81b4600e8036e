/*
 * Runs delayed callbacks and coroutine routines for their owning behaviours. InvokeScheduler keeps
 * timed entries and fires the due ones in RunDue; RoutineScheduler keeps one record per routine
 * and resumes it when its wait is over. In both, cancelling sets a flag and removal comes later,
 * so that callbacks can cancel or add work while a pass is under way. Both also check the owner's
 * life token before running its work.
 */
#include "engine/core/Schedulers.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Faults.h"

namespace engine {

void InvokeScheduler::Add(Behaviour* owner, const std::string& name, double due, float rate, std::function<void()> fn) {
  entries_.push_back({owner, owner->Life(), name, due, rate, std::move(fn)});
}

// A null name cancels all of the owner's entries. They are only marked, because erasing here would
// shift the entries under a running RunDue.
void InvokeScheduler::Cancel(const Behaviour* owner, const std::string* name) {
  for (auto& e : entries_)
    if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool InvokeScheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return !e.cancelled && e.owner == owner && e.name == name && e.life->alive;
  });
}

void InvokeScheduler::RunDue(double now) {
  // Entries added by callbacks lie past n and wait for the next pass.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.cancelled || !e.life->alive) {
      e.cancelled = true;
      continue;
    }
    if (e.due > now) continue;
    auto fn = e.fn;  // the call may add entries and reallocate
    if (e.rate > 0) {
      // Stepping from the due time rather than from now keeps the rhythm. With due 1.0, rate 0.5
      // and now 2.2, this pass fires once and leaves 1.5, so later passes catch up one call at a
      // time.
      e.due += e.rate;
    } else {
      // Marked before the call, so IsInvoking no longer counts this entry when the callback asks.
      e.cancelled = true;
    }
    Behaviour* owner = e.owner;
    const std::string name = e.name;  // the call may add entries and reallocate
    // A callback that throws a standard exception is reported and the pass goes on; a repeating
    // entry stays scheduled.
    try {
      fn();
    } catch (const std::exception& ex) {
      Faults::Report(owner, "Invoke(\"" + name + "\")", ex.what());
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.life->alive; });
}

// ---- routines ----

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    // The parent becomes current before it resumes, so its next wait is the one ResumeDue
    // examines.
    p.state->current = p.parent;
    return p.parent;
  }
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (state) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) {
  auto& ip = h_.promise();
  // Both links are needed at the inner routine's end: parent says where to return, and state says
  // which record to update.
  ip.parent = outer;
  ip.state = outer.promise().state;
  ip.state->current = h_;
  return h_;
}

namespace {
void SetWait(Routine::Handle h, WaitKind kind, double until) {
  auto& p = h.promise();
  p.wait = kind;
  p.until = until;
  p.frame = Time::frameCount();
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::NextFrame, 0); }
void WaitSeconds::await_suspend(Routine::Handle h) const {
  SetWait(h, WaitKind::Scaled, Time::timeAsDouble() + seconds);
}
void WaitUnscaled::await_suspend(Routine::Handle h) const {
  SetWait(h, WaitKind::Unscaled, Time::unscaledTimeAsDouble() + seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
  SetWait(h, WaitKind::Until, 0);
  // The predicate is copied into the promise, where ResumeDue polls it.
  h.promise().predicate = predicate;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  // Destroying a root also frees the routines it is awaiting, since the frame owns those Routine
  // objects.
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
  // Release hands the frame to the record, so r no longer destroys it when Start returns.
  st->root = r.Release();
  st->current = st->root;
  st->root.promise().state = st.get();
  RoutineState& ref = *st;
  states_.push_back(std::move(st));
  RoutineId id = ref.id;
  // Runs at once up to the first wait, so the caller sees its first step done.
  ResumeGuarded(ref);
  // A routine started from inside another leaves sweeping to the outer call.
  if (depth_ == 0) Sweep();
  return id;
}

void RoutineScheduler::Resume(RoutineState& s) {
  s.running = true;
  ++depth_;
  // Clears the finished wait, so the old condition is not tested again.
  s.current.promise().wait = WaitKind::None;
  s.current.resume();
  --depth_;
  s.running = false;
  if (s.error) {
    auto err = s.error;
    s.error = nullptr;
    s.stopped = true;
    std::rethrow_exception(err);
  }
}

void RoutineScheduler::ResumeGuarded(RoutineState& s) {
  // A dead owner is passed as null, so the guard never receives a dangling pointer.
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
    if (gone && !s->running) {
      s->root.destroy();
      return true;
    }
    return false;
  });
}

void RoutineScheduler::ResumeDue(int64_t frame, double time, double unscaledTime) {
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (s->done || s->stopped || !s->ownerLife->alive) continue;
    auto& p = s->current.promise();
    bool ready = false;
    switch (p.wait) {
      case WaitKind::None:
        ready = true;
        break;
      case WaitKind::NextFrame:
        // A wait begun in this same frame is not ready, which stops a routine from advancing twice
        // in one frame.
        ready = frame > p.frame;
        break;
      case WaitKind::Scaled:
        ready = frame > p.frame && time >= p.until;
        break;
      case WaitKind::Unscaled:
        ready = frame > p.frame && unscaledTime >= p.until;
        break;
      case WaitKind::Until:
        // Unlike the timed waits, this has no frame check: the condition alone decides.
        ready = p.predicate && p.predicate();
        break;
    }
    if (ready) ResumeGuarded(*s);
  }
  Sweep();
}

}  // namespace engine
