// The icon drawn by the game's renderer: a night-blue tile with transparent corners, the gold
// coin and the green bars where the design puts them, at every installed size, and a PNG that
// reads back as written.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "packaging/AppIcon.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba At(const std::vector<uint32_t>& px, int size, float fx, float fy) {
  int x = static_cast<int>(fx * static_cast<float>(size)), y = static_cast<int>(fy * static_cast<float>(size));
  uint32_t p = px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)];
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
          static_cast<int>(p & 0xFF)};
}

void ExpectNear(Rgba got, uint32_t rgb, int tolerance, const std::string& where) {
  EXPECT_EQ(got.a, 255) << where;
  EXPECT_NEAR(got.r, static_cast<int>(rgb >> 16), tolerance) << where;
  EXPECT_NEAR(got.g, static_cast<int>((rgb >> 8) & 0xFF), tolerance) << where;
  EXPECT_NEAR(got.b, static_cast<int>(rgb & 0xFF), tolerance) << where;
}

class AppIconSize : public ::testing::TestWithParam<int> {};

TEST_P(AppIconSize, DrawsTheTileCoinAndBars) {
  int size = GetParam();
  std::vector<uint32_t> px;
  std::string error;
  ASSERT_TRUE(AppIcon::Render(size, px, error)) << error;
  ASSERT_EQ(px.size(), static_cast<size_t>(size * size));

  // Outside the rounded tile nothing is drawn.
  for (auto [fx, fy] : {std::pair{0.0f, 0.0f}, {0.995f, 0.0f}, {0.0f, 0.995f}, {0.995f, 0.995f}})
    EXPECT_EQ(At(px, size, fx, fy).a, 0) << "corner " << fx << "," << fy;
  // The tile in the game's background colour, away from the pictures on it.
  ExpectNear(At(px, size, 0.2f, 0.2f), 0x1B2238, 8, "tile");
  // Gold on the coin's face below the "$", and the middle bar green.
  ExpectNear(At(px, size, 0.637f, 0.363f + 0.62f * 250 / 1024), 0xF5B841, 24, "coin");
  ExpectNear(At(px, size, 382.0f / 1024, 687.0f / 1024), 0x2ECC71, 16, "bar");

  // The tile's rounded edge is smoothed: some pixels are partly covered.
  int partial = 0;
  for (uint32_t p : px) partial += (p & 0xFF) > 0 && (p & 0xFF) < 255;
  EXPECT_GT(partial, size / 4);
}

INSTANTIATE_TEST_SUITE_P(Installed, AppIconSize, ::testing::Values(64, 128, 256));

class AppIconBadSize : public ::testing::TestWithParam<int> {};

TEST_P(AppIconBadSize, IsRefusedWithAReason) {
  std::vector<uint32_t> px;
  std::string error;
  EXPECT_FALSE(AppIcon::Render(GetParam(), px, error));
  EXPECT_NE(error.find(std::to_string(GetParam())), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconBadSize, ::testing::Values(0, -64, 100, 2048));

TEST(AppIconPng, ReadsBackAsWritten) {
  std::vector<uint32_t> px;
  std::string error;
  ASSERT_TRUE(AppIcon::Render(64, px, error)) << error;
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("fd-icon-test-" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(AppIcon::WritePng(path.string(), 64, px, error)) << error;

  SDL_Surface* loaded = IMG_Load(path.c_str());
  std::filesystem::remove(path);
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->w, 64);
  ASSERT_EQ(s->h, 64);
  int differ = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      uint32_t got = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
      differ += got != px[static_cast<size_t>(y * 64 + x)];
    }
  SDL_FreeSurface(s);
  EXPECT_EQ(differ, 0);
}

TEST(AppIconPng, RefusesPixelsOfTheWrongCount) {
  std::string error;
  EXPECT_FALSE(AppIcon::WritePng("/tmp/unused.png", 64, std::vector<uint32_t>(10), error));
  EXPECT_FALSE(error.empty());
}

TEST(AppIconPng, ReportsAnUnwritableFolder) {
  std::string error;
  EXPECT_FALSE(AppIcon::WritePng("/nonexistent-folder/icon.png", 1, std::vector<uint32_t>(1, 0xFFFFFFFF), error));
  EXPECT_NE(error.find("/nonexistent-folder/icon.png"), std::string::npos) << error;
}

}  // namespace
