/*
 * Creates, searches and switches game objects, leaving storage and lifecycle events to the world
 * that owns them. Creation uses the parent's world when there is a parent; the static searches and
 * Destroy use the current context's world. Activity combines each object's own flag with those of
 * its ancestors, and the world is told only when that combined state changes.
 */
#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/Context.h"
#include "engine/core/World.h"

namespace engine {

GameObject::~GameObject() = default;

namespace {
// The static API's one way to the current context's world.
World& CurrentWorld() { return Context::Current().world(); }
World& WorldFor(Transform* parent) { return parent ? parent->gameObject()->world() : CurrentWorld(); }
}  // namespace

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return WorldFor(parent).NewObject(name, parent, false);
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
  return WorldFor(parent).NewObject(name, parent, true);
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Compares the state before and after the flag change, since an inactive ancestor can mask it:
  // enabling a child under an inactive parent stores the flag but sends no notification.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  bool now = activeInHierarchy();
  if (was != now) world_->OnActivationChanged(this, now);
}

void GameObject::Attach(std::unique_ptr<Behaviour> c) {
  // The back pointers must be set before OnAttach, which may use them.
  c->gameObject_ = this;
  c->transform_ = transform_;
  c->context_ = &world_->context();
  // Kept because the move below empties `c`.
  Behaviour* raw = c.get();
  components_.push_back(std::move(c));
  raw->OnAttach();
  world_->OnComponentAttached(raw);
}

GameObject* GameObject::Find(std::string_view path) {
  std::string_view first = path, rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    first = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  // The leading slash gives an empty first part and "Root/Child" as the rest, so the search
  // restarts on the rest.
  if (first.empty() && !rest.empty()) return Find(rest);  // "/Root/Child"
  for (GameObject* r : CurrentWorld().roots()) {
    if (r->destroying_ || r->name != first) continue;
    if (rest.empty()) return r;
    // A miss here goes on to the next root, so several roots may share a name.
    if (Transform* t = r->transform_->Find(rest)) return t->gameObject();
  }
  // Not from a root: the path may start below one (a UI root under the controller's object).
  for (const auto& owned : CurrentWorld().objects()) {
    GameObject* g = owned.get();
    // Objects without a parent are skipped because the loop above covers roots.
    if (g->destroying_ || g->name != first || !g->transform_->parent()) continue;
    if (rest.empty()) return g;
    if (Transform* t = g->transform_->Find(rest)) return t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (const auto& g : CurrentWorld().objects())
    if (!g->destroying_ && g->tag == tag && g->activeInHierarchy()) return g.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (GameObject* g : CurrentWorld().AllObjects())
    if (!g->destroying_ && g->tag == tag && g->activeInHierarchy()) out.push_back(g);
  return out;
}

void Destroy(Object* obj) {
  if (obj) CurrentWorld().MarkDestroy(obj);
}

void Destroy(Object* obj, float delaySeconds) {
  if (obj) CurrentWorld().MarkDestroyDelayed(obj, delaySeconds);
}

const std::vector<Behaviour*>& AllBehaviours() { return CurrentWorld().behaviours(); }

void DontDestroyOnLoad(GameObject* obj) { CurrentWorld().DontDestroyOnLoad(obj); }

}  // namespace engine
