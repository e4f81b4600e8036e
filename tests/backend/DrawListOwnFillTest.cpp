// On a direct target our own filler draws textured triangles (of a texture whose pixels it holds),
// rectangles and blended triangles; a picture must come out as the software renderer draws it,
// so a frame looks the same whichever of the two drew each part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/sdl/DrawList.h"

namespace engine {
namespace {

struct Target {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<DrawList> list = std::make_unique<DrawList>(renderer);
  Target() {
    SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_RenderFlush(renderer);
    list->SetDirectTarget(surface);
  }
  ~Target() {
    list.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  uint32_t At(int x, int y) const {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch)[x] & 0xFFFFFF;
  }
};

// A texture with a pattern that shows any texel out of place, some of it translucent.
std::vector<uint32_t> Pattern(int w, int h) {
  std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t a = (x / 3 + y / 2) % 3 == 0 ? 0x80u : 0xFFu;
      px[static_cast<size_t>(y * w + x)] =
          a << 24 | static_cast<uint32_t>(x * 37 % 256) << 16 | static_cast<uint32_t>(y * 53 % 256) << 8 | 0x40u;
    }
  return px;
}

int Differing(const Target& a, const Target& b, int tolerance) {
  int n = 0;
  for (int y = 0; y < a.surface->h; ++y)
    for (int x = 0; x < a.surface->w; ++x) {
      uint32_t p = a.At(x, y), q = b.At(x, y);
      for (int s : {0, 8, 16}) {
        if (std::abs(static_cast<int>((p >> s) & 0xFF) - static_cast<int>((q >> s) & 0xFF)) > tolerance) {
          ++n;
          break;
        }
      }
    }
  return n;
}

struct Shape {
  const char* name;
  SDL_Vertex v[6];
};

class DrawListOwnFillTest : public ::testing::TestWithParam<Shape> {};

TEST_P(DrawListOwnFillTest, TexturedTrianglesMatchTheRenderer) {
  const int tw = 23, th = 17;
  std::vector<uint32_t> pixels = Pattern(tw, th);
  Target ours, theirs;
  auto texture = [&](Target& t) {
    SDL_Texture* tex = SDL_CreateTexture(t.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), tw * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
  };
  SDL_Texture* a = texture(ours);
  SDL_Texture* b = texture(theirs);
  ours.list->SetPixels(a, {pixels.data(), tw, th, tw});
  float invZ[6] = {1, 1, 1, 1, 1, 1};
  ours.list->DepthTriangles(a, GetParam().v, invZ, 6, false);
  theirs.list->DepthTriangles(b, GetParam().v, invZ, 6, false);
  ours.list->Flush();
  theirs.list->Flush();
  SDL_RenderFlush(theirs.renderer);
  // Ours drew it (the renderer's filler was never asked), and drew the same pixels.
  EXPECT_LT(ours.list->pixelsFilled(), 0u + 160 * 120);
  EXPECT_GT(ours.list->pixelsFilled(), 50u);
  EXPECT_EQ(Differing(ours, theirs, 1), 0);
  SDL_DestroyTexture(a);
  SDL_DestroyTexture(b);
}

SDL_Vertex V(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) { return {{x, y}, c, {u, v}}; }

INSTANTIATE_TEST_SUITE_P(Shapes, DrawListOwnFillTest,
                         ::testing::Values(
                             // Magnified and upright, on fractional corners.
                             Shape{"Upright",
                                   {V(10.3f, 8.7f, 0, 0), V(120.6f, 8.7f, 1, 0), V(120.6f, 100.2f, 1, 1),
                                    V(10.3f, 8.7f, 0, 0), V(120.6f, 100.2f, 1, 1), V(10.3f, 100.2f, 0, 1)}},
                             // Seen at an angle: a trapezium, as a world screen turned away.
                             Shape{"Angled",
                                   {V(20, 15, 0, 0), V(140, 30, 1, 0), V(140, 95, 1, 1), V(20, 15, 0, 0),
                                    V(140, 95, 1, 1), V(20, 110, 0, 1)}},
                             // A cell of a screen's grid: part of the texture, shrunk.
                             Shape{"PartShrunk",
                                   {V(5, 5, 0.25f, 0.5f), V(14, 6, 0.75f, 0.5f), V(15, 14, 0.75f, 1),
                                    V(5, 5, 0.25f, 0.5f), V(15, 14, 0.75f, 1), V(4, 13, 0.25f, 1)}},
                             // Tinted and faded by the vertex colour.
                             Shape{"Tinted",
                                   {V(30, 20, 0, 0, {200, 120, 255, 180}), V(130, 20, 1, 0, {200, 120, 255, 180}),
                                    V(130, 100, 1, 1, {200, 120, 255, 180}), V(30, 20, 0, 0, {200, 120, 255, 180}),
                                    V(130, 100, 1, 1, {200, 120, 255, 180}), V(30, 100, 0, 1, {200, 120, 255, 180})}}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

TEST(DrawListOwnFill, RectanglesMatchTheRenderer) {
  Target ours, theirs;
  // Opaque and blended, on fractional corners, at a scale, so rounding shows.
  for (Target* t : {&ours, &theirs}) SDL_RenderSetScale(t->renderer, 0.75f, 0.75f);
  const SDL_FRect rects[] = {{10.4f, 10.6f, 60.3f, 40.7f}, {50.2f, 30.9f, 90.5f, 70.1f}, {0.5f, 100, 200, 0.6f}};
  const SDL_Color colours[] = {{250, 10, 10, 255}, {20, 240, 90, 140}, {255, 255, 255, 60}};
  for (int i = 0; i < 3; ++i) {
    ours.list->FillRect(rects[i], colours[i]);
    theirs.list->FillRect(rects[i], colours[i]);
  }
  ours.list->Flush();
  theirs.list->SetDirectTarget(nullptr);  // all of it through the renderer
  theirs.list->Flush();
  SDL_RenderFlush(theirs.renderer);
  EXPECT_GT(ours.list->pixelsFilled(), 2000u);
  EXPECT_EQ(Differing(ours, theirs, 1), 0);
}

// Blended rectangles over every shade of every channel, at alphas from nearly clear to nearly
// opaque: the renderer's truncating arithmetic exactly, not within a step.
TEST(DrawListOwnFill, BlendedRectanglesMatchTheRendererOverEveryShade) {
  const SDL_Color colours[] = {
      {20, 240, 90, 1}, {255, 255, 255, 60}, {250, 10, 130, 128}, {0, 0, 0, 200}, {90, 200, 255, 254}};
  for (const SDL_Color& c : colours) {
    SCOPED_TRACE(static_cast<int>(c.a));
    Target ours, theirs;
    for (Target* t : {&ours, &theirs})
      for (int y = 0; y < t->surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(t->surface->pixels) + y * t->surface->pitch);
        // 160 x 120 pixels: every value of each channel somewhere, the three channels apart.
        for (int x = 0; x < t->surface->w; ++x)
          row[x] = static_cast<uint32_t>((x + y * 160) % 256) << 16 | static_cast<uint32_t>((x * 7 + y) % 256) << 8 |
                   static_cast<uint32_t>((x * 3 + y * 11) % 256);
      }
    // Odd widths and offsets, so both the four-pixel steps and the pixels after them show.
    const SDL_FRect rects[] = {{0, 0, 160, 120}, {3, 5, 7, 9}, {11, 40, 130, 30}};
    for (const SDL_FRect& r : rects) {
      ours.list->FillRect(r, c);
      theirs.list->FillRect(r, c);
    }
    ours.list->Flush();
    theirs.list->SetDirectTarget(nullptr);
    theirs.list->Flush();
    SDL_RenderFlush(theirs.renderer);
    EXPECT_GT(ours.list->pixelsFilled(), 19000u);
    EXPECT_EQ(Differing(ours, theirs, 0), 0);
  }
}

}  // namespace
}  // namespace engine
