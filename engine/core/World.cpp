#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"

namespace engine {

World::World(Context& context) : context_(context) {}

World::~World() { DestroyEverything(); }

GameObject* World::NewObject(const std::string& name, Transform* parent, bool rect) {
  if (rect && !makeRectTransform_)
    throw std::logic_error("CreateUI('" + name + "'): this world has no UI layer to make a RectTransform");
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->name = name;
  raw->scene_ = activeScene;
  raw->objectIndex_ = objects_.size();
  raw->world_ = this;
  objects_.push_back(std::move(go));
  std::unique_ptr<Transform> t = rect ? makeRectTransform_() : std::make_unique<Transform>();
  t->gameObject_ = raw;
  t->transform_ = t.get();
  t->context_ = &context_;
  raw->transform_ = t.get();
  raw->components_.push_back(std::move(t));
  if (parent) {
    raw->transform_->parent_ = parent;
    parent->children_.push_back(raw->transform_);
    raw->scene_ = parent->gameObject()->scene_;
  } else {
    roots_.push_back(raw);
  }
  // The transform takes no part in the frame loop; it only needs to count as awake.
  raw->transform_->awoken_ = true;
  raw->transform_->wantsUpdate_ = raw->transform_->wantsLateUpdate_ = raw->transform_->wantsFixedUpdate_ = false;
  return raw;
}

void World::AddRoot(GameObject* go) {
  // The search keeps a root from being listed twice.
  if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) { std::erase(roots_, go); }

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_) out.push_back(o.get());
  return out;
}

void World::OnComponentAttached(Behaviour* c) {
  c->behaviourIndex_ = behaviours_.size();
  behaviours_.push_back(c);
  if (c->wantsUpdate_) update_.all.push_back(c);
  if (c->wantsLateUpdate_) lateUpdate_.all.push_back(c);
  if (c->wantsFixedUpdate_) fixedUpdate_.all.push_back(c);
  Touched(c);
  if (c->gameObject_->activeInHierarchy()) ActivateComponent(c);
}

void World::EndBuild() {
  // Builds nest; only the outermost end activates what was collected.
  if (--buildDepth_ > 0) return;
  // Activation may build more (Awake creating objects); those are handled in the same pass.
  for (size_t i = 0; i < pendingActivation_.size(); ++i) {
    // A copy, not a reference: activation can append to the vector and move its entries. The life
    // token is tested first because c may be gone by its turn.
    auto [c, life] = pendingActivation_[i];
    if (life->alive && !c->wasActive_ && !c->destroyed_ && c->gameObject_->activeInHierarchy() &&
        !c->gameObject_->destroying_)
      ActivateComponent(c);
  }
  pendingActivation_.clear();
}

void World::ActivateComponent(Behaviour* c) {
  if (c->destroyed_) return;
  if (buildDepth_ > 0 && !c->awoken_) {
    // Awake waits for the end of the build; EndBuild skips duplicates through awoken_.
    pendingActivation_.push_back({c, c->Life()});
    return;
  }
  if (!c->awoken_) {
    c->awoken_ = true;
    Faults::Guard(c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have disabled or deactivated it.
  if (c->enabled_ && !c->wasActive_ && c->gameObject_->activeInHierarchy() && !c->destroyed_) {
    c->wasActive_ = true;
    Touched(c);
    if (!Faults::Guard(c, "OnEnable", [c] { c->OnEnable(); })) return;
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      c->startIndex_ = startQueue_.size();
      startQueue_.push_back(c);
    }
  }
}

void World::DeactivateComponent(Behaviour* c) {
  if (!c->wasActive_) return;
  c->wasActive_ = false;
  Touched(c);
  Faults::Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::OnEnabledChanged(Behaviour* c) {
  // Under an inactive object only the flag counts; SetHierarchyActive acts on it when the object
  // becomes active.
  if (!c->gameObject_->activeInHierarchy()) return;
  if (c->enabled_) {
    ActivateComponent(c);
  } else {
    DeactivateComponent(c);
  }
}

void World::SetHierarchyActive(GameObject* go, bool active) {
  // Components may be added by the callbacks; walk by index.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Behaviour* c = go->components_[i].get();
    if (c == go->transform_) continue;
    if (active) {
      ActivateComponent(c);
    } else {
      DeactivateComponent(c);
      // Deactivating the object ends routines even of disabled components, whereas disabling one
      // component through OnEnabledChanged does not.
      if (c->hadRoutine_) context_.routines().StopAll(c);
    }
    // A callback may have flipped the object back; stop propagating a stale change.
    if (go->activeInHierarchy() != active) return;
  }
  // Copied because callbacks may reparent or add children during the walk.
  auto children = go->transform_->children_;
  for (Transform* ch : children) {
    GameObject* cg = ch->gameObject();
    // A child switched off by its own flag stays inactive either way, so its subtree is skipped.
    if (cg->activeSelf_ && !cg->destroying_) SetHierarchyActive(cg, active);
  }
}

void World::OnActivationChanged(GameObject* go, bool nowActive) { SetHierarchyActive(go, nowActive); }

void World::MarkDestroy(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->destroying_) return;
    go->destroying_ = true;
  } else if (auto* c = dynamic_cast<Behaviour*>(obj)) {
    if (c->destroyed_) return;
    if (c == c->gameObject_->transform_) {
      Log::Warn("Destroy(Transform) is not allowed; destroy its GameObject instead");
      return;
    }
  }
  pendingDestroy_.push_back({obj, obj->Life()});
}

