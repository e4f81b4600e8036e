#pragma once
// A named node of the scene: active flag, tag, layer, one Transform and its components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FastCast.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
 public:
  ~GameObject() override;

  // Creates an active object in the loading/active scene, under `parent` when given (in the
  // parent's world; without one, in the current context's world).
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  // Same, with a RectTransform for UI.
  static GameObject* CreateUI(const std::string& name, Transform* parent = nullptr);
  // Finds by path "Root/Child/Grandchild" among loaded and persistent objects, active or not.
  static GameObject* Find(std::string_view path);
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }
  int scene() const { return scene_; }
  // The world that owns this object, set when the world creates it.
  World& world() const { return *world_; }
  bool isDestroying() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = FastCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = FastCast<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
      if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
  // Calls f(T*) for each live component of type T, in order, without making a list.
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = FastCast<T>(c.get())) f(t);
  }
  // The last live component of type T for which pred(T*) holds, searching from the last one
  // back (the order a topmost-first search wants), or null.
  template <class T, class F>
  T* LastComponentWhere(F&& pred) const {
    for (size_t i = components_.size(); i-- > 0;)
      if (!components_[i]->destroyed_)
        if (auto* t = FastCast<T>(components_[i].get()); t && pred(t)) return t;
    return nullptr;
  }

 private:
  friend class World;
  friend class Transform;
  friend class Behaviour;
  GameObject() = default;
  void Attach(std::unique_ptr<Behaviour> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* c : GetComponents<T>()) out.push_back(c);
    for (Transform* ch : transform_->children()) ch->gameObject()->CollectInChildren<T>(out, includeInactive);
  }

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Behaviour>> components_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool detached_ = false;  // destroyed; its parent's or the roots' list drops it at the sweep
  World* world_ = nullptr;
  size_t objectIndex_ = 0;  // slot in the world's object list
  int scene_ = 0;           // build index of the owning scene; kPersistentScene when kept across loads
};

constexpr int kPersistentScene = -1;

// Shows or hides a referenced object; a missing or destroyed one is left alone.
inline void SetActive(const Ref<GameObject>& go, bool active) {
  if (GameObject* g = go.Get()) g->SetActive(active);
}

// Marks an object (and its children) to be destroyed at the end of the frame.
void Destroy(Object* obj);
inline void Destroy(Behaviour* c) { Destroy(static_cast<Object*>(c)); }
void Destroy(Object* obj, float delaySeconds);
template <class T>
void Destroy(const class Ref<T>& r) {
  if (T* p = r.Get()) Destroy(static_cast<Object*>(p));
}
// Keeps a root object across scene loads.
void DontDestroyOnLoad(GameObject* obj);

// Every live component of the current engine, in creation order (may hold nulls mid-frame).
const std::vector<Behaviour*>& AllBehaviours();

// The first live component of type T (on an active object unless `includeInactive`).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Behaviour* b : AllBehaviours())
    if (auto* t = FastCast<T>(b);
        t && !t->gameObject()->isDestroying() && (includeInactive || t->gameObject()->activeInHierarchy()))
      return t;
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Behaviour* b : AllBehaviours())
    if (auto* t = FastCast<T>(b);
        t && !t->gameObject()->isDestroying() && (includeInactive || t->gameObject()->activeInHierarchy()))
      out.push_back(t);
  return out;
}

}  // namespace engine
