#include "engine/core/SceneManager.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::RegisterScene(int buildIndex, const std::string& name, std::function<void()> build) {
  Engine::Current().world().scenes[buildIndex] = SceneInfo{buildIndex, name, std::move(build)};
}

void SceneManager::LoadScene(int buildIndex) {
  auto& w = Engine::Current().world();
  if (!w.scenes.count(buildIndex)) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) + " is registered");
    return;
  }
  w.pendingScene = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  for (auto& [i, s] : Engine::Current().world().scenes)
    if (s.name == name) return LoadScene(i);
  Log::Error("LoadScene: no scene named '" + name + "' is registered");
}

void SceneManager::LoadSceneNow(int buildIndex) { Engine::Current().world().LoadSceneImmediately(buildIndex); }

int SceneManager::GetActiveSceneIndex() { return Engine::Current().world().activeScene; }

std::string SceneManager::GetActiveSceneName() {
  auto& w = Engine::Current().world();
  auto it = w.scenes.find(w.activeScene);
  return it != w.scenes.end() ? it->second.name : std::string();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Current().world().scenes.size()); }

Signal<int>& SceneManager::sceneLoaded() { return Engine::Current().world().sceneLoaded; }

}  // namespace engine
