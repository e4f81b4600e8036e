// Untangle: four ropes hang from a beam, their ends crossed over a row of six end points (two
// always free to move a rope to), with posts in between that the ropes catch on.
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/bonus/Rope.h"
#include "game/bonus/TangleManager.h"
#include "game/bonus/UntangleUI.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/trading/ShineCylinder.h"
#include "game/ui/UiKit.h"
#include "game/ui/UntanglePaths.h"

using namespace engine;

namespace {

// The camera looks down -Z from this far, so one world unit is one logical pixel at z = 0 and
// a screen point (x, y) lies at world (540 - x, y - 960). Screen right is world -x.
constexpr float kCameraDistance = 2058.7f;
constexpr float kAnchorY = 470;
constexpr float kEndY = -420;
constexpr int kObstacleLayer = 9;
constexpr int kEndPoints = 6;
constexpr std::array<Color, 4> kRopeColors{Color::Hex(0xF5B841), Color::Hex(0x3EC1F3), Color::Hex(0xFF6FA5),
                                           Color::Hex(0x2ECC71)};

float WorldX(float screenX) { return 540 - screenX; }

GameObject* Shape(PrimitiveType type, Transform* parent, const std::string& name, Vector3 pos, Vector3 scale,
                  Color color) {
  GameObject* go = CreatePrimitive(type, name, parent, color);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  return go;
}

MaterialPtr Flat(Color c, Color emission = Color::clear()) {
  auto m = std::make_shared<Material>();
  m->color = c;
  m->emission = emission;
  return m;
}

Prefab PieceOf(Color c) {
  return Prefab(
      [c](Transform* parent) {
        return Shape(PrimitiveType::Cylinder, parent, "RopePiece", {0, 0, 0}, {1, 1, 1}, c);
      },
      "RopePiece");
}

}  // namespace

void BuildUntangleGraphScene() {
  GameObject* camGo = BonusSceneKit::BuildStage({0, 0, kCameraDistance}, {0, 180, 0}, 50);
  camGo->GetComponent<Camera>()->farClipPlane = 6000;
  camGo->GetComponent<Camera>()->nearClipPlane = 10;
  if (GameObject* light = GameObject::Find(BonusUiPaths::kLight)) light->transform()->SetLocalEulerAngles({35, 200, 0});
  LayerMask::SetLayerName(kObstacleLayer, UntanglePaths::kObstacleLayer);

  Transform* room = GameObject::Create(UntanglePaths::kRoom)->transform();
  Shape(PrimitiveType::Cube, room, "Wall", {0, 0, -60}, {1400, 2200, 20}, Color::Hex(0x243052));
  Shape(PrimitiveType::Cube, room, "Beam", {0, kAnchorY + 30, 0}, {900, 40, 60}, Color::Hex(0x8B5A3C));
  Shape(PrimitiveType::Cube, room, "Rail", {0, kEndY - 70, 0}, {900, 24, 50}, Color::Hex(0x3A3F4C));

  // Posts the ropes catch on: cylinders pointing at the camera.
  const std::array<Vector2, 3> posts{Vector2{340, 990}, Vector2{740, 990}, Vector2{540, 760}};
  for (size_t i = 0; i < posts.size(); ++i) {
    GameObject* post = Shape(PrimitiveType::Cylinder, room, UntanglePaths::PostName(static_cast<int>(i)),
                             {WorldX(posts[i].x), posts[i].y - 960, 0}, {56, 30, 56}, Color::Hex(0xB8C0D8));
    post->transform()->SetLocalEulerAngles({90, 0, 0});
    post->layer = kObstacleLayer;
    auto* c = post->AddComponent<CapsuleCollider>();
    // Long enough that the ropes' plane (z = 0) cuts the collider's straight part, not its
    // tapering caps: a rope must meet the full post wherever it bends.
    c->radius = 0.5f;
    c->height = 4;
    c->direction = 1;  // along the cylinder, which points at the camera
  }

  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "解开缠绕",
      .rules = "",
      .hint = "拖动末尾解开缠绕",
      .hintPos = {0, 300},
      .fingerPos = {-200, 560},
      .startMenu = false,
      .confettiPosition = {0, -200, 300},
  });
  m.ps->startSpeed = 900;
  m.ps->startSize = 16;
  m.ps->gravity = 900;

  GameObject* managerGo = GameObject::Create(UntanglePaths::kManager);
  auto* manager = managerGo->AddComponent<TangleManager>();
  auto* ui = m.canvas->AddComponent<UntangleUI>();
  BonusSceneKit::Wire(*ui, m);
  ui->tangleManager = manager;
  manager->ui = ui;

  // End points: a row of discs; an occupied one glows. They lie in the ropes' plane, since a
  // snapped end takes its point's position and the rope bends in the plane of its end.
  for (int k = 0; k < kEndPoints; ++k) {
    GameObject* end =
        Shape(PrimitiveType::Cylinder, room, "EndPoint" + std::to_string(k + 1),
              {WorldX(140 + 160.0f * static_cast<float>(k)), kEndY, 0}, {96, 4, 96}, Color::Hex(0x3A4568));
    end->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* shine = end->AddComponent<ShineCylinder>();
    shine->mats = {Flat(Color::Hex(0x3A4568)), Flat(Color::Hex(0x8A93B0), Color::Hex(0x202840))};
    manager->endPoints.emplace_back(shine);
  }
  for (int k = 0; k < 4; ++k) {
    const Color c = kRopeColors[static_cast<size_t>(k)];
    const float x = WorldX(240 + 200.0f * static_cast<float>(k));
    const std::string n = std::to_string(k + 1);
    GameObject* anchor = Shape(PrimitiveType::Sphere, room, "Anchor" + n, {x, kAnchorY, 0}, {40, 40, 40}, c);
    // The free end: a ball the player drags.
    GameObject* endBall = GameObject::Create("RopeEnd" + n);
    endBall->transform()->SetPosition({x, kEndY, 0});
    Shape(PrimitiveType::Sphere, endBall->transform(), "Ball", {0, 0, 0}, {64, 64, 64}, c);
    auto* grab = endBall->AddComponent<SphereCollider>();
    grab->radius = 75;
    endBall->AddComponent<Rigidbody>();
    auto* rope = endBall->AddComponent<Rope>();
    rope->tangleManager = manager;
    rope->p0 = anchor->transform();
    rope->ropePiece = PieceOf(c);
    rope->leadPiece = Shape(PrimitiveType::Cylinder, room, "Lead" + n, {0, 0, 0}, {1, 1, 1}, c)->transform();
    rope->layerMask = 1 << kObstacleLayer;
    manager->ropes.emplace_back(rope);
  }
}
