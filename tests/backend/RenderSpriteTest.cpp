// Every generated sprite kind, icon and flag draws something inside its own cell and nothing
// outside it; the gallery PNG is there to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr uint32_t kBackground = 0x1B2238;
constexpr int kColumns = 6;
constexpr float kCell = 180;

struct Cell {
  std::string name;
  Sprite sprite;
  Color color;
};

std::vector<Cell> Gallery() {
  std::vector<Cell> cells;
  auto add = [&cells](std::string name, SpriteKind kind, int variant = 0, Color c = Color::white()) {
    Sprite s;
    s.kind = kind;
    s.variant = variant;
    if (kind == SpriteKind::Rounded) {
      s.radius = 30;
      s.border = 4;
    }
    if (kind == SpriteKind::Gradient) s.color2 = Color::Hex(0x2ECC71);
    if (kind == SpriteKind::Bill) s.label = "100";
    cells.push_back({std::move(name), s, c});
  };
  add("None", SpriteKind::None, 0, Color::Hex(0x2ECC71));
  add("Rounded", SpriteKind::Rounded, 0, Color::Hex(0x2A3350));
  add("Circle", SpriteKind::Circle, 0, Color::Hex(0xE74C3C));
  add("Ring", SpriteKind::Ring, 0, Color::Hex(0xF5B841));
  add("Finger", SpriteKind::Finger);
  add("Bill", SpriteKind::Bill);
  add("Coin", SpriteKind::Coin);
  add("Gradient", SpriteKind::Gradient, 0, Color::Hex(0xF5B841));
  add("Star", SpriteKind::Star, 0, Color::Hex(0xF5B841));
  add("Triangle", SpriteKind::Triangle, 0, Color::Hex(0x2ECC71));
  add("Check", SpriteKind::Check, 0, Color::Hex(0x2ECC71));
  for (int i = 0; i < kIconCount; ++i) add("Icon" + std::to_string(i), SpriteKind::Icon, i);
  for (int i = 0; i < 10; ++i) add("Flag" + std::to_string(i), SpriteKind::Flag, i);
  return cells;
}

class RenderSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fonts_.ok()) << fonts_.error();
    engine_.SetTextMeasurer(std::make_unique<SdlTextMeasurer>(fonts_));
  }
  // Lays the cells out in rows of kColumns, each picture in a 140 px box in its cell.
  void Place(const std::vector<Cell>& cells) {
    GameObject* canvas = GameObject::CreateUI("Gallery");
    canvas->AddComponent<Canvas>();
    for (size_t i = 0; i < cells.size(); ++i) {
      GameObject* go = GameObject::CreateUI(cells[i].name, canvas->transform());
      RectTransform* rt = go->transform()->AsRect();
      rt->anchorMin = rt->anchorMax = {0, 1};
      float col = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
      rt->anchoredPosition = {kCell * (col + 0.5f), -kCell * (row + 0.5f)};
      rt->sizeDelta = {kCell - 40, kCell - 40};
      auto* img = go->AddComponent<Image>();
      img->sprite = cells[i].sprite;
      img->color = cells[i].color;
      img->preserveAspect = true;
    }
    engine_.Step(1.0f / 60.0f);
  }
  FontLibrary fonts_;
  Engine engine_;
};

TEST_F(RenderSpriteTest, EveryKindDrawsInsideItsCell) {
  auto cells = Gallery();
  Place(cells);
  Offscreen off(1080, 1920);
  ASSERT_TRUE(off.ok()) << off.error();
  off.Render(engine_, fonts_);
  ASSERT_TRUE(off.SavePng(std::string(FD_SCREENSHOT_DIR) + "/render_sprites.png"));

  std::vector<int> inside(cells.size(), 0);
  int stray = 0;
  std::string where;
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x) {
      if (off.Pixel(x, y) == kBackground) continue;
      int col = x / static_cast<int>(kCell), row = y / static_cast<int>(kCell);
      size_t i = static_cast<size_t>(row * kColumns + col);
      // Each picture stays within its 140 px box, 20 px in from the cell's edges (a pixel of slack).
      int cx = x % static_cast<int>(kCell), cy = y % static_cast<int>(kCell);
      bool inBox = cx >= 19 && cx <= 161 && cy >= 19 && cy <= 161;
      if (i < cells.size() && inBox) {
        ++inside[i];
      } else {
        if (stray++ < 5) where += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
  EXPECT_EQ(stray, 0) << "first at" << where;
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_GT(inside[i], 400) << cells[i].name;
}

// An icon that shares its picture with another, or falls back to the unknown icon's dot, tells
// the player nothing: each icon differs from every other in a good part of its pixels.
TEST_F(RenderSpriteTest, EveryIconIsAPictureOfItsOwn) {
  std::vector<Cell> cells;
  for (int i = 0; i <= kIconCount; ++i) {  // the last one is unknown: the dot
    Sprite s;
    s.kind = SpriteKind::Icon;
    s.variant = i;
    cells.push_back({"Icon" + std::to_string(i), s, Color::white()});
  }
  Place(cells);
  Offscreen off(1080, 1920);
  ASSERT_TRUE(off.ok()) << off.error();
  off.Render(engine_, fonts_);
  ASSERT_TRUE(off.SavePng(std::string(FD_SCREENSHOT_DIR) + "/render_icons.png"));
  const int box = static_cast<int>(kCell);
  auto inked = [&](size_t i, int x, int y) {
    const int cx = static_cast<int>(i % kColumns) * box, cy = static_cast<int>(i / kColumns) * box;
    return off.Pixel(cx + x, cy + y) != kBackground;
  };
  for (size_t a = 0; a < cells.size(); ++a)
    for (size_t b = a + 1; b < cells.size(); ++b) {
      int differ = 0, either = 0;
      for (int y = 0; y < box; ++y)
        for (int x = 0; x < box; ++x) {
          const bool ia = inked(a, x, y), ib = inked(b, x, y);
          differ += ia != ib;
          either += ia || ib;
        }
      EXPECT_GT(differ * 5, either) << cells[a].name << " and " << cells[b].name << " draw nearly the same picture";
    }
}

}  // namespace
}  // namespace engine
