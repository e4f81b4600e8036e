#pragma once
// Base of components that exist once and make themselves on first use (the hint toast).
// `Instance()` returns the live T: the one found among the loaded objects, or a new object
// "(singleton)<Type>" (or the class's MonoSingletonPath) kept across scene loads.
//
// bAppQuitting keeps a singleton from being made again while the application shuts down: it
// is set when the application quits (and when an instance is destroyed after the quit was
// asked for), cleared when an instance is created.
#include <mutex>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/MonoSingletonPath.h"
#include "game/core/ObjectFinder.h"
#include "game/core/TypeName.h"

template <class T>
class MonoSingleton : public engine::Behaviour {
 public:
  static T* Instance() {
    if (bAppQuitting) {
      instance = nullptr;
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> hold(locker);
    if (!instance) {
      auto found = ObjectFinder::FindAll<T>(true);
      if (found.size() > 1) {
        instance = found.front();
        engine::Log::Error("不应该存在多个单例！");
        return instance.Get();
      }
      if (found.empty()) {
        instance = Create();
      } else {
        instance = found.front();
        engine::DontDestroyOnLoad(found.front()->gameObject()->transform()->root()->gameObject());
      }
    }
    return instance.Get();
  }

  static bool bAppQuitting;

 protected:
  MonoSingleton() { bAppQuitting = false; }

  void OnDestroy() override {
    if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    if (auto* e = engine::Engine::CurrentOrNull(); e && e->quitRequested) bAppQuitting = true;
  }
  void OnApplicationQuit() override { bAppQuitting = true; }

 private:
  static T* Create() {
    engine::GameObject* holder = nullptr;
    if constexpr (requires { T::SingletonPath(); }) {
      holder = MakePath(T::SingletonPath().PathInHierarchy());
    }
    if (!holder) {
      holder = engine::GameObject::Create("(singleton)" + TypeName::Short<T>());
    }
    T* made = holder->AddComponent<T>();
    engine::DontDestroyOnLoad(holder->transform()->root()->gameObject());
    return made;
  }

  // Finds or creates each part of "A/B/C"; returns the last one.
  static engine::GameObject* MakePath(const std::string& path) {
    engine::GameObject* parent = nullptr;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
      if (part.empty()) continue;
      engine::Transform* existing = parent ? parent->transform()->Find(part) : nullptr;
      engine::GameObject* next = existing ? existing->gameObject() : nullptr;
      if (!parent) next = engine::GameObject::Find(part);
      if (!next) next = engine::GameObject::Create(part, parent ? parent->transform() : nullptr);
      parent = next;
    }
    return parent;
  }

  static engine::Ref<T> instance;
  static std::recursive_mutex locker;
};

template <class T>
bool MonoSingleton<T>::bAppQuitting = false;
template <class T>
engine::Ref<T> MonoSingleton<T>::instance;
template <class T>
std::recursive_mutex MonoSingleton<T>::locker;