void World::MarkDestroyDelayed(Object* obj, float seconds) {
  if (!obj) return;
  // Due in scaled time: 2 seconds asked at time 10 means 12, and the wait stands still while
  // timeScale is 0. The token tells later whether the object died first.
  delayedDestroy_.push_back({obj->Life(), obj, context_.time().time + seconds});
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  if (go->transform_->parent_) {
    Log::Warn("DontDestroyOnLoad only works for root objects: " + go->name);
    return;
  }
  std::vector<GameObject*> sub;
  CollectSubtree(go, sub);
  // The whole subtree is restamped, not just the root; LoadSceneImmediately itself looks at the
  // roots' scene.
  for (auto* g : sub) g->scene_ = kPersistentScene;
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  // A child destroyed earlier in this batch stays in the list until the sweep; it is gone.
  for (Transform* ch : go->transform_->children_)
    if (!ch->gameObject_->detached_ && ch->gameObject_->IsAlive()) CollectSubtree(ch->gameObject(), out);
}

void World::RunStarts() {
  // Start may enable more components; those start in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* c = startQueue_[i];
    if (!c) continue;
    startQueue_[i] = nullptr;
    c->startQueued_ = false;
    if (c->destroyed_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) continue;  // starts when enabled again
    c->started_ = true;
    Touched(c);
    Faults::Guard(c, "Start", [c] { c->Start(); });
  }
  startQueue_.clear();
}

void World::Touched(const Behaviour* c) {
  // A component leaves a step's list only once it does not want the step, so one that does not
  // want it is not in the slots either.
  if (c->wantsUpdate_) ++update_.activity;
  if (c->wantsLateUpdate_) ++lateUpdate_.activity;
  if (c->wantsFixedUpdate_) ++fixedUpdate_.activity;
}

void World::TouchedAll() {
  ++update_.activity;
  ++lateUpdate_.activity;
  ++fixedUpdate_.activity;
}

template <class Call>
void World::RunPhase(Phase& phase, bool Behaviour::*wants, const char* callback, Call call) {
  std::vector<Behaviour*>& all = phase.all;
  auto runs = [wants](const Behaviour* c) { return c->*wants && c->started_ && c->wasActive_ && !c->destroyed_; };
  if (phase.runningAt != phase.activity) {
    phase.running.clear();
    for (size_t i = 0; i < all.size(); ++i)
      if (runs(all[i])) phase.running.push_back(static_cast<uint32_t>(i));
    phase.runningAt = phase.activity;
  }
  // Up to the list's size at the start: components added by a callback wait for the next frame.
  const size_t n = all.size();
  const uint64_t epoch = phaseListsEpoch_;
  bool dropped = false;
  // Every component that runs now gets the step when its turn comes, even one a callback earlier
  // in the step started: while nothing starts or stops, the running slots are enough; after that
  // the rest of the list is looked at one by one.
  size_t i = 0;
  size_t k = 0;
  while (true) {
    if (phase.runningAt == phase.activity) {
      if (k >= phase.running.size()) break;
      i = phase.running[k++];
    } else if (i >= n) {
      break;
    }
    Behaviour* c = all[i];
    if (runs(c)) Faults::Guard(c, callback, [c, &call] { call(c); });
    // A scene loaded from inside the step remade the lists; what is left belonged to the old scene.
    if (phaseListsEpoch_ != epoch) return;
    if (!(c->*wants)) dropped = true;
    ++i;
  }
  if (dropped) {
    std::erase_if(all, [wants](Behaviour* c) { return !(c->*wants); });
    ++phase.activity;
  }
}

