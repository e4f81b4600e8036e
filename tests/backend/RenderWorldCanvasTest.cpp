// World-space screens seen square on are copied whole instead of textured as triangles, at the
// size they cover; a screen whose content did not change is not drawn again, nor is a frame that
// would draw what the target already holds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A world-space screen seen square on is copied whole into its rectangle: upright, in place.
TEST(RenderWorldCanvasTest, SquareOnScreenLandsUprightWhereItProjects) {
  Engine eng;
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  Camera* camera = cam->AddComponent<Camera>();
  camera->backgroundColor = Color::black();
  GameObject* screen = GameObject::CreateUI("Screen");
  screen->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  screen->transform()->AsRect()->sizeDelta = {400, 200};
  screen->transform()->SetPosition({1, 0, 10});
  screen->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  auto half = [&](const char* name, float anchorY, Color c) {
    GameObject* go = GameObject::CreateUI(name, screen->transform());
    auto* rt = go->transform()->AsRect();
    rt->anchorMin = {0, anchorY};
    rt->anchorMax = {1, anchorY + 0.5f};
    rt->sizeDelta = {0, 0};
    go->AddComponent<Image>()->color = c;
  };
  half("Top", 0.5f, Color(1, 0, 0));
  half("Bottom", 0, Color(0, 0, 1));
  Offscreen off(540, 960);
  off.Render(eng, fonts);
  Vector3 top = camera->WorldToScreenPoint({1, 0.5f, 10});
  Vector3 bottom = camera->WorldToScreenPoint({1, -0.5f, 10});
  Vector3 outside = camera->WorldToScreenPoint({-1.5f, 0, 10});
  // Screen points have y up; surface pixels y down and half the size.
  auto at = [&](Vector3 p) { return off.Pixel(static_cast<int>(p.x / 2), static_cast<int>((1920 - p.y) / 2)); };
  EXPECT_EQ(at(top), 0xFF0000u);
  EXPECT_EQ(at(bottom), 0x0000FFu);
  EXPECT_EQ(at(outside), 0x000000u);
}

class CanvasCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fonts_.ok()) << fonts_.error();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    camera_ = cam->AddComponent<Camera>();
    camera_->backgroundColor = Color::black();
    GameObject* screen = GameObject::CreateUI("Screen");
    screen_ = screen;
    screen->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    screen->transform()->AsRect()->sizeDelta = {400, 200};
    screen->transform()->SetPosition({0, 0, 10});
    screen->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* fill = GameObject::CreateUI("Fill", screen->transform());
    auto* rt = fill->transform()->AsRect();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    image_ = fill->AddComponent<Image>();
    image_->color = Color(1, 0, 0);
  }
  const SceneRenderer::Stats& Render() {
    off_.Render(eng_, fonts_);
    return off_.scene()->stats();
  }
  uint32_t Centre() {
    Vector3 p = camera_->WorldToScreenPoint({0, 0, 10});
    return off_.Pixel(static_cast<int>(p.x / 2), static_cast<int>((1920 - p.y) / 2));
  }
  Engine eng_;
  FontLibrary fonts_;
  Offscreen off_{540, 960};
  Camera* camera_ = nullptr;
  Image* image_ = nullptr;
  GameObject* screen_ = nullptr;
};

// A screen seen at an angle is drawn from a texture near the size it is seen at (texels per
// output pixel within a quarter octave either way), not one of a power-of-two scale, which can
// hold twice the pixels shown.
class CanvasTextureSizeTest : public CanvasCacheTest, public ::testing::WithParamInterface<float> {};

TEST_P(CanvasTextureSizeTest, AScreenAtAnAngleHasATextureOfTheSizeItIsSeenAt) {
  const float distance = GetParam();
  screen_->transform()->SetPosition({0, 0, distance});
  camera_->transform()->SetEulerAngles({0, 10, 0});  // not square on: drawn as textured triangles
  const auto& stats = Render();
  ASSERT_EQ(stats.worldCanvases, 1u);
  EXPECT_EQ(stats.canvasCopies, 0u);
  SceneRenderer::CanvasSize size = off_.scene()->canvasTextureSize(screen_->GetComponent<Canvas>()->GetInstanceID());
  // Output pixels a canvas pixel at the screen's depth: the 1920-pixel logical height spans
  // 2 tan(30 deg) units a unit away, the output is half of it, and a canvas pixel is 0.01 units.
  const double depth = distance * std::cos(10 * 3.14159265 / 180);
  const double seen = 0.5 * 1920 / (2 * depth * std::tan(30 * 3.14159265 / 180)) * 0.01;
  EXPECT_NEAR(std::log2(size.width / (400 * seen)), 0, 0.25 + 0.01) << size.width << " x " << size.height;
  EXPECT_NEAR(std::log2(size.height / (200 * seen)), 0, 0.25 + 0.02) << size.width << " x " << size.height;
}

