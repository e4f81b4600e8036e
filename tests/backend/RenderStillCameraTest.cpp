// A still camera on an unchanged world reuses the meshes' triangles and the world's calls of the
// last frame; whatever changes, the picture must be the one a fresh renderer draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "tests/backend/RenderTestScene.h"

using namespace engine;

namespace {

struct Change {
  std::string name;
  std::function<void(test::RenderTestScene&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class StillCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fonts_.ok()) << fonts_.error();
    scene_ = test::RenderTestScene::Build();
  }
  void TearDown() override { RenderSettings::SetAmbientLight(ambient_); }
  // Pixels that differ from what a renderer that has never drawn this world draws now.
  int DifferingFromFresh() {
    Offscreen fresh(off_.width(), off_.height());
    fresh.Render(eng_, fonts_);
    int n = 0;
    for (int y = 0; y < off_.height(); ++y)
      for (int x = 0; x < off_.width(); ++x) n += off_.Pixel(x, y) != fresh.Pixel(x, y);
    return n;
  }
  Engine eng_;
  FontLibrary fonts_;
  test::RenderTestScene scene_;
  Offscreen off_{270, 480};
  Color ambient_ = RenderSettings::ambientLight();
};

class RenderStillCameraTest : public StillCamera, public ::testing::WithParamInterface<Change> {};

TEST_P(RenderStillCameraTest, AChangeSeenByAStillCameraIsDrawn) {
  // The first frame from a place makes the triangles, the second keeps them, the third reuses.
  for (int i = 0; i < 3; ++i) off_.Render(eng_, fonts_);
  const auto& still = off_.scene()->stats();
  EXPECT_TRUE(still.meshesReused);
  EXPECT_TRUE(still.worldCallsReused);
  EXPECT_TRUE(still.frameReused);
  GetParam().apply(scene_);
  off_.Render(eng_, fonts_);
  EXPECT_FALSE(off_.scene()->stats().frameReused);
  EXPECT_EQ(DifferingFromFresh(), 0);
  // And still again: the changed world is what is kept.
  off_.Render(eng_, fonts_);
  EXPECT_TRUE(off_.scene()->stats().meshesReused);
  EXPECT_EQ(DifferingFromFresh(), 0);
}

// Drawn from elsewhere in between, then from here again: the triangles kept from before the
// move are not reused for the new place, and the ones made here are once it stays.
TEST_F(StillCamera, ACameraThatMovesAndStopsAgainIsDrawnWhereItIs) {
  Transform* t = scene_.camera->transform();
  Vector3 home = t->position();
  off_.Render(eng_, fonts_);
  off_.Render(eng_, fonts_);
  t->SetPosition(home + Vector3{0.6f, 0, 0});
  off_.Render(eng_, fonts_);
  EXPECT_FALSE(off_.scene()->stats().meshesReused);
  EXPECT_EQ(DifferingFromFresh(), 0);
  t->SetPosition(home);
  for (int i = 0; i < 2; ++i) {
    off_.Render(eng_, fonts_);
    EXPECT_FALSE(off_.scene()->stats().meshesReused);
    EXPECT_EQ(DifferingFromFresh(), 0);
  }
  off_.Render(eng_, fonts_);
  EXPECT_TRUE(off_.scene()->stats().meshesReused);
  EXPECT_EQ(DifferingFromFresh(), 0);
}

// The renderer's buffers given back between frames (after a scene change): nothing is reused
// from them, the next frame is drawn in full and right, and reuse starts again from there.
TEST_F(StillCamera, ReleasedBuffersAreDrawnAgainInFull) {
  for (int i = 0; i < 3; ++i) off_.Render(eng_, fonts_);
  ASSERT_TRUE(off_.scene()->stats().frameReused);
  off_.scene()->ReleaseBuffers();
  off_.Render(eng_, fonts_);
  const auto& after = off_.scene()->stats();
  EXPECT_FALSE(after.frameReused);
  EXPECT_FALSE(after.meshesReused);
  EXPECT_EQ(DifferingFromFresh(), 0);
  // A change right after the release is drawn too.
  scene_.camera->transform()->SetPosition(scene_.camera->transform()->position() + Vector3{0.3f, 0, 0});
  off_.scene()->ReleaseBuffers();
  off_.Render(eng_, fonts_);
  EXPECT_EQ(DifferingFromFresh(), 0);
  for (int i = 0; i < 2; ++i) off_.Render(eng_, fonts_);
  EXPECT_TRUE(off_.scene()->stats().meshesReused);
  EXPECT_EQ(DifferingFromFresh(), 0);
}

Light* Sun() {
  for (Behaviour* b : Engine::Current().world().behaviours())
    if (auto* l = dynamic_cast<Light*>(b)) return l;
  return nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RenderStillCameraTest,
    ::testing::Values(
        Change{"MeshColour",
               [](test::RenderTestScene& s) {
                 s.cube->GetComponent<MeshRenderer>()->sharedMaterial->color = Color(0, 1, 0);
               }},
        Change{"MeshMoved",
               [](test::RenderTestScene& s) {
                 s.cube->transform()->SetPosition({-0.8f, 1.1f, 0.5f});
               }},
        Change{"MeshShown", [](test::RenderTestScene& s) { s.hiddenCube->SetActive(true); }},
        Change{"MeshEmission",
               [](test::RenderTestScene& s) {
                 s.cube->GetComponent<MeshRenderer>()->sharedMaterial->emission = Color(0.3f, 0, 0, 1);
               }},
        Change{"LightIntensity", [](test::RenderTestScene&) { Sun()->intensity = 0.2f; }},
        Change{"LightTurned",
               [](test::RenderTestScene&) {
                 Sun()->transform()->SetEulerAngles({30, 60, 0});
               }},
        Change{"Ambient", [](test::RenderTestScene&) { RenderSettings::SetAmbientLight(Color(0.6f, 0.2f, 0.2f)); }},
        Change{"ScreenContent", [](test::RenderTestScene& s) { s.panel->color = Color(0.9f, 0.1f, 0.1f); }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
