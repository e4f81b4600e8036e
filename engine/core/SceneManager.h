#pragma once
// Scenes are registered by build index; each is a builder that creates the scene's objects.
#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace engine {

class SceneManager {
 public:
  static void RegisterScene(int buildIndex, const std::string& name, std::function<void()> build);
  // Takes effect at the end of the frame: old objects go, the new scene is built, then the
  // scene-loaded callbacks run; Start follows on the next frame.
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  // Loads at once; used to boot and by tools, never from inside a frame.
  static void LoadSceneNow(int buildIndex);
  static int GetActiveSceneIndex();
  static std::string GetActiveSceneName();
  static int sceneCountInBuildSettings();
  static Signal<int>& sceneLoaded();
};

}  // namespace engine
