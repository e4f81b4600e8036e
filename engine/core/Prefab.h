#pragma once
// A template object hierarchy: a named builder function. Instantiate runs it as a scene load
// runs a scene builder, so Awake/OnEnable of the new components wait until it returns and the
// builder can fill fields first.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

class Prefab {
 public:
  using Builder = std::function<GameObject*(Transform* parent)>;

  Prefab() = default;
  template <class F, class = std::enable_if_t<std::is_invocable_r_v<GameObject*, F&, Transform*> &&
                                              !std::is_same_v<std::decay_t<F>, Prefab>>>
  Prefab(F builder, std::string name = {}) : name_(std::move(name)), build_(std::move(builder)) {}

  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }
  // Same as Instantiate(*this, parent).
  GameObject* operator()(Transform* parent) const;

 private:
  friend GameObject* Instantiate(const Prefab&, Transform*);
  std::string name_;
  Builder build_;
};

// Builds a copy under `parent` (a root when null); null when the prefab is empty.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// The same, placed at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, Transform* parent, Vector3 position, Quaternion rotation);

}  // namespace engine
