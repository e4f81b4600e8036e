// A long game drawn as the window draws it: the bot plays day after day through the harness, and
// every few seconds of game time the frame is rendered offscreen with one scene renderer kept
// across the whole run, as the window keeps it. After each drawn frame every cache must be within
// its bound, and the world and the log must not grow with the days played. The text and shape
// caches run under bounds far below their own, so a short game already fills them many times
// over; a cache that stopped evicting fails at once.
// FD_CACHE_DAYS sets the length (the suite's default is short enough for a sanitizer build).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "game/autoplay/AutoPlayer.h"
#include "tests/support/GameHarness.h"

namespace {

int CacheDays() {
  const char* v = std::getenv("FD_CACHE_DAYS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 12;
}

// Frames between two drawn ones: often enough to see every screen the bot passes.
constexpr int kDrawEvery = 150;
// Above what one frame draws (entries drawn in the current frame are never evicted); the text
// cache scales its byte bound to the 540 x 960 output, to a quarter.
constexpr size_t kTextEntries = 128, kTextBytes = 12u << 20, kShapeEntries = 64, kShapeBytes = 1u << 20;

struct Peaks {
  size_t openFonts = 0, fallbacks = 0, textEntries = 0, textBytes = 0, shapeEntries = 0, shapeBytes = 0,
         canvasTextures = 0, canvasBytes = 0;
  void Take(engine::FontLibrary& fonts, engine::SceneRenderer& r) {
    openFonts = std::max(openFonts, fonts.openFonts());
    fallbacks = std::max(fallbacks, fonts.fallbacksKnown());
    textEntries = std::max(textEntries, r.textCache().size());
    textBytes = std::max(textBytes, r.textCache().bytes());
    shapeEntries = std::max(shapeEntries, r.shapeCache().size());
    shapeBytes = std::max(shapeBytes, r.shapeCache().bytes());
    canvasTextures = std::max(canvasTextures, r.canvasTextureCount());
    canvasBytes = std::max(canvasBytes, r.canvasTextureBytes());
  }
};

TEST(CacheBounds, EveryCacheStaysWithinItsBoundOverManyDrawnDays) {
  engine::FontLibrary* fonts = GameHarness::Fonts();
  if (!fonts || !fonts->ok()) GTEST_SKIP() << "no font to draw with";
  const int days = CacheDays();
  GameHarness h;
  h.Boot();
  engine::Offscreen screen(GameHarness::kScreenshotWidth, GameHarness::kScreenshotHeight);
  ASSERT_TRUE(screen.ok()) << screen.error();
  AutoPlayer bot(h.driver(), AutoplayStrategy::Greedy);
  const size_t opened = fonts->opened();
  screen.Render(h.engine(), *fonts);
  ASSERT_NE(screen.scene(), nullptr);
  screen.scene()->textCache().SetLimits(kTextEntries, kTextBytes);
  screen.scene()->shapeCache().SetLimits(kShapeBytes, kShapeEntries);
  Peaks peaks;
  size_t earlyObjects = 0, drawn = 0;
  int frame = 0;
  while (static_cast<int>(bot.days().size()) < days) {
    bot.Frame();
    ASSERT_LT(bot.stuckSeconds(), 900.0f) << "stuck after " << bot.days().size() << " days on " << bot.DescribeScreen();
    if (++frame % kDrawEvery != 0) continue;
    screen.Render(h.engine(), *fonts);
    engine::SceneRenderer& r = *screen.scene();
    ++drawn;
    peaks.Take(*fonts, r);
    const engine::TextCache& text = r.textCache();
    const engine::ShapeCache& shapes = r.shapeCache();
    ASSERT_LE(text.byteBound(), text.maxBytes());
    ASSERT_LE(shapes.byteBound(), shapes.maxBytes());
    // The frame's own work may stay beyond a bound until the next frame; one frame's text is far
    // below it, so these hold after every frame.
    ASSERT_LE(fonts->openFonts(), engine::FontLibrary::kMaxOpen) << "day " << bot.days().size();
    ASSERT_LE(fonts->fallbacksKnown(), engine::FontLibrary::kMaxFallbacks);
    ASSERT_LE(text.size(), text.maxEntries()) << "text cache entries, day " << bot.days().size();
    ASSERT_LE(text.bytes(), text.byteBound()) << "text cache bytes, day " << bot.days().size();
    ASSERT_LE(shapes.size(), shapes.maxEntries()) << "shape cache entries, day " << bot.days().size();
    ASSERT_LE(shapes.bytes(), shapes.byteBound()) << "shape cache bytes, day " << bot.days().size();
    // A canvas texture lives only while its canvas is drawn.
    ASSERT_LE(r.canvasTextureCount(), r.stats().worldCanvases) << "canvas textures, day " << bot.days().size();
    if (earlyObjects == 0 && bot.days().size() >= 2) earlyObjects = h.engine().world().AllObjects().size();
  }
  // Fonts are set to each size asked for, not opened per size: a few opens per face in all.
  EXPECT_LE(fonts->opened() - opened, fonts->faceCount() * engine::FontLibrary::kPerFace)
      << "fonts opened from their files";
  const size_t objects = h.engine().world().AllObjects().size();
  EXPECT_LE(objects, earlyObjects * 3 / 2 + 500) << "objects";
  EXPECT_LE(h.log().Size(), static_cast<size_t>(days) * 40 + 200) << "log lines";
  std::printf(
      "cache bounds: %d days, %zu frames drawn; peaks: %zu open fonts (%zu opened), %zu fallback characters, text "
      "%zu entries / %zu KB, shapes %zu / %zu KB, canvas textures %zu / %zu KB; %zu objects\n",
      days, drawn, peaks.openFonts, fonts->opened() - opened, peaks.fallbacks, peaks.textEntries, peaks.textBytes >> 10,
      peaks.shapeEntries, peaks.shapeBytes >> 10, peaks.canvasTextures, peaks.canvasBytes >> 10, objects);
}

}  // namespace
