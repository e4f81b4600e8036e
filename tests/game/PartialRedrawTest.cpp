// A frame drawn again only where it changed must be the frame drawn whole: the start menu's idle
// motion and the first seconds of a trading day (the camera's move, the chart, the buttons), each
// frame compared pixel for pixel with a renderer that always draws the whole frame, and every
// fifteenth frame with a renderer that has drawn nothing before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "game/core/UIManager.h"
#include "tests/support/GameHarness.h"

namespace {

engine::FontLibrary& Fonts() {
  static auto* fonts = new engine::FontLibrary();
  return *fonts;
}

struct SizeCase {
  int w, h;
};

class PartialRedraw : public testing::TestWithParam<SizeCase> {};

TEST_P(PartialRedraw, EqualsTheWholeFrame) {
  ASSERT_TRUE(Fonts().ok()) << Fonts().error();
  GameHarness h;
  h.Boot();
  engine::Offscreen partial(GetParam().w, GetParam().h), whole(GetParam().w, GetParam().h);
  ASSERT_TRUE(partial.ok() && whole.ok());
  whole.Render(h.engine(), Fonts());
  whole.scene()->drawList().SetPartialRedraw(false);
  int framesPartly = 0, frames = 0;
  std::vector<double> shares;  // of the start menu's frames drawn in part, the share of pixels drawn
  auto step = [&](const std::string& where) {
    partial.Render(h.engine(), Fonts());
    whole.Render(h.engine(), Fonts());
    const int rows = partial.scene()->drawList().rowsDrawn();
    if (!partial.scene()->stats().frameReused && rows > 0 && !partial.scene()->drawList().drewWhole()) {
      ++framesPartly;
      double area = 0;
      for (const SDL_Rect& r : partial.scene()->drawList().regionDrawn()) area += static_cast<double>(r.w) * r.h;
      if (where == "start menu") shares.push_back(area / (partial.width() * partial.height()));
    }
    ++frames;
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < partial.height(); ++y)
      for (int x = 0; x < partial.width(); ++x)
        if (partial.Pixel(x, y) != whole.Pixel(x, y)) {
          if (differ++ == 0) firstX = x, firstY = y;
        }
    ASSERT_EQ(differ, 0) << where << " frame " << frames << ": first at " << firstX << "," << firstY << " (rows drawn "
                         << rows << ")";
    // Now and then against a renderer that has seen no earlier frame: what the two kept from
    // frame to frame (each mesh's triangles, the world's calls) is what a fresh one makes.
    if (frames % 15 != 0) return;
    engine::Offscreen fresh(GetParam().w, GetParam().h);
    ASSERT_TRUE(fresh.ok());
    fresh.Render(h.engine(), Fonts());
    for (int y = 0; y < partial.height(); ++y)
      for (int x = 0; x < partial.width(); ++x)
        if (partial.Pixel(x, y) != fresh.Pixel(x, y)) {
          if (differ++ == 0) firstX = x, firstY = y;
        }
    ASSERT_EQ(differ, 0) << where << " frame " << frames << " against a fresh renderer: first at " << firstX << ","
                         << firstY;
  };
  for (int i = 0; i < 90; ++i) {
    h.driver().Frame();
    step("start menu");
  }
  if (UIManager::instance) UIManager::instance->PlayGame();
  for (int i = 0; i < 150; ++i) {
    h.driver().Frame();
    step("trading day");
  }
  // The idle motion moves a few rows only: most frames are drawn in part.
  EXPECT_GT(framesPartly, frames / 4) << framesPartly << " of " << frames;
  // Boxes around what moves, not whole rows (the rows of the figures are about 40 % of the screen).
  ASSERT_FALSE(shares.empty());
  std::sort(shares.begin(), shares.end());
  EXPECT_LT(shares[shares.size() / 2], 0.3) << "median share of the pixels drawn again";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartialRedraw, testing::Values(SizeCase{270, 480}, SizeCase{540, 960}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
