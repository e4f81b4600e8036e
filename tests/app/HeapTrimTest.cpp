#include <gtest/gtest.h>

#include <string>

#include "app/HeapTrim.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::SceneManager;

namespace {

// Freed pages go back once after each scene change, with the renderer's buffers released first,
// when the old scene's textures have gone with the frames that followed it; in between, the pages
// alone every few seconds, never every frame.
TEST(HeapTrimTest, ReleasesAfterEachSceneLoadAndTrimsEveryFewSeconds) {
  engine::Engine e;
  SceneManager::RegisterScene(0, "A", [] { engine::GameObject::Create("A"); });
  SceneManager::RegisterScene(1, "B", [] { engine::GameObject::Create("B"); });
  SceneManager::LoadSceneNow(0);
  std::string log;  // R: buffers released, T: pages trimmed
  HeapTrim trim([&] { log += 'R'; }, [&] { log += 'T'; });
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      e.Step(1.0f / 60);
      trim.AfterFrame();
    }
  };
  frames(100);
  EXPECT_EQ(log, "");
  SceneManager::LoadScene(1);
  frames(HeapTrim::kFramesAfterLoad);
  EXPECT_EQ(log, "") << "too early: the old scene's textures are still going";
  frames(2);
  EXPECT_EQ(log, "RT");
  frames(HeapTrim::kFramesBetweenTrims - 100);
  EXPECT_EQ(log, "RT");
  frames(100);
  EXPECT_EQ(log, "RTT") << "the pages alone, a while after the last trim";
  // Two loads close together: one release, after the second.
  SceneManager::LoadScene(0);
  frames(10);
  SceneManager::LoadScene(1);
  frames(HeapTrim::kFramesAfterLoad);
  EXPECT_EQ(log, "RTT");
  frames(2);
  EXPECT_EQ(log, "RTTRT");
}

}  // namespace