void World::RunFixedUpdate() {
  RunPhase(fixedUpdate_, &Behaviour::wantsFixedUpdate_, "FixedUpdate", [](Behaviour* c) { c->FixedUpdate(); });
}

void World::RunUpdate() {
  RunPhase(update_, &Behaviour::wantsUpdate_, "Update", [](Behaviour* c) { c->Update(); });
}

void World::RunLateUpdate() {
  RunPhase(lateUpdate_, &Behaviour::wantsLateUpdate_, "LateUpdate", [](Behaviour* c) { c->LateUpdate(); });
}

void World::DestroyComponentNow(Behaviour* c) {
  if (c->destroyed_) return;
  // The description is for a Ref that outlives the component; with none holding the token,
  // nobody can ever read it, and the many short-lived objects of a frame skip building it.
  if (c->Life().use_count() > 1)
    c->Life()->what = "the " + Faults::TypeOf(c) + " on '" + Faults::PathOf(c->gameObject_) + "'";
  DeactivateComponent(c);
  c->destroyed_ = true;
  Touched(c);
  if (c->awoken_) Faults::Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  // Only components that ever scheduled something pay for the scan of the schedulers.
  if (c->hadRoutine_) context_.routines().StopAll(c);
  // Its delayed calls need no search: the scheduler drops calls whose owner is dead.
  // By index, so tearing down n components costs O(n), not O(n^2).
  if (c->behaviourIndex_ < behaviours_.size() && behaviours_[c->behaviourIndex_] == c)
    behaviours_[c->behaviourIndex_] = nullptr;
  if (c->startQueued_ && c->startIndex_ < startQueue_.size() && startQueue_[c->startIndex_] == c)
    startQueue_[c->startIndex_] = nullptr;
  c->startQueued_ = false;
  needsCompact_ = true;
}

void World::DestroyObjectNow(GameObject* go) {
  // Callbacks first, children before parents, while every object of the subtree still exists.
  // They may add objects to the subtree or move some out of it, so the subtree is taken again
  // until a pass finds no component left to call.
  std::vector<GameObject*> first;
  CollectSubtree(go, first);
  std::vector<GameObject*> sub = first;
  for (bool called = true; called;) {
    called = false;
    for (auto it = sub.rbegin(); it != sub.rend(); ++it) {
      GameObject* g = *it;
      if (g->Life().use_count() > 1 && g->Life()->what.empty())
        g->Life()->what = "the GameObject '" + Faults::PathOf(g) + "'";
      g->destroying_ = true;
      for (size_t i = 0; i < g->components_.size(); ++i) {
        Behaviour* c = g->components_[i].get();
        if (c == g->transform_ || c->destroyed_) continue;
        DestroyComponentNow(c);
        called = true;
      }
    }
    sub.clear();
    CollectSubtree(go, sub);
  }
  // An object a callback moved out of the subtree lives on where it went, without its
  // components; it goes in the next batch, from its new place.
  for (GameObject* g : first) {
    if (std::find(sub.begin(), sub.end(), g) != sub.end()) continue;
    g->destroying_ = false;
    MarkDestroy(g);
  }
  // Detaching from the parent (or the roots) is batched: one sweep of each list at the end of
  // the batch instead of one search per object.
  if (Transform* p = go->transform_->parent_) {
    if (!p->gameObject_->destroying_ && !p->pendingChildSweep_) {
      p->pendingChildSweep_ = true;
      sweepParents_.push_back({p, p->Life()});
    }
  } else {
    rootsNeedSweep_ = true;
  }
  go->detached_ = true;
  for (GameObject* g : sub) {
    // Reads as dead at once; the memory goes at the end of the batch, after the sweeps.
    g->MarkDead();
    for (auto& c : g->components_) c->MarkDead();
    const size_t i = g->objectIndex_;
    if (i >= objects_.size() || objects_[i].get() != g)
      throw std::logic_error("World: the object list lost track of '" + g->name + "'");
    graveyard_.push_back(std::move(objects_[i]));
    if (i + 1 != objects_.size()) {
      objects_[i] = std::move(objects_.back());
      objects_[i]->objectIndex_ = i;
    }
    objects_.pop_back();
  }
}

// The lists are filtered before graveyard_ is cleared, because the filters read detached_ from
// objects whose memory the graveyard still holds.
void World::SweepDetached() {
  if (rootsNeedSweep_) {
    std::erase_if(roots_, [](GameObject* r) { return r->detached_; });
    rootsNeedSweep_ = false;
  }
  for (auto& [t, life] : sweepParents_) {
    if (!life->alive) continue;
    t->pendingChildSweep_ = false;
    std::erase_if(t->children_, [](Transform* ch) { return ch->gameObject_->detached_; });
  }
  sweepParents_.clear();
  graveyard_.clear();
}

