#pragma once
// The weak handle game code keeps instead of raw pointers to scene objects and components.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/DeadReferenceError.h"
#include "engine/core/Object.h"

namespace engine {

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
    if (!p) {
      if (!ptr_) throw DeadReferenceError("use of an empty Ref; test it before use");
      const std::string what = life_->what.empty() ? std::string() : " (" + life_->what + ")";
      throw DeadReferenceError("use of a destroyed object" + what +
                               " through a Ref; keep a Ref and test it before use");
    }
    return p;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
