#include <gtest/gtest.h>

#include "app/HeapTrim.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::SceneManager;

namespace {

// Freed pages go back once after each scene change, when the old scene's textures have gone with
// the frames that followed it, and not every frame.
TEST(HeapTrimTest, TrimsOnceSomeFramesAfterEachSceneLoad) {
  engine::Engine e;
  SceneManager::RegisterScene(0, "A", [] { engine::GameObject::Create("A"); });
  SceneManager::RegisterScene(1, "B", [] { engine::GameObject::Create("B"); });
  SceneManager::LoadSceneNow(0);
  int trims = 0, releases = 0;
  HeapTrim trim([&] { ++releases; },
                [&] {
                  EXPECT_EQ(releases, trims + 1) << "the buffers go before the pages are handed back";
                  ++trims;
                });
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      e.Step(1.0f / 60);
      trim.AfterFrame();
    }
  };
  frames(100);
  EXPECT_EQ(trims, 0) << "no scene has changed";
  SceneManager::LoadScene(1);
  frames(HeapTrim::kFramesAfterLoad);
  EXPECT_EQ(trims, 0) << "too early: the old scene's textures are still going";
  frames(2);
  EXPECT_EQ(trims, 1);
  frames(200);
  EXPECT_EQ(trims, 1);
  // Two loads close together: one trim, after the second.
  SceneManager::LoadScene(0);
  frames(10);
  SceneManager::LoadScene(1);
  frames(HeapTrim::kFramesAfterLoad);
  EXPECT_EQ(trims, 1);
  frames(2);
  EXPECT_EQ(trims, 2);
}

}  // namespace
