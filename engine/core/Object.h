#pragma once
// Base of everything the scene owns (game objects and components) and the weak
// handle `Ref<T>` that game code keeps instead of raw pointers.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Shared by an object and every Ref to it; `alive` turns false when the object is freed.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<LifeToken>& Life() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 protected:
  friend class World;
  // Makes every Ref read null before the memory goes (the world frees in batches).
  void MarkDead() { life_->alive = false; }

 private:
  uint64_t id_;
  std::shared_ptr<LifeToken> life_;
};

// Thrown when code uses a Ref whose object is gone; a bug, caught instead of undefined behaviour.
class DeadReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Weak handle to a scene object or component: reads as null once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.GetUnchecked()), life_(o.Token()) {}

  T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  T* GetUnchecked() const { return ptr_; }
  const std::shared_ptr<LifeToken>& Token() const { return life_; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) throw DeadReferenceError(ptr_ ? "use of a destroyed object through a Ref" : "use of an empty Ref");
    return p;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
