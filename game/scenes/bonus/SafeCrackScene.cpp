// The safe-crack level: a steel safe in a vault, its door with the dial, the handle wheel and
// three step lamps over the door; gold and money wait inside for the door to swing open.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/bonus/SafeCrack.h"
#include "game/bonus/UISafeOpen.h"
#include "game/core/UIManager.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/ui/Block.h"
#include "game/ui/SafeCrackPaths.h"

using namespace engine;

namespace {

const Color kSteel = Color::Hex(0x8A96A8);
const Color kSteelDark = Color::Hex(0x5E6A7D);
const Color kDoorSteel = Color::Hex(0x9AA6B8);
const Color kDialFace = Color::Hex(0x2B2F3A);
const Color kLampOff = Color::Hex(0x3A2A2E);
const Color kLampOn = Color::Hex(0x2ECC71);
const Color kInside = Color::Hex(0x30384C);

// The safe's front (the door's outer face) and its centre line; the camera stops of the level
// look at it from +Z.
constexpr float kFrontZ = -18.8f;
constexpr float kCentreX = 16.08f;
constexpr float kFloorY = 1.75f;
constexpr Vector3 kStartCameraPosition{16.08f, 3.45f, -14.4f};
// Looking along -Z and a little down, at the middle of the door.
constexpr Vector3 kCameraEuler{12.8f, 180, 0};

constexpr float kBodyWidth = 1.0f, kBodyHeight = 1.45f, kBodyDepth = 0.9f;
constexpr float kDoorWidth = 0.8f, kDoorHeight = 1.0f, kDoorThickness = 0.08f;
constexpr float kDoorCentreY = kFloorY + 0.15f + kDoorHeight * 0.5f;

struct SafeParts {
  Transform* door = nullptr;
  Transform* dial = nullptr;
  MeshRenderer* dialFace = nullptr;
  Transform* knob = nullptr;
  std::vector<Ref<MeshRenderer>> lamps;
  MaterialPtr lampOff, lampOn;
};

void BuildRoom(Transform* root) {
  GameObject* floor = Block(root, "Floor", {kCentreX, kFloorY - 0.05f, -16.5f}, {6, 0.1f, 8}, Color::Hex(0x4A4F5E));
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  // Floor tiles: a lighter grid line every metre.
  for (int i = -2; i <= 2; ++i) {
    GameObject* line = Block(root, "TileLine", {kCentreX + static_cast<float>(i), kFloorY + 0.001f, -16.5f},
                             {0.02f, 0.002f, 8}, Color::Hex(0x5A6072));
    line->GetComponent<MeshRenderer>()->sortingLayer = -1;
  }
  Block(root, "BackWall", {kCentreX, kFloorY + 1.6f, -19.9f}, {6, 3.2f, 0.1f}, Color::Hex(0x3E4656));
  Block(root, "LeftWall", {kCentreX - 1.9f, kFloorY + 1.6f, -17.5f}, {0.1f, 3.2f, 5}, Color::Hex(0x353C4C));
  Block(root, "RightWall", {kCentreX + 1.9f, kFloorY + 1.6f, -17.5f}, {0.1f, 3.2f, 5}, Color::Hex(0x353C4C));
  // Vault bars on the back wall behind the safe.
  for (int i = 0; i < 7; ++i)
    Block(root, "Bar", {kCentreX - 1.5f + 0.5f * static_cast<float>(i), kFloorY + 1.6f, -19.82f}, {0.06f, 3.2f, 0.06f},
          Color::Hex(0x2A3042));
  Block(root, "Rail", {kCentreX, kFloorY + 2.6f, -19.82f}, {6, 0.08f, 0.08f}, Color::Hex(0x2A3042));
  Block(root, "Rail", {kCentreX, kFloorY + 0.5f, -19.82f}, {6, 0.08f, 0.08f}, Color::Hex(0x2A3042));
}

// The body is five walls so the inside shows once the door swings open.
void BuildBody(Transform* root, SafeParts& parts) {
  GameObject* safe = GameObject::Create(ObjectPath::Name(SafeCrackPaths::kSafe), root);
  Transform* s = safe->transform();
  s->SetPosition({kCentreX, kFloorY, kFrontZ - kBodyDepth * 0.5f});
  const float halfW = kBodyWidth * 0.5f;
  const float sideW = (kBodyWidth - kDoorWidth) * 0.5f;
  const float topH = kBodyHeight - 0.15f - kDoorHeight;
  Block(s, "Back", {0, kBodyHeight * 0.5f, -kBodyDepth * 0.5f + 0.05f}, {kBodyWidth, kBodyHeight, 0.1f}, kSteelDark);
  Block(s, "Left", {-halfW + sideW * 0.5f, kBodyHeight * 0.5f, 0}, {sideW, kBodyHeight, kBodyDepth}, kSteel);
  Block(s, "Right", {halfW - sideW * 0.5f, kBodyHeight * 0.5f, 0}, {sideW, kBodyHeight, kBodyDepth}, kSteel);
  Block(s, "Bottom", {0, 0.075f, 0}, {kBodyWidth, 0.15f, kBodyDepth}, kSteel);
  Block(s, "Top", {0, kBodyHeight - topH * 0.5f, 0}, {kBodyWidth, topH, kBodyDepth}, kSteel);
  Block(s, "Inside", {0, kBodyHeight * 0.5f, -kBodyDepth * 0.5f + 0.11f}, {kDoorWidth, kDoorHeight, 0.01f}, kInside);
  // Feet.
  for (float x : {-0.42f, 0.42f}) Block(s, "Foot", {x, -0.02f, 0.3f}, {0.1f, 0.04f, 0.1f}, kSteelDark);

  // What the door hides: gold bars and bundles of notes on two shelves.
  const float inZ = -0.05f;
  Block(s, "Shelf", {0, 0.15f + kDoorHeight * 0.5f, inZ}, {kDoorWidth, 0.03f, 0.7f}, kSteelDark);
  for (int i = 0; i < 3; ++i)
    Block(s, ObjectPath::Name(SafeCrackPaths::kGold), {-0.22f + 0.22f * static_cast<float>(i), 0.22f, inZ},
          {0.18f, 0.1f, 0.3f}, Color::Hex(0xF5B841));
  Block(s, ObjectPath::Name(SafeCrackPaths::kGold), {-0.11f, 0.32f, inZ}, {0.18f, 0.1f, 0.3f}, Color::Hex(0xF5B841));
  Block(s, ObjectPath::Name(SafeCrackPaths::kGold), {0.11f, 0.32f, inZ}, {0.18f, 0.1f, 0.3f}, Color::Hex(0xE8A92E));
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k)
      Block(s, "Cash", {-0.22f + 0.22f * static_cast<float>(i), 0.72f + 0.09f * static_cast<float>(k), inZ},
            {0.19f, 0.08f, 0.3f}, Color::Hex(k ? 0x2ECC71 : 0x27AE60));

