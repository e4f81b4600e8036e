#include <gtest/gtest.h>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/ShapeCache.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A baked sprite must be the one a fresh cache would bake: the window's cache, which has seen a
// label pop in through many scales, and a screenshot's, which has not, must draw it alike. Scales
// a rounding apart lay a label out a pixel apart, so they are baked apart.
TEST(ShapeCacheBake, ScalesARoundingApartAreBakedApartAndTheSameIsKept) {
  Offscreen off(64, 64);
  ASSERT_TRUE(off.ok()) << off.error();
  FontLibrary fonts;
  ShapeCache cache(off.renderer(), fonts);
  Sprite coin;
  coin.kind = SpriteKind::Coin;
  coin.label = "B";
  const SDL_Color white{255, 255, 255, 255};
  SDL_Texture* a = cache.Bake(coin, 40, 40, 0.5f, white);
  ASSERT_NE(a, nullptr);
  SDL_Texture* b = cache.Bake(coin, 40, 40, 0.5004f, white);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(cache.Bake(coin, 40, 40, 0.5f, white), a);
  EXPECT_EQ(cache.made(), 2);
}

}  // namespace
}  // namespace engine
