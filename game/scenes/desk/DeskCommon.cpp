/*
 * Shared helpers for the desk scene: text that neither takes presses nor wraps, canvases that
 * stand in the 3D scene, and a projection from world points to pixels of the trade view.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scenes/desk/DeskBuilder.h"

using namespace engine;

namespace Desk {

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size, Color color,
            const UiKit::Box& box, bool bold, TextAnchor align) {
  Text* t = UiKit::MakeText(parent, name, text, size, color, box, bold, align);
  t->raycastTarget = false;
  t->wrap = false;
  return t;
}

// The size is in canvas units and scale turns them into scene units: 300 wide at 0.0009 comes to
// 0.27.
GameObject* MakeWorldCanvas(Transform* parent, const std::string& name, Vector2 size, float scale) {
  GameObject* go = GameObject::CreateUI(name, parent);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  RectTransform* rt = go->transform()->AsRect();
  rt->sizeDelta = size;
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {};
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalScale({scale, scale, scale});
  return go;
}

Vector2 TradeViewScreenPoint(Vector3 world) {
  Matrix4x4 view = Matrix4x4::TRS(kTradeCameraPosition, Quaternion::Euler(10, 35.95f, 0), {1, 1, 1}).Inverse();
  Vector3 v = view.MultiplyPoint3x4(world);
  float t = 1.0f / std::tan(kDeskFov * kDeg2Rad * 0.5f);
  float aspect = static_cast<float>(Screen::kWidth) / static_cast<float>(Screen::kHeight);
  // Keeps the divisions below finite for a point level with the camera.
  float z = std::abs(v.z) > 1e-6f ? v.z : 1e-6f;
  // A point on the view axis has x and y 0 and lands at half the width and half the height.
  return {(v.x * t / aspect / z * 0.5f + 0.5f) * Screen::kWidth, (v.y * t / z * 0.5f + 0.5f) * Screen::kHeight};
}

}  // namespace Desk
