/*
 * Turns a component's requests into calls on its world and on its context's two schedulers. It
 * passes itself as the owner, so that cancelling by name or all at once can be limited to its own
 * entries.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

const std::string& Behaviour::name() const { return gameObject_->name; }

void Behaviour::SetEnabled(bool e) {
  // Setting the same value again notifies nobody. The flag changes before the world is told, so
  // isActiveAndEnabled already gives the new answer during that call.
  if (enabled_ == e) return;
  enabled_ = e;
  if (gameObject_) gameObject_->world().OnEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed_;
}

void Behaviour::Invoke(const std::string& name, float seconds, std::function<void()> fn) {
  auto& e = *context_;
  hadInvoke_ = true;
  e.invokes().Add(this, name, e.time().time + seconds, 0, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float seconds, float rate, std::function<void()> fn) {
  auto& e = *context_;
  hadInvoke_ = true;
  // Zero is the interval Invoke passes for a call that does not repeat, so a rate of zero or less
  // becomes 0.0001 s here.
  e.invokes().Add(this, name, e.time().time + seconds, rate > 0 ? rate : 0.0001f, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) { context_->invokes().Cancel(this, &name); }

void Behaviour::CancelInvoke() { context_->invokes().Cancel(this, nullptr); }

bool Behaviour::IsInvoking(const std::string& name) const { return context_->invokes().IsInvoking(this, name); }

RoutineId Behaviour::StartRoutine(Routine r) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Log::Warn("StartRoutine on inactive object '" + (gameObject_ ? gameObject_->name : std::string("?")) + "' ignored");
    return 0;
  }
  // Set before Start, which already runs the routine up to its first wait.
  hadRoutine_ = true;
  return context_->routines().Start(this, std::move(r));
}

void Behaviour::StopRoutine(RoutineId id) { context_->routines().Stop(id); }

void Behaviour::StopAllRoutines() { context_->routines().StopAll(this); }

}  // namespace engine
