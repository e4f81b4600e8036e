/*
 * Steps shared tweens once per frame and lets callers kill, finish, pause or query them by target
 * or id. Add puts a tween in tweens_, or in pending_ while Update is stepping; Compact then drops
 * dead entries and merges the two lists. The bulk operations change a tween's state but leave its
 * entry in place, so dead entries can linger until a later Compact and walks over the lists must
 * filter them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/Faults.h"

namespace engine {
namespace {

TweenManager* g_current = nullptr;

// A nested tween is not live here even while active: the manager neither steps nor keeps it, so
// whatever nests it must hold and drive it.
bool Live(const Tween& t) { return t.IsActive() && !t.IsNested(); }

}  // namespace

// Queries leave out tweens whose target is gone but that have not stepped since.
bool TweenManager::Counts(const Tween& t) { return Live(t) && !t.TargetGone(); }

TweenManager::~TweenManager() {
  for (auto* list : {&tweens_, &pending_}) {
    for (const TweenPtr& t : *list) {
      if (t->IsActive() && !t->IsNested()) t->Deactivate(false);
      // This also covers tweens that were dead before the destructor ran. Active nested ones keep
      // their functions, since their owner may still run them.
      if (!t->IsActive()) t->ReleaseFunctions();
    }
  }
  if (g_current == this) g_current = nullptr;
}

TweenManager* TweenManager::Current() {
  if (Context* c = Context::CurrentOrNull())
    if (TweenManager* m = c->Find<TweenManager>()) return m;
  // Reached without a context, and also when the current context holds no manager.
  return g_current;
}

void TweenManager::SetCurrent(TweenManager* manager) { g_current = manager; }

void TweenManager::Add(TweenPtr tween) {
  if (!tween) throw std::invalid_argument("TweenManager::Add: the tween is null");
  (updating_ ? pending_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  updating_ = true;
  bool anyGone = false;
  // By index: callbacks may kill tweens, and new ones wait in pending_, so the list stays put.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (Live(*t)) {
      // With scaledDt 0 and unscaledDt 0.016, an unscaled tween moves 16 ms while the others
      // advance by zero.
      const float dt = t->IsUnscaled() ? unscaledDt : scaledDt;
      // A callback that throws ends its own tween only.
      try {
        t->Advance(dt);
      } catch (const std::exception& e) {
        Faults::Report(nullptr, "a callback of the tween '" + t->Id() + "' (killed)", e.what());
        t->Kill(false);
      }
    }
    // Tested after the step, so a tween that ends in this step leaves in this same update. One
    // killed by a later tween's callback has already passed this test and may stay listed until
    // the next Update.
    anyGone = anyGone || !Live(*t);
  }
  updating_ = false;
  if (anyGone || !pending_.empty()) Compact();
}

void TweenManager::Compact() {
  auto gone = [](const TweenPtr& t) { return !Live(*t); };
  for (const TweenPtr& t : tweens_) {
    // Dropping the functions frees what they captured even if someone still holds the TweenPtr.
    // Nested tweens leave the list too, but still active, so theirs must survive.
    if (!t->IsActive()) t->ReleaseFunctions();
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
  for (TweenPtr& t : pending_) {
    // A tween made in a callback and then nested or killed before the update ended never joins.
    if (Live(*t)) tweens_.push_back(std::move(t));
  }
  pending_.clear();
}

template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
  // Snapshot sizes: tweens created by callbacks during the action are left alone.
  int count = 0;
  for (auto* list : {&tweens_, &pending_}) {
    for (size_t i = 0, n = list->size(); i < n && i < list->size(); ++i) {
      // The copy keeps the tween alive and the reference valid if the action's callbacks grow the
      // list and move its storage.
      TweenPtr t = (*list)[i];
      if (!Live(*t) || !match(*t)) continue;
      action(*t);
      ++count;
    }
  }
  // No compaction here: this may run inside a callback of a tween it would free.
  return count;
}

int TweenManager::KillAll(bool complete) {
  return ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(const void* target, bool complete) {
  return ForEach([target](const Tween& t) { return t.Target() == target; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(const std::string& id, bool complete) {
  return ForEach([&id](const Tween& t) { return t.Id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Complete(const void* target) {
  return ForEach([target](const Tween& t) { return t.Target() == target; }, [](Tween& t) { t.Complete(); });
}

// Counts the tweens matched, including those already paused.
int TweenManager::Pause(const void* target) {
  return ForEach([target](const Tween& t) { return t.Target() == target; }, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
  return ForEach([target](const Tween& t) { return t.Target() == target; }, [](Tween& t) { t.Play(); });
}

void TweenManager::PauseAll() {
  ForEach([](const Tween&) { return true; }, [](Tween& t) { t.Pause(); });
}

void TweenManager::PlayAll() {
  ForEach([](const Tween&) { return true; }, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(const void* target) const {
  // Searching pending_ as well reports a tween created in a callback at once, before its first
  // step.
  for (auto* list : {&tweens_, &pending_}) {
    for (const TweenPtr& t : *list) {
      if (Counts(*t) && t->Target() == target) return true;
    }
  }
  return false;
}

bool TweenManager::IsTweening(const std::string& id) const {
  for (auto* list : {&tweens_, &pending_}) {
    for (const TweenPtr& t : *list) {
      if (Counts(*t) && t->Id() == id) return true;
    }
  }
  return false;
}

int TweenManager::TotalPlaying() const {
  int n = 0;
  for (auto* list : {&tweens_, &pending_}) {
    for (const TweenPtr& t : *list) n += Counts(*t) && t->IsPlaying();
  }
  return n;
}

int TweenManager::TotalActive() const {
  int n = 0;
  for (auto* list : {&tweens_, &pending_}) {
    for (const TweenPtr& t : *list) n += Counts(*t);
  }
  return n;
}

}  // namespace engine