  // Three lamps in a row over the door.
  parts.lampOff = std::make_shared<Material>(kLampOff, "LampOff");
  parts.lampOn = std::make_shared<Material>(kLampOn, "LampOn");
  parts.lampOn->emission = Color::Hex(0x1E8449);
  const float lampY = kBodyHeight - topH * 0.5f;
  for (int i = 0; i < SafeCrack::kSteps; ++i) {
    // Left to right as the viewer sees them (the screen's right is world -X).
    const float x = 0.24f - 0.24f * static_cast<float>(i);
    GameObject* rim = CreatePrimitive(PrimitiveType::Cylinder, "LampRim", s, kSteelDark);
    rim->transform()->SetLocalPosition({x, lampY, kBodyDepth * 0.5f + 0.01f});
    rim->transform()->SetLocalEulerAngles({90, 0, 0});
    rim->transform()->SetLocalScale({0.13f, 0.01f, 0.13f});
    GameObject* lamp = CreatePrimitive(PrimitiveType::Sphere, SafeCrackPaths::LampName(i), s, kLampOff);
    lamp->transform()->SetLocalPosition({x, lampY, kBodyDepth * 0.5f + 0.03f});
    lamp->transform()->SetLocalScale({0.1f, 0.1f, 0.06f});
    auto* mr = lamp->GetComponent<MeshRenderer>();
    mr->sharedMaterial = parts.lampOff;
    parts.lamps.emplace_back(mr);
  }
}

