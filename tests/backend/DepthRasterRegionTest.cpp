// The filler limited to rectangles draws inside them exactly what it draws there in a whole
// frame, and nothing outside them: spans cut by a rectangle's side keep the depth and colours a
// whole span steps to (flat and shaded solids, blended and textured work, clears and rectangles).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/DepthRaster.h"

namespace engine {
namespace {

constexpr int kW = 203, kH = 127;
constexpr uint32_t kUntouched = 0x123456;

struct Scene {
  std::vector<DepthRaster::Vertex> flat, shaded, blended, textured;
  std::vector<uint32_t> texels;
  DepthRaster::Pixels tex;
};

// Triangles all over the target, some reaching past its sides, at many depths.
Scene MakeScene() {
  Scene s;
  uint32_t seed = 12345;
  auto next = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  auto colour = [&](int alpha) {
    return SDL_Color{static_cast<Uint8>(next(0, 255)), static_cast<Uint8>(next(0, 255)),
                     static_cast<Uint8>(next(0, 255)), static_cast<Uint8>(alpha < 0 ? next(20, 235) : alpha)};
  };
  auto triangle = [&](std::vector<DepthRaster::Vertex>& out, bool oneColour, int alpha) {
    SDL_Color c = colour(alpha);
    for (int k = 0; k < 3; ++k) {
      if (!oneColour) c = colour(alpha);
      out.push_back({next(-20, kW + 20), next(-20, kH + 20), next(0.05f, 2.0f), c, next(0, 1), next(0, 1)});
    }
  };
  for (int i = 0; i < 30; ++i) triangle(s.flat, true, 255);
  for (int i = 0; i < 20; ++i) triangle(s.shaded, false, 255);
  for (int i = 0; i < 15; ++i) triangle(s.blended, false, -1);
  for (int i = 0; i < 15; ++i) triangle(s.textured, i % 2 == 0, i % 3 == 0 ? 255 : -1);
  for (int i = 0; i < 13 * 11; ++i)
    s.texels.push_back(static_cast<uint32_t>(next(0, 255)) << 24 | static_cast<uint32_t>(next(0, 16777215)));
  s.tex = {s.texels.data(), 13, 11, 13};
  return s;
}

void Draw(DepthRaster& r, SDL_Surface* surface, const Scene& s, const std::vector<SDL_Rect>* limits) {
  r.Begin(surface, {3, 2, kW - 7, kH - 5});
  if (limits) r.LimitTo(*limits);
  r.QueueClearColour({0, 0, kW, kH}, {10, 20, 30, 255});
  r.QueueClearDepth();
  r.QueueRect({17, 9, 61, 40}, {200, 100, 50, 255});
  r.QueueRect({40, 30, 90, 70}, {50, 100, 200, 100});
  r.QueueFill(s.flat.data(), s.flat.size(), true, true);
  r.QueueFill(s.shaded.data(), s.shaded.size(), true, true);
  r.QueueFill(s.flat.data(), 9, false, false);
  r.QueueBlend(s.blended.data(), s.blended.size(), true);
  r.QueueTextured(s.textured.data(), s.textured.size(), s.tex, true);
  r.QueueTextured(s.textured.data(), 6, s.tex, false);
  r.Finish();
}

uint32_t At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu;
}

struct RegionCase {
  const char* name;
  std::vector<SDL_Rect> rects;
};

class DepthRasterRegion : public testing::TestWithParam<RegionCase> {};

TEST_P(DepthRasterRegion, DrawsInsideAsAWholeFrameAndNothingOutside) {
  const Scene scene = MakeScene();
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(whole && part);
  DepthRaster a, b;
  Draw(a, whole, scene, nullptr);
  // A depth buffer that held something else: the limited frame clears its own pixels of it.
  Draw(b, part, MakeScene(), nullptr);
  SDL_FillRect(part, nullptr, kUntouched);
  Draw(b, part, scene, &GetParam().rects);
  int wrongInside = 0, wrongOutside = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      bool inside = false;
      for (const SDL_Rect& r : GetParam().rects)
        inside = inside || (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h);
      const bool wrong = inside ? At(part, x, y) != At(whole, x, y) : At(part, x, y) != kUntouched;
      if (!wrong) continue;
      if (wrongInside + wrongOutside == 0) firstX = x, firstY = y;
      (inside ? wrongInside : wrongOutside)++;
    }
  EXPECT_EQ(wrongInside, 0) << "first wrong pixel at " << firstX << "," << firstY;
  EXPECT_EQ(wrongOutside, 0) << "first wrong pixel at " << firstX << "," << firstY;
  SDL_FreeSurface(whole);
  SDL_FreeSurface(part);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepthRasterRegion,
    testing::Values(RegionCase{"OddColumns", {{37, 0, 29, kH}}}, RegionCase{"OneColumn", {{101, 0, 1, kH}}},
                    RegionCase{"Rows", {{0, 40, kW, 17}}}, RegionCase{"SmallBox", {{50, 50, 7, 5}}},
                    RegionCase{"SeveralBoxes", {{1, 1, 30, 20}, {60, 10, 81, 64}, {150, 90, 53, 37}}},
                    // Large enough for the threads to share it in bands.
                    RegionCase{"LargeBoxes", {{0, 0, 150, 100}, {150, 0, 53, 127}}},
                    RegionCase{"PastTheSides", {{-10, -10, 40, 30}, {190, 110, 40, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
