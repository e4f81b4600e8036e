#pragma once

namespace engine {

// A gamepad's buttons by their place on the standard layout (A is the bottom face button,
// B the right one, X the left one and Y the top one; Back and Start either side of the centre).
enum class PadButton {
  None,
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight
};

}  // namespace engine
