#pragma once
// Pointer, key and gamepad state of the current frame. The backend queues raw events between
// frames; the frame's first step turns them into down/held/up edges. Positions are logical screen
// pixels (1080 x 1920, origin bottom left).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PadButton.h"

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
  // Any connected pad's buttons count as one pad's; a pad coming or going is counted in order
  // with the buttons. When the last pad goes, whatever it held is released.
  void QueuePadDown(PadButton b);
  void QueuePadUp(PadButton b);
  void QueuePadAdded();
  void QueuePadRemoved();

  // A bound pad button stands for a key as well: the key goes down, is held and comes up with the
  // button, so whatever reads that key reads the pad too. KeyCode::None unbinds.
  void BindPad(PadButton b, KeyCode k);
  KeyCode PadBinding(PadButton b) const;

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
  bool PadDown(PadButton b) const { return padDown_.count(b) > 0; }
  bool PadHeld(PadButton b) const { return padHeld_.count(b) > 0; }
  bool PadUp(PadButton b) const { return padUp_.count(b) > 0; }
  // Pads connected as of this frame.
  int pads() const { return pads_; }

 private:
  struct Event {
    enum Kind { Down, Up, Move, Leave, Key, KeyRelease, Text, Pad, PadRelease, PadAdded, PadRemoved } kind;
    Vector2 pos;
    KeyCode key = KeyCode::None;
    std::string text;
    PadButton pad = PadButton::None;
  };
  void ReleasePad(PadButton b);
  std::vector<Event> queue_;
  bool down_ = false, held_ = false, up_ = false, inside_ = false;
  Vector2 position_{}, downPosition_{};
  std::set<KeyCode> keysDown_, keysHeld_, keysUp_;
  std::string text_;
  std::set<PadButton> padDown_, padHeld_, padUp_;
  std::map<PadButton, KeyCode> padKeys_;
  int pads_ = 0;
};

}  // namespace engine
