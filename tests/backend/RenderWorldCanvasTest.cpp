// World-space screens seen square on are copied whole instead of textured as triangles.
#include <gtest/gtest.h>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/Engine.h"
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

}  // namespace
