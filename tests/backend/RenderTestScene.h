/*
 * Builds one fixed scene through the engine's object API and hands back raw pointers to the parts
 * a test may want to change or inspect. Build does all the work: it makes the 3D objects first,
 * then a world-space canvas, then a second canvas, placing the UI children through UiChild and
 * giving the images sprites from Shape. The struct owns none of the objects, so copying it copies
 * only pointers.
 */
#pragma once
// The scene the render tests and benchmarks draw: a lit cube in front of the camera on a floor,
// a world-space canvas with a panel and a label, and an overlay with a text, a button and a
// coin. Built into the current engine; the pointers stay valid while it lives.
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::test {

struct RenderTestScene {
  // Mixes Chinese characters, digits and Latin letters, so drawing it needs glyphs for all of
  // them.
  static constexpr const char* kOverlayText = "第12天 赚取 $1.23K 收益!";

  Camera* camera = nullptr;
  GameObject* floor = nullptr;
  GameObject* cube = nullptr;
  GameObject* hiddenCube = nullptr;  // inactive, in plain view otherwise
  GameObject* worldCanvas = nullptr;
  GameObject* overlay = nullptr;
  Text* overlayText = nullptr;
  Image* panel = nullptr;  // on the world canvas

  static RectTransform* Rect(GameObject* go) { return go->transform()->AsRect(); }
  static Sprite Shape(SpriteKind kind, float radius = 24, float border = 0) {
    Sprite s;
    s.kind = kind;
    s.radius = radius;
    s.border = border;
    return s;
  }

  // Along each axis the child's size is the anchor span times the parent's size, plus size. Equal
  // anchors make size the real extent, as with the 480 by 140 button; anchors 0 and 1 make it a
  // difference from the parent, so negative values inset the child.
  static GameObject* UiChild(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                             Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent->transform());
    RectTransform* rt = Rect(go);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
  }

  // Needs a live engine. Each call creates a whole new set of objects, including another camera
  // tagged MainCamera.
  static RenderTestScene Build() {
    RenderTestScene s;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 3.2f, -9});
    // Tilted 14 degrees down from height 3.2, the view's centre line is at about 3.2 - 9 *
    // tan(14°) = 0.96 at z = 0, between the heights of the cube (1.4) and the canvas (0.7).
    cam->transform()->SetEulerAngles({14, 0, 0});
    s.camera = cam->AddComponent<Camera>();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->intensity = 0.8f;

    s.floor = CreatePrimitive(PrimitiveType::Plane, "Floor", nullptr, Color::Hex(0x8B5A2B));
    s.floor->transform()->SetPosition({0, -1.2f, 3});
    s.cube = CreatePrimitive(PrimitiveType::Cube, "Cube", nullptr, Color::Hex(0xF5B841));
    s.cube->transform()->SetPosition({-1.2f, 1.4f, 0});
    s.cube->transform()->SetEulerAngles({20, 35, 0});
    s.cube->transform()->SetLocalScale({1.3f, 1.3f, 1.3f});
    s.hiddenCube = CreatePrimitive(PrimitiveType::Cube, "Hidden", nullptr, Color::Hex(0xE74C3C));
    s.hiddenCube->transform()->SetPosition({-1.4f, -0.2f, -1});
    s.hiddenCube->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    s.hiddenCube->SetActive(false);

    s.worldCanvas = GameObject::CreateUI("WorldCanvas");
    s.worldCanvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    RectTransform* wc = Rect(s.worldCanvas);
    wc->sizeDelta = {400, 300};
    wc->SetLocalPosition({1.2f, 0.7f, 0});
    // The turn keeps the canvas from being seen square on.
    wc->SetLocalEulerAngles({0, 20, 0});
    // 400 by 300 canvas pixels at 0.006 become 2.4 by 1.8 world units.
    wc->SetLocalScale({0.006f, 0.006f, 0.006f});
    GameObject* panel = UiChild("Panel", s.worldCanvas, {0, 0}, {1, 1}, {}, {});
    s.panel = panel->AddComponent<Image>();
    s.panel->color = Color::Hex(0x2A3350);
    s.panel->sprite = Shape(SpriteKind::Rounded, 24, 4);
    // Stretched over the canvas and 40 smaller each way: 360 by 260.
    GameObject* label = UiChild("Label", s.worldCanvas, {0, 0}, {1, 1}, {}, {-40, -40});
    auto* lt = label->AddComponent<Text>();
    lt->text = "交易机 $88";
    lt->fontSize = 64;
    lt->bold = true;
    lt->color = Color::Hex(0xF5B841);

    s.overlay = GameObject::CreateUI("Overlay");
    // No render mode is set, so this canvas keeps the component's default, unlike the world-space
    // one.
    s.overlay->AddComponent<Canvas>();
    // Stretches across the top edge, 96 narrower than the canvas whatever its width, and 160 high.
    GameObject* top = UiChild("Title", s.overlay, {0, 1}, {1, 1}, {0, -200}, {-96, 160});
    s.overlayText = top->AddComponent<Text>();
    s.overlayText->text = kOverlayText;
    s.overlayText->fontSize = 64;
    s.overlayText->bold = true;
    GameObject* button = UiChild("Button", s.overlay, {0.5f, 0}, {0.5f, 0}, {0, 220}, {480, 140});
    auto* bg = button->AddComponent<Image>();
    bg->color = Color::Hex(0xF5B841);
    bg->sprite = Shape(SpriteKind::Rounded);
    GameObject* caption = UiChild("Label", button, {0, 0}, {1, 1}, {}, {});
    auto* ct = caption->AddComponent<Text>();
    ct->text = "开始交易";
    ct->fontSize = 52;
    ct->bold = true;
    ct->color = Color::Hex(0x1B2238);
    GameObject* coin = UiChild("Coin", s.overlay, {0, 1}, {0, 1}, {120, -380}, {120, 120});
    coin->AddComponent<Image>()->sprite = Shape(SpriteKind::Coin);
    return s;
  }
};

}  // namespace engine::test
