/*
 * Renders the running game into a small offscreen frame and either stores it as the new golden
 * image or measures it against the stored one. In update mode it returns right after writing,
 * without comparing. Otherwise the frame is saved first, so it can be looked at even when the
 * golden is missing; then the golden is brought to the frame's pixel format and both are walked
 * pixel by pixel. The map of differences is filled in the same pass but written only on failure.
 */
#include "tests/game/GoldenImage.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"

namespace {

// Loaded once and shared by all comparisons; never deleted, so no destructor runs at exit.
engine::FontLibrary& Fonts() {
  static engine::FontLibrary* fonts = new engine::FontLibrary();
  return *fonts;
}

// Expects 32-bit pixels and coordinates inside the surface. Rows are pitch bytes apart, hence the
// byte arithmetic before the cast; the mask drops the top byte.
uint32_t At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFFu;
}

int Channel(uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

}  // namespace

::testing::AssertionResult GoldenImage::Matches(engine::Engine& engine, const std::string& name) {
  engine::Offscreen frame(kWidth, kHeight);
  if (!frame.ok()) return ::testing::AssertionFailure() << "no offscreen frame: " << frame.error();
  frame.Render(engine, Fonts());
  const std::filesystem::path golden = std::filesystem::path(FD_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
  const std::filesystem::path actual = std::filesystem::path(FD_SCREENSHOT_DIR) / "golden" / (name + ".png");
  std::error_code ec;
  std::filesystem::create_directories(actual.parent_path(), ec);
  if (const char* update = std::getenv("FD_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::filesystem::create_directories(golden.parent_path(), ec);
    if (!frame.SavePng(golden.string())) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess() << "golden " << golden << " written";
  }
  frame.SavePng(actual.string());
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(golden.string().c_str()), SDL_FreeSurface);
  if (!loaded)
    return ::testing::AssertionFailure() << "no golden image " << golden << " (" << IMG_GetError()
                                         << "); make it with FD_UPDATE_GOLDEN=1 and look at it";
  // With both images in one format, the same shift picks the same channel in each.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> want(
      SDL_ConvertSurfaceFormat(loaded.get(), frame.surface()->format->format, 0), SDL_FreeSurface);
  if (!want || want->w != kWidth || want->h != kHeight)
    return ::testing::AssertionFailure() << golden << " is not a " << kWidth << " x " << kHeight << " image";
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> diff(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint32_t a = frame.Pixel(x, y), b = At(want.get(), x, y);
      bool off = false;
      // A channel off by 40 still passes, 41 does not.
      for (int shift : {0, 8, 16}) off = off || std::abs(Channel(a, shift) - Channel(b, shift)) > kTolerance;
      differing += off;
      // Differing pixels turn magenta, the rest a quarter as bright: the mask clears bits shifted
      // in from the neighbouring channel, so 0xFF becomes 0x3F.
      if (diff)
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(diff->pixels) + y * diff->pitch)[x] =
            off ? 0xFF00FFu : (a >> 2 & 0x3F3F3Fu);
    }
  // Of 129600 pixels, 648 may differ; 649 fail.
  double share = static_cast<double>(differing) / (kWidth * kHeight);
  if (share <= kMaxDiffering) return ::testing::AssertionSuccess();
  std::filesystem::path diffPath = actual;
  diffPath.replace_filename(name + "-diff.png");
  if (diff) IMG_SavePNG(diff.get(), diffPath.string().c_str());
  return ::testing::AssertionFailure() << name << ": " << differing << " pixels (" << share * 100 << " %) differ from "
                                       << golden << "; see " << actual << " and " << diffPath
                                       << ". If the change is meant, run FD_UPDATE_GOLDEN=1 build/game_tests "
                                          "--gtest_filter='*Screenshot*' and look at the new goldens";
}