void World::ApplyDestroys() {
  double now = context_.time().time;
  for (auto& d : delayedDestroy_)
    if (d.life->alive && d.at <= now) MarkDestroy(d.obj);
  std::erase_if(delayedDestroy_, [now](const DelayedDestroy& d) { return !d.life->alive || d.at <= now; });

  // Destroy callbacks may destroy more; loop until settled.
  std::vector<std::pair<Object*, std::shared_ptr<LifeToken>>> batch;
  while (!pendingDestroy_.empty()) {
    batch.clear();
    batch.swap(pendingDestroy_);
    for (auto& [o, life] : batch) {
      // Went with an earlier object of this batch or the last (its memory may be gone too).
      if (!life->alive) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyObjectNow(go);
      } else if (auto* c = dynamic_cast<Behaviour*>(o)) {
        GameObject* owner = c->gameObject_;
        DestroyComponentNow(c);
        auto it =
            std::find_if(owner->components_.begin(), owner->components_.end(), [c](auto& u) { return u.get() == c; });
        if (it != owner->components_.end()) owner->components_.erase(it);
      }
    }
    SweepDetached();
  }
  // The list keeps the larger buffer for the next frame's destroys.
  batch.clear();
  if (batch.capacity() > pendingDestroy_.capacity()) pendingDestroy_.swap(batch);
  if (needsCompact_) Compact();
}

void World::Compact() {
  std::erase(behaviours_, nullptr);
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = i;
  needsCompact_ = false;
  // The destroyed components are freed by now; the frame lists are made again from the live ones.
  update_.all.clear();
  lateUpdate_.all.clear();
  fixedUpdate_.all.clear();
  for (Behaviour* c : behaviours_) {
    if (c->wantsUpdate_) update_.all.push_back(c);
    if (c->wantsLateUpdate_) lateUpdate_.all.push_back(c);
    if (c->wantsFixedUpdate_) fixedUpdate_.all.push_back(c);
  }
  ++phaseListsEpoch_;
  TouchedAll();
}

void World::LoadSceneImmediately(int index) {
  auto it = scenes.find(index);
  if (it == scenes.end()) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(index) + " is registered");
    return;
  }
  // Old scene objects go; persistent ones stay.
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots_)
    if (r->scene_ != kPersistentScene) doomed.push_back(r);
  for (GameObject* r : doomed) MarkDestroy(r);
  ApplyDestroys();
  // Set after the old objects are gone and before the build, because NewObject stamps objects with
  // it.
  activeScene = index;
  // Cleared before the build, so a scene requested by the build or an Awake is kept for the next
  // ApplySceneLoad.
  pendingScene = -1;
  // Holding activation back lets each Awake find the whole scene already built.
  BeginBuild();
  it->second.build();
  EndBuild();
  // Listeners run after the Awake and OnEnable calls of the build, while Start still waits for
  // RunStarts.
  sceneLoaded.Invoke(index);
}

void World::ApplySceneLoad() {
  // A negative index means that no load is requested.
  if (pendingScene < 0) return;
  int index = pendingScene;
  LoadSceneImmediately(index);
}

void World::BroadcastPause(bool paused) {
  // The size is read again at each step, so components attached by a callback are reached too,
  // unlike in the update passes. Being active is enough; Start need not have run.
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* c = behaviours_[i]; c && c->wasActive_)
      Faults::Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focus) {
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* c = behaviours_[i]; c && c->wasActive_)
      Faults::Guard(c, "OnApplicationFocus", [c, focus] { c->OnApplicationFocus(focus); });
}

void World::BroadcastQuit() {
  for (size_t i = 0; i < behaviours_.size(); ++i)
    if (Behaviour* c = behaviours_[i]; c && c->wasActive_)
      Faults::Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void World::DestroyEverything() {
  // Destroy callbacks may make new objects; those get their callbacks too, within reason.
  for (int pass = 0; pass < 8 && !roots_.empty(); ++pass) {
    auto roots = roots_;
    for (GameObject* r : roots) MarkDestroy(r);
    ApplyDestroys();
  }
  objects_.clear();
  roots_.clear();
  behaviours_.clear();
  update_ = {};
  lateUpdate_ = {};
  fixedUpdate_ = {};
  ++phaseListsEpoch_;
  TouchedAll();
}

}  // namespace engine
