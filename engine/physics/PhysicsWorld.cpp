#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A pair of colliders that overlap with at least one trigger among them. Sides are ordered by
// instance id so a pair has one key however it was found; each side remembers whether it was
// told about the enter, so it is told about the exit exactly when it was.
struct TriggerPair {
  Ref<Collider> a, b;
  uint64_t idA = 0, idB = 0;
  bool enteredA = false, enteredB = false;
};

bool LayerInMask(int layer, int mask) {
  return layer >= 0 && layer < 32 && ((1u << layer) & static_cast<unsigned>(mask)) != 0;
}

// Objects on their way out (Destroy called, or a parent's) hear no more trigger callbacks; this
// keeps scene unloads and engine teardown from calling into half-destroyed scenes.
bool Leaving(const GameObject* go) {
  for (const Transform* t = go->transform(); t; t = t->parent())
    if (t->gameObject()->isDestroying()) return true;
  return false;
}

// Sends the callback to every live component of `self`'s object, handing it `other`. Everything
// is re-checked between calls since a callback may deactivate or destroy either side.
void Notify(const Ref<Collider>& self, const Ref<Collider>& other, bool enter) {
  Collider* s = self.Get();
  if (!s || Leaving(s->gameObject())) return;
  std::vector<Ref<Behaviour>> targets;
  for (Behaviour* b : s->gameObject()->GetComponents<Behaviour>()) targets.emplace_back(b);
  for (const Ref<Behaviour>& t : targets) {
    Behaviour* b = t.Get();
    Collider* o = other.Get();
    if (!o || !self.Get()) return;
    if (!b || Leaving(b->gameObject())) continue;
    if (enter) {
      Faults::Guard(b, "OnTriggerEnter", [b, o] { b->OnTriggerEnter(*o); });
    } else {
      Faults::Guard(b, "OnTriggerExit", [b, o] { b->OnTriggerExit(*o); });
    }
  }
}

void SendExit(const TriggerPair& p) {
  if (!p.a.Get() || !p.b.Get()) return;  // one side was freed without a disable: nobody to tell
  if (p.enteredA) Notify(p.a, p.b, false);
  if (p.enteredB) Notify(p.b, p.a, false);
}

}  // namespace

struct PhysicsWorld::Impl {
  // Colliders that are enabled and active, in the order they became so (the ray-cast tie order).
  std::vector<Ref<Collider>> colliders;
  std::vector<Ref<Rigidbody>> bodies;
  std::vector<TriggerPair> pairs;

