/*
 * Keeps delayed calls in one list where Cancel only marks entries and RunDue alone removes them,
 * so indexes stay valid while a running callback adds or cancels calls. Each entry shares its
 * owner's life token, so the calls of a freed component are dropped without touching its memory.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Faults.h"

namespace engine {

void InvokeScheduler::Add(Behaviour* owner, const std::string& name, double due, float rate, std::function<void()> fn) {
  entries_.push_back({owner, owner->Life(), name, due, rate, std::move(fn)});
}

// A null `name` cancels all of the owner's calls.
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
      // Steps from the due time, not from `now`, so lateness does not add up: due at 1.0 with rate
      // 0.5 and run at 1.2, the next call is due at 1.5.
      e.due += e.rate;
    } else {
      e.cancelled = true;
    }
    Behaviour* owner = e.owner;
    const std::string name = e.name;  // the call may add entries and reallocate
    try {
      fn();
    } catch (const std::exception& ex) {
      Faults::Report(owner, "Invoke(\"" + name + "\")", ex.what());
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.life->alive; });
}

}  // namespace engine
