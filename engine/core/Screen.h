#pragma once
// The logical screen every layer lays out against: 1080 x 1920 pixels, origin bottom left. The
// window scales this to its real size; positions in the engine never depend on the window.

namespace engine {

class Screen {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  static int width() { return kWidth; }
  static int height() { return kHeight; }
};

}  // namespace engine
