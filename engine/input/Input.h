#pragma once
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PadButton.h"

namespace engine {

// Static view of the current engine's input for game code: mouse button 0 is the pointer, keys
// by KeyCode, a gamepad's buttons by PadButton.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static bool GetKeyDown(KeyCode k);
  static bool GetKey(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  static int touchCount();
  static bool GetPadButtonDown(PadButton b);
  static bool GetPadButton(PadButton b);
  static bool GetPadButtonUp(PadButton b);
  static bool padConnected();
};

}  // namespace engine