INSTANTIATE_TEST_SUITE_P(Distances, CanvasTextureSizeTest, ::testing::Values(5.8f, 11.5f, 20.0f));

TEST_F(CanvasCacheTest, AnUnchangedScreenAndFrameAreNotDrawnAgain) {
  EXPECT_EQ(Render().canvasesRedrawn, 1u);
  EXPECT_EQ(Centre(), 0xFF0000u);
  const auto& still = Render();
  EXPECT_EQ(still.canvasesRedrawn, 0u);
  EXPECT_TRUE(still.frameReused);
  EXPECT_EQ(Centre(), 0xFF0000u);  // the pixels kept
  // The screen's content changes: drawn again, and the frame with it.
  image_->color = Color(0, 1, 0);
  const auto& changed = Render();
  EXPECT_EQ(changed.canvasesRedrawn, 1u);
  EXPECT_FALSE(changed.frameReused);
  EXPECT_EQ(Centre(), 0x00FF00u);
  // Seen at an angle the texture takes a coarser size; turning on keeps it, and its pixels,
  // while every frame is drawn anew.
  camera_->transform()->SetEulerAngles({0, 10, 0});
  EXPECT_EQ(Render().canvasesRedrawn, 1u);
  camera_->transform()->SetEulerAngles({0, 11, 0});
  const auto& turned = Render();
  EXPECT_FALSE(turned.frameReused);
  EXPECT_EQ(turned.canvasesRedrawn, 0u);
  EXPECT_EQ(Centre(), 0x00FF00u);
}

// Seen square on, the screen's texture is as large as the pixels it covers: the copy is 1:1, so
// its edges are sharp (no scaled pixel half-covers the border).
TEST_F(CanvasCacheTest, ASquareOnScreenIsCopiedPixelForPixel) {
  image_->color = Color(1, 1, 1);
  EXPECT_EQ(Render().canvasCopies, 1u);
  Vector3 c = camera_->WorldToScreenPoint({0, 0, 10});
  int y = static_cast<int>((1920 - c.y) / 2);
  int white = 0, grey = 0;
  for (int x = 0; x < 540; ++x) {
    uint32_t p = off_.Pixel(x, y);
    white += p == 0xFFFFFFu;
    grey += p != 0xFFFFFFu && p != 0;
  }
  // 4 world units wide at 10 units: 540 * 4 / (10 * 2 tan(30) * 9 / 16) pixels, all white.
  EXPECT_NEAR(white, 540.0 * 4 / (10 * 2 * std::tan(30 * 3.14159265 / 180) * 9 / 16), 1.5);
  EXPECT_EQ(grey, 0);
}

}  // namespace

