#pragma once
// The gift window with the prize wheel (SpinTheWheel), under the game controller's canvas and
// hidden until a won day: eight segments clockwise from the pointer, the gift box with its fill
// cover and percentage, the two rewarded buttons and the one that closes. Its objects' paths are
// in GiftWindowPaths.
namespace engine {
class Transform;
}
class SpinTheWheel;

class GiftWindowUi {
 public:
  static constexpr float kWheelDiameter = 700;
  static constexpr float kWheelCentreY = 270;  // from the screen's centre

  static SpinTheWheel* Build(engine::Transform* canvas);
};
