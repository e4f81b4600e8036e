/*
 * Forwards scene calls to the world of the current context, so this class keeps no state of its
 * own. RegisterScene fills the table that the LoadScene overloads check before they queue a
 * request, while LoadSceneNow passes its index on unchecked.
 */
#include "engine/core/SceneManager.h"

#include <string>

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Scenes belong to the current context's world.
World& CurrentWorld() { return Context::Current().world(); }
}  // namespace

void SceneManager::RegisterScene(int buildIndex, const std::string& name, std::function<void()> build) {
  // Registering an index again replaces its earlier scene.
  CurrentWorld().scenes[buildIndex] = SceneInfo{buildIndex, name, std::move(build)};
}

void SceneManager::LoadScene(int buildIndex) {
  auto& w = CurrentWorld();
  if (!w.scenes.count(buildIndex)) {
    Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex) + " is registered");
    return;
  }
  // Only one request is held, so a later call before it is handled overwrites it.
  w.pendingScene = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
  // With duplicate names the first match in table order wins.
  for (auto& [i, s] : CurrentWorld().scenes)
    if (s.name == name) return LoadScene(i);
  Log::Error("LoadScene: no scene named '" + name + "' is registered");
}

void SceneManager::LoadSceneNow(int buildIndex) { CurrentWorld().LoadSceneImmediately(buildIndex); }

int SceneManager::GetActiveSceneIndex() { return CurrentWorld().activeScene; }

std::string SceneManager::GetActiveSceneName() {
  auto& w = CurrentWorld();
  auto it = w.scenes.find(w.activeScene);
  // An active index with no registered scene gives an empty name.
  return it != w.scenes.end() ? it->second.name : std::string();
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(CurrentWorld().scenes.size()); }

Signal<int>& SceneManager::sceneLoaded() { return CurrentWorld().sceneLoaded; }

}  // namespace engine
