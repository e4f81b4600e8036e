#pragma once
// Pointer and key state of the current frame. The backend queues raw events between frames; the
// frame's first step turns them into down/held/up edges. Positions are logical screen pixels
// (1080 x 1920, origin bottom left).
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputState {
 public:
  // Raw events from the backend or a test driver.
  void QueuePointerDown(Vector2 pos);
  void QueuePointerUp(Vector2 pos);
  void QueuePointerMove(Vector2 pos);
  // The mouse left the screen (the window, or onto its bars): nothing is under it any more.
  void QueuePointerLeave();
  void QueueKeyDown(KeyCode k);
  void QueueKeyUp(KeyCode k);
  void QueueText(const std::string& utf8);

  // Step 1 of a frame.
  void BeginFrame();

  bool down() const { return down_; }
  bool held() const { return held_; }
  bool up() const { return up_; }
  Vector2 position() const { return position_; }
  Vector2 downPosition() const { return downPosition_; }
  // A pointer rests on the screen: it has moved onto it and not left it since (a mouse; a touch
  // screen's pointer is there only while pressed). What it hovers is at position().
  bool pointerInside() const { return inside_; }
  bool KeyDown(KeyCode k) const { return keysDown_.count(k) > 0; }
  bool KeyHeld(KeyCode k) const { return keysHeld_.count(k) > 0; }
  bool KeyUp(KeyCode k) const { return keysUp_.count(k) > 0; }
  const std::string& text() const { return text_; }

 private:
  struct Event {
    enum Kind { Down, Up, Move, Leave, Key, KeyRelease, Text } kind;
    Vector2 pos;
    KeyCode key = KeyCode::None;
    std::string text;
  };
  std::vector<Event> queue_;
  bool down_ = false, held_ = false, up_ = false, inside_ = false;
  Vector2 position_{}, downPosition_{};
  std::set<KeyCode> keysDown_, keysHeld_, keysUp_;
  std::string text_;
};

}  // namespace engine