// The door turns about its hinge on the screen's right (world -X, as the camera looks along -Z).
// The hinge's resting rotation stands the door's swing axis (its local Z) upright, so the open
// rotation of the level is a swing about the vertical.
void BuildDoor(Transform* root, SafeParts& parts) {
  GameObject* hinge = GameObject::Create(ObjectPath::Name(SafeCrackPaths::kDoorHinge), root);
  hinge->transform()->SetPosition({kCentreX - kDoorWidth * 0.5f, kDoorCentreY, kFrontZ - kDoorThickness * 0.5f});
  hinge->transform()->SetLocalEulerAngles({-90, 0, 0});
  parts.door = hinge->transform();
  GameObject* frame = GameObject::Create(ObjectPath::Name(SafeCrackPaths::kDoor), hinge->transform());
  frame->transform()->SetLocalEulerAngles({90, 0, 0});
  Transform* d = frame->transform();
  const float cx = kDoorWidth * 0.5f;
  const float face = kDoorThickness * 0.5f;
  Block(d, "Slab", {cx, 0, 0}, {kDoorWidth - 0.01f, kDoorHeight - 0.01f, kDoorThickness}, kDoorSteel);
  // A raised rim round the door's face.
  Block(d, "RimTop", {cx, kDoorHeight * 0.5f - 0.04f, face + 0.01f}, {kDoorWidth - 0.04f, 0.04f, 0.02f}, kSteel);
  Block(d, "RimBottom", {cx, -kDoorHeight * 0.5f + 0.04f, face + 0.01f}, {kDoorWidth - 0.04f, 0.04f, 0.02f}, kSteel);
  Block(d, "RimLeft", {0.04f, 0, face + 0.01f}, {0.04f, kDoorHeight - 0.04f, 0.02f}, kSteel);
  Block(d, "RimRight", {kDoorWidth - 0.04f, 0, face + 0.01f}, {0.04f, kDoorHeight - 0.04f, 0.02f}, kSteel);
  for (float y : {-0.32f, 0.32f}) Block(d, "HingePin", {0.01f, y, face}, {0.05f, 0.14f, 0.05f}, kSteelDark);

  // The dial: a dark face that takes the closeness colour, a rim of ticks and a white notch
  // that turn with it, under a fixed gold pointer.
  const Vector3 dialCentre{cx, 0.2f, face + 0.06f};
  GameObject* dial = GameObject::Create(ObjectPath::Name(SafeCrackPaths::kDial), d);
  dial->transform()->SetLocalPosition(dialCentre);
  dial->transform()->SetLocalEulerAngles({90, 0, 0});
  parts.dial = dial->transform();
  GameObject* faceGo = CreatePrimitive(PrimitiveType::Cylinder, "DialFace", dial->transform(), kDialFace);
  faceGo->transform()->SetLocalScale({0.3f, 0.03f, 0.3f});
  parts.dialFace = faceGo->GetComponent<MeshRenderer>();
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 30.0f * kDeg2Rad;
    const bool major = i % 3 == 0;
    GameObject* tick = Block(dial->transform(), "Tick", {std::sin(a) * 0.125f, 0.034f, std::cos(a) * 0.125f},
                             {0.012f, 0.004f, major ? 0.04f : 0.022f}, Color::white());
    tick->transform()->SetLocalEulerAngles({0, static_cast<float>(i) * 30.0f, 0});
  }
  Block(dial->transform(), "Notch", {0, 0.036f, 0.07f}, {0.03f, 0.008f, 0.1f}, Color::Hex(0xF5B841));
  GameObject* hub = CreatePrimitive(PrimitiveType::Cylinder, "DialHub", dial->transform(), Color::Hex(0x1B1E26));
  hub->transform()->SetLocalPosition({0, 0.04f, 0});
  hub->transform()->SetLocalScale({0.08f, 0.02f, 0.08f});
  GameObject* pointer = Block(d, "DialPointer", {dialCentre.x, dialCentre.y + 0.2f, face + 0.02f},
                              {0.05f, 0.05f, 0.02f}, Color::Hex(0xF5B841));
  pointer->transform()->SetLocalEulerAngles({0, 0, 45});

  // The handle wheel: a hub with three spokes and ball grips, spinning about the door's normal.
  GameObject* mount = GameObject::Create("HandleMount", d);
  mount->transform()->SetLocalPosition({cx, -0.24f, face + 0.02f});
  mount->transform()->SetLocalEulerAngles({90, 0, 0});
  GameObject* knob = GameObject::Create("Handle", mount->transform());
  parts.knob = knob->transform();
  GameObject* khub = CreatePrimitive(PrimitiveType::Cylinder, "HandleHub", knob->transform(), kSteelDark);
  khub->transform()->SetLocalScale({0.09f, 0.03f, 0.09f});
  khub->transform()->SetLocalPosition({0, 0.04f, 0});
  for (int i = 0; i < 3; ++i) {
    const float deg = static_cast<float>(i) * 120.0f;
    const float a = deg * kDeg2Rad;
    GameObject* spoke = Block(knob->transform(), "Spoke", {std::sin(a) * 0.09f, 0.05f, std::cos(a) * 0.09f},
                              {0.025f, 0.025f, 0.18f}, Color::Hex(0xC9D1DC));
    spoke->transform()->SetLocalEulerAngles({0, deg, 0});
    GameObject* grip = CreatePrimitive(PrimitiveType::Sphere, "Grip", knob->transform(), Color::Hex(0xE74C3C));
    grip->transform()->SetLocalPosition({std::sin(a) * 0.18f, 0.05f, std::cos(a) * 0.18f});
    grip->transform()->SetLocalScale({0.05f, 0.05f, 0.05f});
  }
}

}  // namespace