  TriggerPair* FindPair(uint64_t idA, uint64_t idB) {
    for (TriggerPair& p : pairs)
      if (p.idA == idA && p.idB == idB) return &p;
    return nullptr;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(new Impl) {}

PhysicsWorld::~PhysicsWorld() { delete impl_; }

void PhysicsWorld::AddCollider(Collider* c) {
  for (const Ref<Collider>& r : impl_->colliders)
    if (r.Get() == c) return;
  impl_->colliders.emplace_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  std::erase_if(impl_->colliders, [c](const Ref<Collider>& r) { return !r.Get() || r.Get() == c; });
  uint64_t id = c->GetInstanceID();
  std::vector<TriggerPair> ended;
  std::erase_if(impl_->pairs, [&](const TriggerPair& p) {
    if (p.idA != id && p.idB != id) return false;
    ended.push_back(p);
    return true;
  });
  // The pairs are gone before any callback runs, so a re-entrant disable cannot end them twice.
  for (const TriggerPair& p : ended) SendExit(p);
}

void PhysicsWorld::AddRigidbody(Rigidbody* rb) { impl_->bodies.emplace_back(rb); }

void PhysicsWorld::FixedStep() {
  std::erase_if(impl_->bodies, [](const Ref<Rigidbody>& r) { return !r.Get(); });
  for (size_t i = 0; i < impl_->bodies.size(); ++i) {
    // A body on an inactive object keeps its move until the object is active again.
    Rigidbody* rb = impl_->bodies[i].Get();
    if (rb && rb->gameObject()->activeInHierarchy()) rb->ApplyMoves();
  }

  struct Entry {
    Ref<Collider> ref;
    ColliderShape shape;
    Vector3 min, max;
    Rigidbody* body = nullptr;
    bool bodyKnown = false;
  };
  std::erase_if(impl_->colliders, [](const Ref<Collider>& r) { return !r.Get(); });
  bool anyTrigger = std::any_of(impl_->colliders.begin(), impl_->colliders.end(),
                                [](const Ref<Collider>& r) { return r.Get()->isTrigger; });
  // Most steps of most scenes have no trigger and no open pair: nothing more to do.
  if (!anyTrigger && impl_->pairs.empty()) return;
  std::vector<Entry> entries;
  for (const Ref<Collider>& r : impl_->colliders)
    if (r.Get()->isActiveAndEnabled()) entries.push_back(Entry{r, {}, {}, {}});

  std::vector<TriggerPair> current;
  if (anyTrigger) {
    for (Entry& e : entries) {
      e.shape = ColliderShape::Of(*e.ref.Get());
      e.shape.Bounds(e.min, e.max);
    }
    auto bodyOf = [](Entry& e) {
      if (!e.bodyKnown) {
        e.body = e.ref.Get()->attachedRigidbody();
        e.bodyKnown = true;
      }
      return e.body;
    };
    for (size_t i = 0; i < entries.size(); ++i) {
      Entry& ei = entries[i];
      if (!ei.ref.Get()->isTrigger) continue;
      for (size_t j = 0; j < entries.size(); ++j) {
        Entry& ej = entries[j];
        // Two triggers meet once, from the one found first.
        if (j == i || (ej.ref.Get()->isTrigger && j < i)) continue;
        if (ei.max.x < ej.min.x || ej.max.x < ei.min.x || ei.max.y < ej.min.y || ej.max.y < ei.min.y ||
            ei.max.z < ej.min.z || ej.max.z < ei.min.z)
          continue;
        Rigidbody* bi = bodyOf(ei);
        Rigidbody* bj = bodyOf(ej);
        // Some body must be involved, and the parts of one body never trigger each other.
        if ((!bi && !bj) || bi == bj) continue;
        if (!ei.shape.Overlaps(ej.shape)) continue;
        TriggerPair p;
        p.a = ei.ref;
        p.b = ej.ref;
        p.idA = ei.ref.Get()->GetInstanceID();
        p.idB = ej.ref.Get()->GetInstanceID();
        if (p.idA > p.idB) {
          std::swap(p.a, p.b);
          std::swap(p.idA, p.idB);
        }
        current.push_back(p);
      }
    }
  }

  // The new state is settled before any callback runs; callbacks then see a consistent world.
  std::vector<TriggerPair> exits, next;
  std::vector<std::pair<uint64_t, uint64_t>> enters;
  for (const TriggerPair& p : impl_->pairs) {
    bool still = std::any_of(current.begin(), current.end(),
                             [&](const TriggerPair& c) { return c.idA == p.idA && c.idB == p.idB; });
    if (still) {
      next.push_back(p);
    } else {
      exits.push_back(p);
    }
  }
  for (const TriggerPair& c : current) {
    if (impl_->FindPair(c.idA, c.idB)) continue;
    next.push_back(c);
    enters.emplace_back(c.idA, c.idB);
  }
  impl_->pairs = std::move(next);

  for (const TriggerPair& p : exits) SendExit(p);
  for (auto [idA, idB] : enters) {
    // Looked up afresh each time: a callback may have ended the pair or reshaped the list.
    TriggerPair* p = impl_->FindPair(idA, idB);
    if (!p || p->enteredA) continue;
    p->enteredA = true;
    Ref<Collider> a = p->a, b = p->b;
    Notify(a, b, true);
    p = impl_->FindPair(idA, idB);
    if (!p) continue;
    p->enteredB = true;
    Notify(b, a, true);
  }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) const {
  bool found = false;
  float reach = maxDistance;
  for (const Ref<Collider>& r : impl_->colliders) {
    Collider* c = r.Get();
    if (!c || !c->isActiveAndEnabled() || (c->isTrigger && !hitTriggers)) continue;
    if (!LayerInMask(c->gameObject()->layer, layerMask)) continue;
    RaycastHit h;
    // Shrinking the reach to the nearest hit so far lets farther colliders reject early; an
    // equally near later collider does not replace the first one found.
    if (c->Raycast(ray, reach, h) && (!found || h.distance < hit.distance)) {
      hit = h;
      reach = h.distance;
      found = true;
    }
  }
  return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const {
  std::vector<RaycastHit> hits;
  for (const Ref<Collider>& r : impl_->colliders) {
    Collider* c = r.Get();
    if (!c || !c->isActiveAndEnabled() || c->isTrigger) continue;
    if (!LayerInMask(c->gameObject()->layer, layerMask)) continue;
    RaycastHit h;
    if (c->Raycast(ray, maxDistance, h)) hits.push_back(h);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  return hits;
}

}  // namespace engine
