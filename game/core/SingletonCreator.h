#pragma once
// Makes plain singletons through their parameterless public constructor.
#include <memory>

#include "engine/core/Log.h"
#include "game/core/ISingleton.h"
#include "game/core/TypeName.h"

class SingletonCreator {
 public:
  // Null (with a debug line) when T has no public parameterless constructor.
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    static_assert(std::is_base_of_v<ISingleton, T>, "singletons implement ISingleton");
    if constexpr (std::is_default_constructible_v<T>) {
      auto single = std::make_unique<T>();
      static_cast<ISingleton*>(single.get())->OnSingletonInit();
      return single;
    } else {
      engine::Log::Debug("Non-Public Constructor() not found! in " + TypeName::Of<T>());
      return nullptr;
    }
  }
};
