#pragma once
// The gift window with the prize wheel, under the game controller's canvas:
//   "UI-6/GiftWindow"                    the window (SpinTheWheel); hidden until a won day
//   ".../Wheel/Segment<i>"               the eight segments, clockwise from the pointer
//   ".../Box", ".../Percent"             the gift box with its fill cover and percentage
//   ".../OpenGift", ".../Accelerate"     the two rewarded buttons; ".../Continue" closes
namespace engine {
class Transform;
}
class SpinTheWheel;

class GiftWindowUi {
 public:
  static constexpr const char* kName = "GiftWindow";
  static constexpr float kWheelDiameter = 700;
  static constexpr float kWheelCentreY = 270;  // from the screen's centre

  static SpinTheWheel* Build(engine::Transform* canvas);
};
