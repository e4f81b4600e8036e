/*
 * Turns queued raw input into per-frame state and answers the static queries from it. The Queue
 * methods only append to one list, so nothing a query returns changes until BeginFrame replays
 * that list in arrival order. Down and up edges, and text, last one frame, while held state,
 * position, pad count and bindings carry over. Input's functions hold no state: each looks up the
 * current context's InputState, so a context must be current when they are called.
 */
#include "engine/input/Input.h"

#include "engine/core/Context.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"

namespace engine {

void InputState::QueuePointerDown(Vector2 pos) { queue_.push_back({Event::Down, pos, KeyCode::None, {}}); }
void InputState::QueuePointerUp(Vector2 pos) { queue_.push_back({Event::Up, pos, KeyCode::None, {}}); }
void InputState::QueuePointerMove(Vector2 pos) { queue_.push_back({Event::Move, pos, KeyCode::None, {}}); }
void InputState::QueuePointerLeave() { queue_.push_back({Event::Leave, {}, KeyCode::None, {}}); }
void InputState::QueueKeyDown(KeyCode k) { queue_.push_back({Event::Key, {}, k, {}}); }
void InputState::QueueKeyUp(KeyCode k) { queue_.push_back({Event::KeyRelease, {}, k, {}}); }
void InputState::QueueText(const std::string& utf8) { queue_.push_back({Event::Text, {}, KeyCode::None, utf8}); }
void InputState::QueuePadDown(PadButton b) { queue_.push_back({Event::Pad, {}, KeyCode::None, {}, b}); }
void InputState::QueuePadUp(PadButton b) { queue_.push_back({Event::PadRelease, {}, KeyCode::None, {}, b}); }
void InputState::QueuePadAdded() { queue_.push_back({Event::PadAdded, {}, KeyCode::None, {}}); }
void InputState::QueuePadRemoved() { queue_.push_back({Event::PadRemoved, {}, KeyCode::None, {}}); }

void InputState::BindPad(PadButton b, KeyCode k) {
  if (k == KeyCode::None)
    padKeys_.erase(b);
  else
    padKeys_[b] = k;
}

KeyCode InputState::PadBinding(PadButton b) const {
  auto it = padKeys_.find(b);
  return it == padKeys_.end() ? KeyCode::None : it->second;
}

// Shared by a button's own release and the loss of the last pad, so both give the same up edges
// for the button and its bound key.
void InputState::ReleasePad(PadButton b) {
  // A release without a press (a pad plugged in with the button down) has nothing to end.
  if (!padHeld_.erase(b)) return;
  padUp_.insert(b);
  if (KeyCode k = PadBinding(b); k != KeyCode::None) {
    keysUp_.insert(k);
    keysHeld_.erase(k);
  }
}

void InputState::BeginFrame() {
  down_ = up_ = false;
  keysDown_.clear();
  keysUp_.clear();
  text_.clear();
  padDown_.clear();
  padUp_.clear();
  // A press and release inside one frame keep both edges for that frame; a second press waits.
  size_t i = 0;
  for (; i < queue_.size(); ++i) {
    const Event& e = queue_[i];
    // Stops the whole replay, not just this event, so order is kept. With Down, Up, Down queued,
    // this frame takes the first two and the second Down opens the next; an Up ending an earlier
    // hold also delays a following Down.
    if (e.kind == Event::Down && (down_ || up_)) break;
    switch (e.kind) {
      case Event::Down:
        down_ = held_ = true;
        position_ = downPosition_ = e.pos;
        break;
      case Event::Up:
        // An Up with no press behind it gives no edge and leaves the position alone.
        if (!held_ && !down_) break;
        up_ = true;
        held_ = false;
        position_ = e.pos;
        break;
      case Event::Move:
        position_ = e.pos;
        inside_ = true;
        break;
      case Event::Leave:
        inside_ = false;
        break;
      case Event::Key:
        keysDown_.insert(e.key);
        keysHeld_.insert(e.key);
        break;
      case Event::KeyRelease:
        keysUp_.insert(e.key);
        keysHeld_.erase(e.key);
        break;
      case Event::Text:
        text_ += e.text;
        break;
      case Event::Pad:
        // A button already held, perhaps on another pad, gives no second down edge.
        if (!padHeld_.insert(e.pad).second) break;
        padDown_.insert(e.pad);
        if (KeyCode k = PadBinding(e.pad); k != KeyCode::None) {
          keysDown_.insert(k);
          keysHeld_.insert(k);
        }
        break;
      case Event::PadRelease:
        ReleasePad(e.pad);
        break;
      case Event::PadAdded:
        ++pads_;
        break;
      case Event::PadRemoved:
        if (pads_ > 0 && --pads_ == 0) {
          // Iterates over a copy because ReleasePad erases from padHeld_, which would invalidate
          // the loop's iterator.
          const std::set<PadButton> held = padHeld_;
          for (PadButton b : held) ReleasePad(b);
        }
        break;
    }
  }
  // Drops just the replayed events; those from a waiting Down onward stay first in line.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(i));
}

namespace {
// The static view reads the current context's input.
const InputState& State() { return Context::Current().Get<InputState>(); }
}  // namespace

bool Input::GetMouseButtonDown(int b) { return b == 0 && State().down(); }
bool Input::GetMouseButton(int b) { return b == 0 && State().held(); }
bool Input::GetMouseButtonUp(int b) { return b == 0 && State().up(); }
Vector3 Input::mousePosition() { return Vector3(State().position()); }
bool Input::GetKeyDown(KeyCode k) { return State().KeyDown(k); }
bool Input::GetKey(KeyCode k) { return State().KeyHeld(k); }
bool Input::GetKeyUp(KeyCode k) { return State().KeyUp(k); }
bool Input::GetPadButtonDown(PadButton b) { return State().PadDown(b); }
bool Input::GetPadButton(PadButton b) { return State().PadHeld(b); }
bool Input::GetPadButtonUp(PadButton b) { return State().PadUp(b); }
bool Input::padConnected() { return State().pads() > 0; }
int Input::touchCount() {
  auto& in = State();
  // A tap that starts and ends within one frame leaves held() false but down() true, and still
  // counts as one touch.
  return in.held() || in.down() ? 1 : 0;
}

}  // namespace engine
