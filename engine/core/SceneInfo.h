#pragma once
// One registered scene: its build index, name and the builder that creates its objects.
#include <functional>
#include <string>

namespace engine {

struct SceneInfo {
  int buildIndex = 0;
  std::string name;
  std::function<void()> build;
};

}  // namespace engine
