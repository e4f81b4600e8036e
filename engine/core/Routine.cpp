/*
 * Passes control between nested routines and records what each one waits for. Awaiting a routine
 * makes it current in the shared RoutineState, and finishing it makes its parent current again.
 * Waits are stored in the promise of the routine that awaits, where the scheduler reads them.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    p.state->current = p.parent;
    return p.parent;
  }
  // Only a root routine has no parent, so reaching here ends the whole chain.
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  if (state) state->error = std::current_exception();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) {
  auto& ip = h_.promise();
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
  // The frame number lets the scheduler hold timed waits until a later frame.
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
  h.promise().predicate = predicate;
}

}  // namespace engine
