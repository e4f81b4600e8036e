#pragma once
// Routes the pointer: the topmost UI raycast target under the pointer takes the press (overlay
// canvases by sorting order, later siblings over earlier ones; then world canvases); a Button
// clicks on release over itself; with no UI under the pointer a ray from the main camera presses
// the first collider hit.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;
class Button;
class InputField;
class GameObject;
class Behaviour;

class Context;

class EventSystem {
 public:
  // Routes the presses of `context`'s input into its world.
  explicit EventSystem(Context& context) : context_(context) {}
  // Step 3 of the frame.
  void Process();
  // The topmost raycast target at a logical screen point, or null.
  Graphic* RaycastUI(Vector2 screen) const;
  // The object a press at `screen` would reach (UI first, then 3D); for tests and tools.
  GameObject* PickAt(Vector2 screen) const;
  bool IsPointerOverUI() const;
  GameObject* currentSelected() const;
  // The button under a resting mouse pointer, or null (none while the pointer is held).
  Button* hoveredButton() const { return hovered_.Get(); }

 private:
  void Dispatch3D(Vector2 screen);
  bool OverObject(Vector2 screen, GameObject* go) const;
  void UpdateHover();
  Context& context_;
  Ref<Button> pressedButton_;
  Ref<GameObject> pressedObject_;
  Ref<InputField> focused_;
  bool overUI_ = false;
  Ref<Button> hovered_;
  Vector2 hoverAt_{-1, -1};
  int hoverFrames_ = 0;
};

// Screen-space point test of a graphic's rect (overlay) or its world quad seen through the camera.
bool GraphicContains(const Graphic& g, Vector2 screen);

}  // namespace engine
