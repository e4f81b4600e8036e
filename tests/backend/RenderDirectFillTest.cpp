// Flat opaque triangles filled straight into the offscreen surface must cover the same pixels as
// the software renderer's own geometry path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "tests/backend/RenderTestScene.h"

using namespace engine;

namespace {

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

TEST(RenderDirectFillTest, MatchesTheRenderersOwnGeometryPath) {
  Engine eng;
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok()) << fonts.error();
  test::RenderTestScene::Build();
  // The same scene at an odd scale, so edges fall between pixels.
  const int w = 600, h = 1066;
  Offscreen direct(w, h);  // fills flat triangles itself
  Offscreen plain(w, h);
  ASSERT_TRUE(direct.ok() && plain.ok());
  direct.Render(eng, fonts);
  SceneRenderer sdlOnly(plain.renderer(), fonts);
  sdlOnly.Render(eng);
  SDL_RenderFlush(plain.renderer());

  int differing = 0, painted = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t a = direct.Pixel(x, y), b = plain.Pixel(x, y);
      if (a != direct.Pixel(0, 0)) ++painted;
      int d = std::abs(Channel(a, 16) - Channel(b, 16)) + std::abs(Channel(a, 8) - Channel(b, 8)) +
              std::abs(Channel(a, 0) - Channel(b, 0));
      if (d > 24) ++differing;
    }
  EXPECT_GT(painted, w * h / 10);
  // Only pixels on triangle edges may round the other way.
  EXPECT_LT(differing, w * h / 200) << differing << " pixels differ";
}

struct FillCase {
  float scale;          // logical size over the surface size
  SDL_FPoint min, max;  // a square in render coordinates, split along its diagonal
  int expectedPixels;
};

// Two triangles sharing the diagonal cover the square's pixels exactly once: no crack, no spill.
TEST(RenderDirectFillTest, SharedEdgesLeaveNoCrackAndCoverExactlyTheSquare) {
  const FillCase cases[] = {
      {1, {10, 10}, {30, 30}, 400},
      {1, {10.4f, 10.4f}, {30.4f, 30.4f}, 400},
      {1, {10.6f, 5.5f}, {20.6f, 25.5f}, 200},
      {2, {20, 20}, {60, 60}, 400},  // a logical size twice the surface: half the pixels each way
  };
  for (const auto& c : cases) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    if (c.scale != 1)
      SDL_RenderSetLogicalSize(renderer, static_cast<int>(100 * c.scale), static_cast<int>(100 * c.scale));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    DrawList list(renderer);
    list.SetDirectTarget(surface);
    SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    SDL_FPoint a = c.min, b{c.max.x, c.min.y}, d = c.max, e{c.min.x, c.max.y};
    SDL_Vertex tris[6] = {{a, red, {}}, {b, red, {}}, {d, red, {}}, {a, blue, {}}, {d, blue, {}}, {e, blue, {}}};
    list.Triangles(nullptr, tris, 3);
    list.Triangles(nullptr, tris + 3, 3);
    list.Flush();
    SDL_RenderFlush(renderer);
    int reds = 0, blues = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        uint32_t p =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x] & 0xFFFFFF;
        reds += p == 0xFF0000;
        blues += p == 0x0000FF;
      }
    EXPECT_EQ(reds + blues, c.expectedPixels) << "square from " << c.min.x << "," << c.min.y << " at scale " << c.scale;
    EXPECT_GT(reds, 0);
    EXPECT_GT(blues, 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

}  // namespace

namespace {

// With a letterboxed logical size, a triangle reaching past the logical screen fills only the
// viewport: the bars stay as they were.
TEST(RenderDirectFillTest, KeepsToTheViewportOfALetterboxedTarget) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer);
  SDL_RenderSetLogicalSize(renderer, 50, 100);  // a 50 x 100 screen shown in the middle 50 columns
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  DrawList list(renderer);
  list.SetDirectTarget(surface);
  SDL_Color white{255, 255, 255, 255};
  SDL_Vertex huge[3] = {{{-500, -500}, white, {}}, {{500, -500}, white, {}}, {{0, 900}, white, {}}};
  list.Triangles(nullptr, huge, 3);
  list.Flush();
  int inside = 0, outside = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      uint32_t p =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x] & 0xFFFFFF;
      if (p != 0xFFFFFF) continue;
      (x >= 75 && x < 125 ? inside : outside)++;
    }
  EXPECT_EQ(inside, 50 * 100);
  EXPECT_EQ(outside, 0);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