void BuildSafeCrackScene() {
  GameObject* camera = BonusSceneKit::BuildStage(kStartCameraPosition, kCameraEuler, 50);
  // The light comes from over the viewer's shoulder onto the safe's front.
  if (GameObject* light = GameObject::Find(BonusUiPaths::kLight)) light->transform()->SetLocalEulerAngles({35, 160, 0});

  GameObject* root = GameObject::Create(SafeCrackPaths::kLevel);
  BuildRoom(root->transform());
  SafeParts parts;
  BuildBody(root->transform(), parts);
  BuildDoor(root->transform(), parts);

  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "破解保险箱",
      .rules = "按住屏幕左右滑动转动轮盘，转到密码时灯会亮起。找到三个密码，打开保险箱！",
      .hint = BonusFamily::SafeOpen().startHint,
      .hintPos = {0, 330},
      .fingerPos = {-120, 520},
      .fingerTravel = {240, 0},
      .confettiPosition = {kCentreX, kFloorY + 1.7f, kFrontZ + 1.0f},
      .confettiKeepClear = {SafeCrackPaths::kDoorHinge},
  });
  auto* menu = m.canvas->AddComponent<UISafeOpen>();
  BonusSceneKit::Wire(*menu, m);
  // This row's creation leaves the hint alone, so the scene opens with it hidden.
  m.tutorialObject->SetActive(false);
  m.finger->SetActive(false);
  m.startButton->onClick.AddListener(menu, [menu] { menu->StartLevel(); });

  GameObject* game = GameObject::Create("SafeCrack", root->transform());
  auto* safe = game->AddComponent<SafeCrack>();
  safe->ui = menu;
  safe->dial = parts.dial;
  safe->knob = parts.knob;
  safe->door = parts.door;
  safe->dialRenderer = parts.dialFace;
  safe->lightMaterials = {parts.lampOff, parts.lampOn};
  safe->lights = parts.lamps;
  safe->cam = camera->transform();
  menu->safeCrackManager = safe;
}
