/*
 * Builds a small UI scene, lets the engine step it once, draws it offscreen over two backgrounds
 * and turns the pair of pictures into one with transparency. Render does all of this and fills a
 * pixel buffer; WritePng saves such a buffer and needs the same size that Render was given. Both
 * report failure through a false return and a text in `error`.
 */
#include "packaging/AppIcon.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/ui/UiKit.h"

namespace {

using engine::Color;
using engine::Sprite;
using engine::SpriteKind;
using engine::Vector2;

// The icon in master pixels, centred on the logical screen (UI y grows upwards).
void BuildIcon(engine::Camera*& camera) {
  // The camera is handed back to the caller, because Render has to change its background colour
  // between the two draws.
  engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
  camera = camGo->AddComponent<engine::Camera>();

  engine::GameObject* canvas = UiKit::MakeCanvas("Icon", 0);
  engine::Transform* root = canvas->transform();

  Sprite tile = UiKit::Rounded(200, 14);
  // 944 of the 1024 master pixels, which leaves a 40 pixel margin on each side.
  UiKit::MakeImage(root, "Tile", tile, UiKit::kBackground, {{0, 0}, {944, 944}});

  // Three rising bars, the trading chart at its simplest.
  Sprite bar = UiKit::Rounded(28);
  const std::array<float, 3> heights{210, 330, 470};
  for (size_t i = 0; i < heights.size(); ++i) {
    // The bars' centres fall at x = -300, -130 and 40. Adding half the height to -340 puts each
    // foot on the same line, so the tops rise from -130 through -10 to 130.
    float x = -300 + 170 * static_cast<float>(i);
    UiKit::MakeImage(root, "Bar" + std::to_string(i), bar, UiKit::kGreen,
                     {{x, -340 + heights[i] / 2}, {128, heights[i]}});
  }
  // A thin white price line over the bars, rising to the coin.
  Sprite line{};
  auto* l = UiKit::MakeImage(root, "Line", line, UiKit::kText, {{-60, -40}, {560, 22}});
  l->transform()->SetLocalEulerAngles({0, 0, 28});

  Sprite coin;
  coin.kind = SpriteKind::Coin;
  UiKit::MakeImage(root, "Coin", coin, Color::white(), {{140, 140}, {500, 500}});
}

uint8_t Channel(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xFF); }

}  // namespace

bool AppIcon::Render(int size, std::vector<uint32_t>& rgba, std::string& error) {
  // The order matters: a size of 0 is refused before it can reach the modulo. As 1024 is a power
  // of two, so is each accepted size: 256 passes, 48 leaves a remainder of 16 and is refused.
  if (size <= 0 || size > kMaster || kMaster % size != 0) {
    error = "icon size " + std::to_string(size) + " does not divide " + std::to_string(kMaster);
    return false;
  }
  engine::FontLibrary fonts;
  if (!fonts.ok()) {
    error = fonts.error();
    return false;
  }
  engine::Engine e;
  e.SetTextMeasurer(std::make_unique<engine::SdlTextMeasurer>(fonts));
  engine::Camera* camera = nullptr;
  BuildIcon(camera);
  e.Step(1.0f / 60.0f);

  // Drawn once over black and once over white: where the two agree the icon is opaque, and
  // how far they differ is how much background shows through.
  engine::Offscreen onBlack(engine::Screen::kWidth, engine::Screen::kHeight);
  engine::Offscreen onWhite(engine::Screen::kWidth, engine::Screen::kHeight);
  if (!onBlack.ok() || !onWhite.ok()) {
    error = onBlack.ok() ? onWhite.error() : onBlack.error();
    return false;
  }
  camera->backgroundColor = Color::black();
  onBlack.Render(e, fonts);
  camera->backgroundColor = Color::white();
  onWhite.Render(e, fonts);

  // The master square sits in the middle of the logical screen, matching the scene's centred
  // coordinates.
  const int left = (engine::Screen::kWidth - kMaster) / 2;
  const int top = (engine::Screen::kHeight - kMaster) / 2;
  const int f = kMaster / size;
  // Reached only after the checks above, so a failed call leaves the caller's buffer as it was.
  rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Premultiplied sums over the f x f block: the black draw is colour times alpha.
      double sum[3] = {0, 0, 0}, alpha = 0;
      for (int dy = 0; dy < f; ++dy)
        for (int dx = 0; dx < f; ++dx) {
          int px = left + x * f + dx, py = top + y * f + dy;
          uint32_t b = onBlack.Pixel(px, py), w = onWhite.Pixel(px, py);
          double through = 0;
          for (int c = 0; c < 3; ++c) {
            int shift = 16 - 8 * c;
            sum[c] += Channel(b, shift);
            // Over white a channel gains 255 times the transparency compared with black. The clamp
            // at zero keeps rounding in the two draws from counting as negative transparency.
            through += std::max(0, Channel(w, shift) - Channel(b, shift));
          }
          // Averaged over three channels: an opaque pixel adds 1, an empty one (0 against 255)
          // adds 0.
          alpha += 1.0 - through / (3 * 255.0);
        }
      double n = static_cast<double>(f) * f;
      uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(alpha / n, 0.0, 1.0) * 255));
      uint32_t out = a;
      for (int c = 0; c < 3; ++c) {
        // Dividing by the summed alpha, not by the pixel count, keeps edges from darkening. With f
        // = 2, two opaque pixels of red 200 and two empty ones give sum 400 and alpha 2: red stays
        // 200 while a becomes 128.
        double v = alpha > 0 ? sum[c] / alpha : 0;
        out |= static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))) << (24 - 8 * c);
      }
      // An alpha that rounds to 0 clears the colour bits too, so invisible pixels are all equal.
      rgba[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = a == 0 ? 0 : out;
    }
  return true;
}

bool AppIcon::WritePng(const std::string& path, int size, const std::vector<uint32_t>& rgba, std::string& error) {
  if (size <= 0 || rgba.size() != static_cast<size_t>(size) * static_cast<size_t>(size)) {
    error = "icon pixels do not match the size " + std::to_string(size);
    return false;
  }
  // This format packs red in the highest byte of the 32-bit value and alpha in the lowest, the
  // same layout Render produces.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!s) {
    error = std::string("cannot create the icon surface: ") + SDL_GetError();
    return false;
  }
  for (int y = 0; y < size; ++y) {
    // The pitch is in bytes and may exceed size * 4, so each row's start is computed from it and
    // rows are copied one at a time.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(y) * size, size, row);
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) error = "cannot write " + path + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}
