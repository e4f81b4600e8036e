#pragma once
// Where a MonoSingleton places its object when it has to make one: a component class names
// its path with `static MonoSingletonPath SingletonPath() { return MonoSingletonPath("A/B"); }`
// and the singleton object is created as the last part of that path.
#include <string>
#include <utility>

class MonoSingletonPath {
 public:
  explicit MonoSingletonPath(std::string pathInHierarchy) : mPathInHierarchy(std::move(pathInHierarchy)) {}
  const std::string& PathInHierarchy() const { return mPathInHierarchy; }

 private:
  std::string mPathInHierarchy;
};