namespace {

// A screen painted opaque edge to edge is drawn in the main target before the frame, with no
// scratch target; any other keeps its transparent and translucent pixels, which the main target
// (no alpha) would lose.
struct ScreenFill {
  const char* name;
  Color color;
  float inset;             // of the fill on each side, canvas pixels
  bool opaque;             // so drawn without the scratch
  bool centreSeesThrough;  // the background (blue) shows at the screen's centre
  bool edgeSeesThrough;    // and just inside its edge
};

bool Red(uint32_t p) { return (p >> 16 & 0xFF) >= 0x40; }
bool Blue(uint32_t p) { return (p & 0xFF) >= 0x40; }

class CanvasFillTest : public CanvasCacheTest, public ::testing::WithParamInterface<ScreenFill> {};

TEST_P(CanvasFillTest, OnlyAnOpaqueScreenIsDrawnWithoutItsAlpha) {
  const ScreenFill& p = GetParam();
  camera_->backgroundColor = Color(0, 0, 1);
  image_->color = p.color;
  image_->transform()->AsRect()->sizeDelta = {-2 * p.inset, -2 * p.inset};
  const auto& stats = Render();
  ASSERT_EQ(stats.worldCanvases, 1u);
  SceneRenderer::CanvasSize size = off_.scene()->canvasTextureSize(screen_->GetComponent<Canvas>()->GetInstanceID());
  ASSERT_GT(size.width, 0);
  const size_t own = static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4;
  if (p.opaque) {
    EXPECT_EQ(off_.scene()->canvasTextureBytes(), own) << "a scratch target was made";
  } else {
    EXPECT_GT(off_.scene()->canvasTextureBytes(), own);
  }
  const uint32_t centre = Centre();
  EXPECT_TRUE(Red(centre)) << std::hex << centre;
  EXPECT_EQ(Blue(centre), p.centreSeesThrough) << std::hex << centre;
  // 2 canvas pixels in from the left edge (a canvas pixel is 0.01 units).
  Vector3 e = camera_->WorldToScreenPoint({-2 + 0.02f, 0, 10});
  const uint32_t edge = off_.Pixel(static_cast<int>(e.x / 2) + 1, static_cast<int>((1920 - e.y) / 2));
  EXPECT_EQ(Blue(edge), p.edgeSeesThrough) << std::hex << edge;
  // Nothing of the screen is left where it was drawn before the frame.
  EXPECT_EQ(off_.Pixel(2, 2), 0x0000FFu);
}

INSTANTIATE_TEST_SUITE_P(Fills, CanvasFillTest,
                         ::testing::Values(ScreenFill{"Opaque", Color(1, 0, 0), 0, true, false, false},
                                           ScreenFill{"Inset", Color(1, 0, 0), 20, false, false, true},
                                           ScreenFill{"Translucent", Color(1, 0, 0, 0.5f), 0, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen the camera does not see is still drawn into its texture while it changes; the frame
// around it, unchanged, is drawn again rather than kept with the screen's pixels in its corner.
TEST_F(CanvasCacheTest, AScreenOutOfSightDrawnBeforeTheFrameLeavesNoTrace) {
  camera_->backgroundColor = Color(0, 0, 1);
  screen_->transform()->SetPosition({0, 0, -10});  // behind the camera
  Render();
  EXPECT_EQ(off_.Pixel(2, 2), 0x0000FFu);
  for (Color c : {Color(0, 1, 0), Color(1, 1, 1)}) {
    image_->color = c;
    Render();
    EXPECT_EQ(off_.Pixel(2, 2), 0x0000FFu);
  }
}

}  // namespace

namespace {

// A camera on its way to a screen sees it grow every frame. The screen's texture is remade once an
// octave at most on the way, not at every quarter octave (each remake draws the screen's texts
// again), and at rest it takes the size it is seen at.
TEST_F(CanvasCacheTest, AScreenComingCloserIsRemadeSeldomAndSettlesToItsSize) {
  camera_->transform()->SetEulerAngles({0, 10, 0});  // not square on: drawn as textured triangles
  screen_->transform()->SetPosition({0, 0, 24});
  Render();
  size_t remade = 0;
  for (int i = 1; i <= 60; ++i) {  // from 24 to 6 units: two octaves closer
    screen_->transform()->SetPosition({0, 0, 24 - 18 * static_cast<float>(i) / 60});
    remade += Render().canvasesRedrawn;
  }
  EXPECT_LE(remade, 3u);
  Render();  // at rest
  Render();
  SceneRenderer::CanvasSize size = off_.scene()->canvasTextureSize(screen_->GetComponent<Canvas>()->GetInstanceID());
  const double depth = 6 * std::cos(10 * 3.14159265 / 180);
  const double seen = 0.5 * 1920 / (2 * depth * std::tan(30 * 3.14159265 / 180)) * 0.01;
  const double shown = std::min(400 * seen, 540.0);  // no wider than the output
  EXPECT_NEAR(std::log2(size.width / shown), 0, 0.26) << size.width << " x " << size.height;
  // Overflowing the view, the opaque screen still fits the output and needs no scratch target.
  EXPECT_EQ(off_.scene()->canvasTextureBytes(), static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 4);
}

// The window's renderer has seen the camera's way, a screenshot's has not: at rest both must draw
// the screen from the same texture. The approach ends a fifth of an octave above the texture it
// kept on the way, where the nearest quarter octave is another one.
TEST_F(CanvasCacheTest, AScreenAtRestAfterAnApproachLooksAsAFreshRendererDrawsIt) {
  camera_->transform()->SetEulerAngles({0, 10, 0});
  screen_->transform()->SetPosition({0, 0, 24});
  Render();
  for (int i = 1; i <= 60; ++i) {
    screen_->transform()->SetPosition({0, 0, 24 - (24 - 7.35f) * static_cast<float>(i) / 60});
    Render();
  }
  Render();  // at rest
  Render();
  Offscreen fresh(540, 960);
  fresh.Render(eng_, fonts_);
  size_t differ = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) differ += off_.Pixel(x, y) != fresh.Pixel(x, y);
  EXPECT_EQ(differ, 0u);
  const uint64_t id = screen_->GetComponent<Canvas>()->GetInstanceID();
  EXPECT_EQ(off_.scene()->canvasTextureSize(id).width, fresh.scene()->canvasTextureSize(id).width);
}

}  // namespace
