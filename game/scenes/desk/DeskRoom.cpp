/*
 * Builds the fixed set of the desk scene and the camera that looks at it. BuildRoom sets the
 * lighting, then hangs the floor, walls, windows, rug and desk under the given root, with Flat and
 * Window supplying the painted views. BuildCamera stands apart: it creates a parentless camera
 * object, fills its CameraScript with the framings and returns that script to the caller. The rug
 * and the desk take their places from the shared character and machine constants, so they follow
 * when those move.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/trading/CameraScript.h"
#include "game/ui/DeskPaths.h"

using namespace engine;

namespace Desk {

namespace {

const Color kFloor = Color::Hex(0x8B5A3C);
const Color kWall = Color::Hex(0x5D6778);
const Color kWallDark = Color::Hex(0x3E4656);
const Color kDeskWood = Color::Hex(0xA0683F);
const Color kDeskLeg = Color::Hex(0x6E4529);
const Color kWindow = Color::Hex(0x1B2238);

// Depth comes from both `pos` and `order`: a higher order draws over a lower one. The renderer is
// returned so that the caller can change the sprite afterwards, as Window does for its gradient.
SpriteRenderer* Flat(Transform* parent, const std::string& name, Vector3 pos, Vector2 size, Color color, int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->size = size;
  sr->color = color;
  sr->sortingOrder = order;
  return sr;
}

// A window onto the night city: a sky gradient, tower silhouettes and lit windows, flat on the
// wall, inside a frame.
void Window(Transform* parent, Vector3 centre, float yaw) {
  GameObject* w = GameObject::Create("Window", parent);
  // All the parts below are placed in the window's own space with its middle at the origin, so yaw
  // turns the whole picture at once. Negative local z points into the room.
  w->transform()->SetLocalPosition(centre);
  w->transform()->SetLocalEulerAngles({0, yaw, 0});
  Transform* t = w->transform();
  SpriteRenderer* sky = Flat(t, "Sky", {0, 0, 0}, {2.2f, 1.4f}, Color::Hex(0x2A3A6A), 0);
  sky->sprite.kind = SpriteKind::Gradient;
  sky->sprite.color2 = Color::Hex(0x0B1030);
  const float heights[] = {0.5f, 0.9f, 0.65f, 1.05f, 0.4f, 0.8f, 0.55f};
  for (int i = 0; i < 7; ++i) {
    float h = heights[i];
    // The seven towers step from x -0.95 to about 0.95. With half a width of 0.13 added they reach
    // 1.08, just inside the sky's half width of 1.1.
    float x = -0.95f + 0.316f * static_cast<float>(i);
    // Raising the centre by half the height puts every tower's foot at -0.7, the bottom edge of
    // the sky.
    Flat(t, "Tower", {x, -0.7f + h * 0.5f, -0.005f}, {0.26f, h}, Color::Hex(0x151B30), 1);
    // One lamp fewer than the whole 0.15 steps in the tower keeps the roof dark: h 0.5 gives 3
    // steps and 2 lamps, at y -0.62 and -0.47. Odd and even lamps alternate right and left.
    for (int k = 0; k + 1 < static_cast<int>(h / 0.15f); ++k)
      Flat(t, "Lit", {x + ((k % 2) ? 0.05f : -0.05f), -0.62f + 0.15f * static_cast<float>(k), -0.01f}, {0.05f, 0.05f},
           Color::Hex(0xF5B841), 2);
  }
  // The bars start where the sky ends: 0.73 less half of 0.06 is 0.70, and 1.13 less 0.03 is 1.10.
  // Change the sky's size and these four must change with it.
  Block(t, "FrameTop", {0, 0.73f, -0.02f}, {2.32f, 0.06f, 0.04f}, kWallDark);
  Block(t, "FrameBottom", {0, -0.73f, -0.02f}, {2.32f, 0.06f, 0.04f}, kWallDark);
  Block(t, "FrameLeft", {-1.13f, 0, -0.02f}, {0.06f, 1.4f, 0.04f}, kWallDark);
  Block(t, "FrameRight", {1.13f, 0, -0.02f}, {0.06f, 1.4f, 0.04f}, kWallDark);
  Block(t, "FrameMid", {0, 0, -0.02f}, {0.04f, 1.4f, 0.03f}, kWallDark);
}

}  // namespace

void BuildRoom(Transform* root) {
  // Ambient light is a global setting, not an object under `root`.
  RenderSettings::SetAmbientLight(Color(0.35f, 0.35f, 0.38f));
  GameObject* light = GameObject::Create("Directional Light", root);
  auto* l = light->AddComponent<Light>();
  l->intensity = 0.9f;
  l->color = Color(1, 0.97f, 0.92f);
  light->transform()->SetLocalEulerAngles({50, 20, 0});

  GameObject* room = GameObject::Create(ObjectPath::Name(DeskPaths::kRoom), root);
  Transform* r = room->transform();
  GameObject* floor = CreatePrimitive(PrimitiveType::Plane, "Floor", r, kFloor);
  // The floor is centred between the walls: x 3.0 to 13.5 gives 8.25, z -11.0 to -17.3 gives
  // -14.15. Its scale is a tenth of those spans, 10.5 and 6.3.
  floor->transform()->SetLocalPosition({8.25f, 0, -14.15f});
  floor->transform()->SetLocalScale({1.05f, 1, 0.63f});
  // Flat on the ground: drawn under everything standing on it.
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  // The office: the wall behind the desk (seen by the trade view), the wall behind the exchange
  // machine and the side wall the end-of-day view looks toward.
  Block(r, "BackWall", {8.25f, 1.6f, -11.0f}, {10.5f, 3.2f, 0.1f}, kWall);
  Block(r, "AtmWall", {8.25f, 1.6f, -17.3f}, {10.5f, 3.2f, 0.1f}, kWallDark);
  // The side walls are 6.4 deep, not 6.3, so they reach the outer faces of the 0.1 thick walls
  // they meet and close the corners.
  Block(r, "SideWall", {3.0f, 1.6f, -14.15f}, {0.1f, 3.2f, 6.4f}, kWall);
  Block(r, "RightWall", {13.5f, 1.6f, -14.15f}, {0.1f, 3.2f, 6.4f}, kWallDark);
  Block(r, "Skirting", {8.25f, 0.06f, -11.09f}, {10.5f, 0.12f, 0.06f}, kWallDark);
  // The wall's face is at -11.05, so the window hangs 0.01 in front of it; on the same plane the
  // two would flicker.
  Window(r, {7.1f, 1.85f, -11.06f}, 0);
  // The yaw of -90 turns the window's front towards positive x, into the room from the side wall,
  // again 0.01 clear of the face at 3.05.
  Window(r, {3.06f, 1.8f, -15.6f}, -90);
  // A rug where the character stands.
  GameObject* rug = CreatePrimitive(PrimitiveType::Cylinder, "Rug", r, Color::Hex(0x7A3B2E));
  rug->transform()->SetLocalPosition({kCharacterPosition.x, 0.005f, kCharacterPosition.z});
  rug->transform()->SetLocalScale({1.3f, 0.005f, 1.3f});
  // One layer above the floor's -2, so the rug is not hidden by it.
  rug->GetComponent<MeshRenderer>()->sortingLayer = -1;

  // The desk under the trading machine, square to it.
  GameObject* desk = GameObject::Create("DeskTable", r);
  // The desk's origin is on the floor below the machine, so things on the desk top must add
  // kMachinePosition.y themselves.
  desk->transform()->SetLocalPosition({kMachinePosition.x, 0, kMachinePosition.z});
  desk->transform()->SetLocalEulerAngles({0, kMachineYaw, 0});
  Transform* d = desk->transform();
  // Lowered by half its thickness, the top has its upper face exactly at the machine's height. The
  // legs below fill the rest, from the floor to the underside at 0.06 less.
  Block(d, "Top", {0, kMachinePosition.y - 0.03f, 0.05f}, {1.9f, 0.06f, 0.95f}, kDeskWood);
  for (float x : {-0.88f, 0.88f})
    for (float z : {-0.36f, 0.46f})
      Block(d, "Leg", {x, (kMachinePosition.y - 0.06f) * 0.5f, z}, {0.07f, kMachinePosition.y - 0.06f, 0.07f},
            kDeskLeg);
  // The drawer has a fixed height, from 0.37 to 0.73; it does not follow kMachinePosition.y as the
  // top and legs do.
  Block(d, "Drawer", {0.62f, 0.55f, 0.05f}, {0.5f, 0.36f, 0.8f}, kDeskLeg);
  // A plant and a coffee cup give the desk some life.
  GameObject* pot = CreatePrimitive(PrimitiveType::Cylinder, "Pot", d, Color::Hex(0xD35400));
  pot->transform()->SetLocalPosition({-0.82f, kMachinePosition.y + 0.1f, 0.3f});
  pot->transform()->SetLocalScale({0.16f, 0.1f, 0.16f});
  GameObject* leaves = CreatePrimitive(PrimitiveType::Sphere, "Leaves", d, Color::Hex(0x27AE60));
  leaves->transform()->SetLocalPosition({-0.82f, kMachinePosition.y + 0.32f, 0.3f});
  leaves->transform()->SetLocalScale({0.3f, 0.34f, 0.3f});
  GameObject* cup = CreatePrimitive(PrimitiveType::Cylinder, "Cup", d, Color::white());
  cup->transform()->SetLocalPosition({0.8f, kMachinePosition.y + 0.05f, -0.2f});
  cup->transform()->SetLocalScale({0.08f, 0.05f, 0.08f});
}

CameraScript* BuildCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  auto* cam = go->AddComponent<Camera>();
  cam->fieldOfView = kDeskFov;
  cam->nearClipPlane = 0.77f;
  cam->backgroundColor = Color::Hex(0x1B2238);
  // The object has no parent, so this world position and the local angles below use the same axes.
  go->transform()->SetPosition(kStartCameraPosition);
  go->transform()->SetLocalEulerAngles(kStartCameraRotation);
  auto* script = go->AddComponent<CameraScript>();
  script->cam = cam;
  // One entry per aspect class; the desktop window is always class 1.
  script->bidPositions = {kBidCameraPosition, kBidCameraPosition, kBidCameraPosition};
  // The three entries are alike, so the aspect class makes no difference to the framing here. Keep
  // the lists equally long, so an index that fits one fits the others.
  script->tradePositions = {kTradeCameraPosition, kTradeCameraPosition, kTradeCameraPosition};
  script->fovIndexes = {kDeskFov, kDeskFov, kDeskFov};
  script->fovOriginal = {kDeskFov, kDeskFov, kDeskFov};
  return script;
}

}  // namespace Desk
