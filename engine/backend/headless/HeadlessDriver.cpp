/*
 * Turns scripted gestures into queued input events, each followed by engine steps that consume
 * them. Click goes from path to object to screen point, then taps there like any other pointer
 * input.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/ApplyLayouts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The small slack absorbs float error, so a quotient just above 60 does not become 61 frames. At
// 1/60 s, 0.04 s is 2.4 frames and runs 3. Frames stops early once quitRequested is set.
void HeadlessDriver::Advance(float seconds) {
  int n = static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f));
  Frames(n);
}

// Press and release fall in separate frames, so each is processed by its own Step.
void HeadlessDriver::Tap(Vector2 p) {
  PointerMove(p);
  PointerDown(p);
  Frame();
  PointerUp(p);
  // A finger lifts off the screen: nothing stays hovered where it tapped.
  engine_.input().QueuePointerLeave();
  Frame();
}

// The pointer stays down for one frame more than Advance runs: 31 frames for 0.5 s at 1/60.
void HeadlessDriver::Hold(Vector2 p, float seconds) {
  PointerMove(p);
  PointerDown(p);
  Frame();
  Advance(seconds);
  PointerUp(p);
  engine_.input().QueuePointerLeave();
  Frame();
}

void HeadlessDriver::Key(KeyCode k) {
  engine_.input().QueueKeyDown(k);
  Frame();
  engine_.input().QueueKeyUp(k);
  Frame();
}

void HeadlessDriver::Pad(PadButton b) {
  engine_.input().QueuePadDown(b);
  Frame();
  engine_.input().QueuePadUp(b);
  Frame();
}

void HeadlessDriver::Type(const std::string& text) {
  engine_.input().QueueText(text);
  Frame();
}

bool HeadlessDriver::ScreenPointOf(const std::string& path, Vector2& out) {
  return ScreenPointOf(GameObject::Find(path), out);
}

bool HeadlessDriver::ScreenPointOf(GameObject* go, Vector2& out) {
  if (!go) return false;
  // Pending layout changes must be applied before the corners are read.
  ApplyLayouts();
  if (RectTransform* rt = go->transform()->AsRect()) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    Vector3 mid = (c[0] + c[2]) * 0.5f;
    Canvas* canvas = nullptr;
    // There is no break, so the outermost canvas found decides the render mode.
    for (Transform* t = go->transform(); t; t = t->parent())
      if (auto* cv = OwnCanvas(t)) canvas = cv;
    // Without a canvas, or on an overlay one, world coordinates already serve as screen
    // coordinates.
    if (!canvas || canvas->renderMode() == RenderMode::ScreenSpaceOverlay) {
      out = {mid.x, mid.y};
      return true;
    }
    if (Camera* cam = Camera::main()) {
      Vector3 s = cam->WorldToScreenPoint(mid);
      out = {s.x, s.y};
      return true;
    }
    return false;
  }
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
  out = {s.x, s.y};
  return true;
}

// Only a position is injected, so whatever lies on top at that point receives the tap.
bool HeadlessDriver::Click(const std::string& path) {
  GameObject* go = GameObject::Find(path);
  if (!go || !go->activeInHierarchy()) return false;
  Vector2 p;
  if (!ScreenPointOf(path, p)) return false;
  Tap(p);
  return true;
}

}  // namespace engine
