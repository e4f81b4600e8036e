#pragma once
// Steps an engine without a window: fixed frame time, injected pointer and keys. Used by tests
// and by the game's --headless mode.
#include <string>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PadButton.h"

namespace engine {

class GameObject;

class HeadlessDriver {
 public:
  explicit HeadlessDriver(Engine& e, float frameTime = 1.0f / 60.0f) : engine_(e), frameTime_(frameTime) {}

  void Frame() { engine_.Step(frameTime_); }
  void Frames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested; ++i) Frame();
  }
  // Runs frames until `seconds` of real time passed (rounded up to whole frames).
  void Advance(float seconds);

  void PointerDown(Vector2 p) { engine_.input().QueuePointerDown(p); }
  void PointerUp(Vector2 p) { engine_.input().QueuePointerUp(p); }
  void PointerMove(Vector2 p) { engine_.input().QueuePointerMove(p); }
  // Press, one frame, release, one frame: a touch, which leaves the screen as it lifts.
  void Tap(Vector2 p);
  // Press, hold for `seconds`, release.
  void Hold(Vector2 p, float seconds);
  void Key(KeyCode k);
  // A gamepad's button, pressed for one frame as Key does.
  void Pad(PadButton b);
  void Type(const std::string& text);

  // Screen centre of an object: its UI rect (overlay or world canvas) or its world position
  // through the main camera. False when the object is missing.
  static bool ScreenPointOf(const std::string& path, Vector2& out);
  static bool ScreenPointOf(GameObject* go, Vector2& out);
  // Taps the centre of the object at `path`; false (and no tap) when it is missing or inactive.
  bool Click(const std::string& path);

  float frameTime() const { return frameTime_; }
  void SetFrameTime(float t) { frameTime_ = t; }
  Engine& engine() { return engine_; }

 private:
  Engine& engine_;
  float frameTime_;
};

}  // namespace engine
