#pragma once
// The application icon: the game's coin over a rising green chart on a night-blue tile, built
// as a UI scene and drawn by the game's own renderer. It is drawn once at 1024 px on the
// logical screen and box-filtered down, so small sizes stay smooth; the corners outside the
// tile are transparent (found by drawing on black and on white).
#include <cstdint>
#include <string>
#include <vector>

class AppIcon {
 public:
  static constexpr int kMaster = 1024;  // side of the drawn square on the logical screen

  // A size x size straight-alpha RGBA picture, row by row from the top, one 0xRRGGBBAA per pixel.
  // `size` must divide kMaster. Returns false with a reason in `error`.
  static bool Render(int size, std::vector<uint32_t>& rgba, std::string& error);
  static bool WritePng(const std::string& path, int size, const std::vector<uint32_t>& rgba, std::string& error);
};
