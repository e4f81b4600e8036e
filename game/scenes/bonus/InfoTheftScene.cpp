// The info-theft level: an office seen from where the player stands, with the computer on its
// desk, a bookshelf, a notice board, a filing cabinet, a plant and an armchair where the code
// paper may lie, the door with the guard behind it and the alarm beacon over it, and the keypad
// that comes up in front of the view once the paper is found.
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/CodePaperScript.h"
#include "game/bonus/NumPadButton.h"
#include "game/bonus/OfficeManager.h"
#include "game/bonus/PlayerSlideRotate.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/trading/CameraScript.h"
#include "game/ui/Block.h"
#include "game/ui/InfoTheftPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// Everything in the room is placed around this point. x and z are zero, so the room's axes meet
// under the player, and distances passed to Along are measured from here. The y value also sets
// the height of the monitor in BuildComputer.
constexpr Vector3 kEye{0, 1.55f, 0};
// Pitch first, then yaw, in degrees: the view opens 12 degrees downward and 20 to the left of +Z,
// which puts the cabinet at yaw -10 just right of centre.
constexpr Vector3 kStartEuler{12, -20, 0};
// The camera's fixed turns (the computer and the door) look down 21.93 degrees.
constexpr float kScreenYaw = -142.2f;
// At 3.55 from the eye this bearing meets the back wall: x = 3.55 * sin(-189.85°) ≈ 0.61 and z ≈
// -3.50, the value of kWallZ. The doorway, the door leaf, the guard and the beacon all take their
// x from it, so the yaw, the 3.55 and kWallZ have to change together.
constexpr float kDoorYaw = -189.85f;
// The plane through the middle of the back wall. The slabs are 0.1 thick, so the wall's inner face
// is at -3.45 and its outer face at -3.55, where the corridor floor begins.
constexpr float kWallZ = -3.5f;
constexpr float kRoomHalf = 3.3f;

const Color kCarpet = Color::Hex(0x4B5670);
const Color kWall = Color::Hex(0x8D97A8);
const Color kWallDark = Color::Hex(0x6F7A8D);
const Color kWood = Color::Hex(0x8B5A3C);
const Color kMetal = Color::Hex(0x5E6A7D);

// Turns a bearing from the eye into a world position. Yaw 0 is +Z and positive yaw swings toward
// +X, so the sine gives x and the cosine z. Height is measured from the floor, not from the eye:
// Along(90, 2, 0.5) is (2, 0.5, 0). An object given the same yaw as its rotation has local +Z
// pointing away from the player and local -Z facing them.
Vector3 Along(float yaw, float distance, float height) {
  const float a = yaw * kDeg2Rad;
  return {kEye.x + std::sin(a) * distance, height, kEye.z + std::cos(a) * distance};
}

// Makes a text child whose size is given as a height in the parent's units. Font size times
// character size equals that height, so 0.1 gives 64 * (0.1 / 64). A scale on the parent
// multiplies the result, which is why the keypad labels set their character size again.
TextMesh* Label3D(Transform* parent, const std::string& name, const std::string& text, Vector3 pos, float height,
                  Color color) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  auto* tm = go->AddComponent<TextMesh>();
  tm->text = text;
  tm->fontSize = 64;
  tm->characterSize = height / 64;
  tm->color = color;
  return tm;
}

// The sticky note with the code, facing -Z (toward whoever looks along its +Z).
GameObject* MakePaper(Transform* parent) {
  // The root carries the collider and the script, while the visible note and the two texts are
  // children. The collider has the note's width and height, so the whole sheet can be hit and not
  // just the lettering.
  GameObject* paper = GameObject::Create(InfoTheftPaths::kCodePaper, parent);
  auto* box = paper->AddComponent<BoxCollider>();
  box->size = {0.34f, 0.26f, 0.02f};
  paper->AddComponent<CodePaperScript>();
  GameObject* note = GameObject::Create("Note", paper->transform());
  auto* sr = note->AddComponent<SpriteRenderer>();
  sr->sprite = UiKit::Rounded(10, 0);
  sr->color = Color::Hex(0xFFE066);
  sr->size = {0.34f, 0.26f};
  // Decals sort by their nearest corner; the note's would come before the smaller text's.
  sr->sortingOrder = -100;
  // The code first: the level takes the paper's first text for it.
  Label3D(paper->transform(), "Code", "0000", {0, -0.025f, -0.004f}, 0.1f, Color::Hex(0x1B2238));
  Label3D(paper->transform(), "Caption", "密码", {0, 0.075f, -0.004f}, 0.045f, Color::Hex(0x8A6D00));
  return paper;
}

// Makes an empty marker for a place where the paper may lie. The position is in world space but
// the angles are relative to the parent, so the two agree only while the parent stays unrotated,
// as the office root is.
Transform* PaperPoint(Transform* parent, const std::string& name, Vector3 pos, Vector3 euler) {
  GameObject* p = GameObject::Create(name, parent);
  p->transform()->SetPosition(pos);
  p->transform()->SetLocalEulerAngles(euler);
  return p->transform();
}

// Builds the shell around the eye. Slabs are placed by their centres: walls sit at h / 2 to stand
// on y = 0, and the 0.1 thick floor sits at -0.05 so that its top is at 0, the level all furniture
// heights count from.
void BuildRoom(Transform* root) {
  GameObject* floor = Block(root, "Floor", {0, -0.05f, 0}, {2 * kRoomHalf + 0.4f, 0.1f, 2 * 3.8f}, kCarpet);
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  const float h = 2.9f;
  Block(root, "FrontWall", {0, h / 2, 3.6f}, {2 * kRoomHalf, h, 0.1f}, kWall);
  Block(root, "LeftWall", {-kRoomHalf, h / 2, 0}, {0.1f, h, 7.2f}, kWallDark);
  Block(root, "RightWall", {kRoomHalf, h / 2, 0}, {0.1f, h, 7.2f}, kWallDark);
  // The back wall has the doorway (0.9 wide, 2.05 tall) left of the computer corner.
  const float doorX = Along(kDoorYaw, 3.55f, 0).x;
  // The opening reaches 0.5 to each side of the door's centre, about 0.11 to 1.11. The leaf is 0.9
  // wide, which leaves 0.05 free on both sides.
  const float left = doorX - 0.5f, right = doorX + 0.5f;
  // Each side piece spans from a room edge to the opening, so its centre is the mean of the two
  // ends and its width their difference. With left ≈ 0.11, this one is centred at about -1.6 and
  // is 3.41 wide.
  Block(root, "BackWallA", {(-kRoomHalf + left) / 2, h / 2, kWallZ}, {left + kRoomHalf, h, 0.1f}, kWall);
  Block(root, "BackWallB", {(right + kRoomHalf) / 2, h / 2, kWallZ}, {kRoomHalf - right, h, 0.1f}, kWall);
  // Fills the wall above the opening, from 2.1 up to h = 2.9: centre 2.5, height 0.8. The 2.05
  // tall leaf clears its underside by 0.05.
  Block(root, "BackWallTop", {doorX, (h + 2.1f) / 2, kWallZ}, {1.0f, h - 2.1f, 0.1f}, kWall);
  Block(root, "Skirting", {0, 0.05f, 3.54f}, {2 * kRoomHalf, 0.1f, 0.04f}, kMetal);
  // The corridor beyond the door.
  Block(root, "Corridor", {doorX, h / 2, -5.2f}, {3, h, 0.1f}, Color::Hex(0x3E4656));
  // Its top is at y = 0, level with the office floor, so there is no step in the doorway. It runs
  // from the outer face of the back wall at -3.55 to just past the corridor wall at -5.2.
  GameObject* hall = Block(root, "HallFloor", {doorX, -0.04f, -4.4f}, {3, 0.08f, 1.7f}, Color::Hex(0x343B4B));
  hall->GetComponent<MeshRenderer>()->sortingLayer = -2;
  // A window on the front wall.
  GameObject* window = GameObject::Create("Window", root);
  // The front wall's inner face is at z = 3.55, so the pane hangs 0.01 in front of it. Lying in
  // the same plane or deeper, it would fight with the wall or vanish inside it.
  window->transform()->SetPosition({0.9f, 1.7f, 3.54f});
  auto* sky = window->AddComponent<SpriteRenderer>();
  sky->sprite.kind = SpriteKind::Gradient;
  sky->color = Color::Hex(0x2A3A6A);
  sky->sprite.color2 = Color::Hex(0x0B1030);
  sky->size = {1.6f, 1.0f};
  for (int i = 0; i < 6; ++i) {
    // A repeatable skyline without random numbers: (i * 5) % 4 runs 0, 1, 2, 3, 0, 1, giving
    // heights 0.25, 0.36, 0.47, 0.58, 0.25, 0.36.
    const float hgt = 0.25f + 0.11f * static_cast<float>((i * 5) % 4);
    GameObject* tower = GameObject::Create("Tower", window->transform());
    // The sky is 1.0 tall, so its lower edge is at -0.5. Adding half the tower's height stands
    // each one on that edge whatever its size. The small negative z and the sorting order of 1
    // keep the towers in front of the sky.
    tower->transform()->SetLocalPosition({-0.65f + 0.26f * static_cast<float>(i), -0.5f + hgt / 2, -0.005f});
    auto* t = tower->AddComponent<SpriteRenderer>();
    t->color = Color::Hex(0x151B30);
    t->size = {0.2f, hgt};
    t->sortingOrder = 1;
  }
  Block(window->transform(), "Sill", {0, -0.53f, -0.03f}, {1.7f, 0.06f, 0.08f}, Color::white());
  Block(window->transform(), "Lintel", {0, 0.53f, -0.03f}, {1.7f, 0.06f, 0.08f}, Color::white());
  // A wall clock and a framed chart beside the window, a rug under the player's feet.
  GameObject* clock = CreatePrimitive(PrimitiveType::Cylinder, "WallClock", root, Color::white());
  clock->transform()->SetPosition({2.3f, 2.1f, 3.53f});
  // Tips the cylinder so that its round end faces the room instead of the ceiling.
  clock->transform()->SetLocalEulerAngles({90, 0, 0});
  clock->transform()->SetLocalScale({0.4f, 0.02f, 0.4f});
  // The upright hand is the longer one, and the shorter hand below points toward +X, which is to
  // the right when facing this wall: the clock reads three o'clock. Both lie at z = 3.5, nearer
  // the player than the dial's centre at 3.53.
  Block(root, "ClockHand", {2.3f, 2.16f, 3.5f}, {0.02f, 0.14f, 0.01f}, Color::Hex(0x1B2238));
  Block(root, "ClockHand", {2.35f, 2.1f, 3.5f}, {0.1f, 0.02f, 0.01f}, Color::Hex(0x1B2238));
  Block(root, "Frame", {-2.0f, 1.6f, 3.54f}, {0.9f, 0.7f, 0.03f}, Color::Hex(0x2C2F3A));
  GameObject* chart = GameObject::Create("Chart", root);
  chart->transform()->SetPosition({-2.0f, 1.6f, 3.52f});
  auto* c = chart->AddComponent<SpriteRenderer>();
  c->sprite.kind = SpriteKind::Icon;
  c->sprite.variant = kIconChart;
  c->color = UiKit::kGreen;
  c->size = {0.6f, 0.5f};
  GameObject* rug = CreatePrimitive(PrimitiveType::Cylinder, "Rug", root, Color::Hex(0x7A3B2E));
  rug->transform()->SetLocalPosition({0, 0.005f, 0.3f});
  rug->transform()->SetLocalScale({2.4f, 0.005f, 2.4f});
  // One layer above the floor's -2, so the thin disc sorts after the floor it almost touches.
  rug->GetComponent<MeshRenderer>()->sortingLayer = -1;
}

// The computer corner: desk, monitor with its three screens, keyboard. Returns the screens.
void BuildComputer(Transform* root, OfficeManager& office) {
  // Everything in the corner hangs from this object, which is turned by the yaw it is placed
  // along. Children can therefore be laid out as if seen straight on: x runs across the desk, and
  // a smaller z is closer to the player. The object and its canvas take their names from
  // InfoTheftPaths, so a rename has to go through those constants.
  GameObject* corner = GameObject::Create(ObjectPath::Name(InfoTheftPaths::kComputer), root);
  corner->transform()->SetPosition(Along(kScreenYaw, 1.5f, 0));
  corner->transform()->SetLocalEulerAngles({0, kScreenYaw, 0});
  Transform* c = corner->transform();
  Block(c, "DeskTop", {0, 0.74f, 0}, {1.3f, 0.05f, 0.65f}, kWood);
  for (float x : {-0.6f, 0.6f}) Block(c, "DeskLeg", {x, 0.36f, 0}, {0.05f, 0.72f, 0.6f}, Color::Hex(0x5E3B26));
  Block(c, "Keyboard", {0, 0.775f, -0.15f}, {0.45f, 0.02f, 0.15f}, Color::Hex(0x2C2F3A));
  Block(c, "Stand", {0, 0.86f, 0.25f}, {0.06f, 0.2f, 0.04f}, Color::Hex(0x2C2F3A));
  // The monitor's face toward the player (its -Z), centred where the camera's code view looks.
  const float screenY = kEye.y - 1.3f * std::tan(21.93f * kDeg2Rad);
  GameObject* monitor = Block(c, "Monitor", {0, screenY, 0.2f}, {0.62f, 0.42f, 0.04f}, Color::Hex(0x1B1E26));
  (void)monitor;

  GameObject* canvasGo = GameObject::CreateUI(ObjectPath::Name(InfoTheftPaths::kScreen), c);
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::WorldSpace);
  RectTransform* rt = canvasGo->transform()->AsRect();
  rt->sizeDelta = {560, 370};
  rt->pivot = {0.5f, 0.5f};
  // The monitor is 0.04 thick and centred at z = 0.2, so its face is at 0.18. The canvas floats
  // 0.005 in front of it and would be buried in the block at 0.18 or more.
  rt->SetLocalPosition({0, screenY, 0.175f});
  // One canvas pixel is a thousandth of a unit, so 560 by 370 pixels become 0.56 by 0.37, leaving
  // a rim of about 0.03 of the 0.62 by 0.42 monitor on each side.
  rt->SetLocalScale({0.001f, 0.001f, 0.001f});
  Transform* s = canvasGo->transform();

  // 0: the login with the four code cells.
  GameObject* login = UiKit::MakeGroup(s, ObjectPath::Name(InfoTheftPaths::kLogin));
  UiKit::MakeBackdrop(login->transform(), ObjectPath::Name(InfoTheftPaths::kLoginBack), Color::Hex(0x16324F));
  UiKit::MakeText(login->transform(), "Title", "请输入密码", 44, UiKit::kText, {{0, -60}, {520, 60}, {0.5f, 1}}, true);
  for (int i = 0; i < OfficeManager::kCodeLength; ++i) {
    // Centres run -165, -55, 55, 165, and cells 90 wide leave gaps of 20. The -165 centres the row
    // for four cells only, so a different kCodeLength needs a new start value.
    const float x = -165 + 110 * static_cast<float>(i);
    UiKit::MakePanel(login->transform(), "Cell" + std::to_string(i), {{x, -20}, {90, 110}}, Color::Hex(0x0E2238));
    // The text for digit i has to land in slot i, since this array is how the manager reaches the
    // cells. The digit is a sibling of its panel, made after it and with the same rectangle.
    office.pcCodeTexts[static_cast<size_t>(i)] = UiKit::MakeText(login->transform(), "Digit" + std::to_string(i), "*",
                                                                 64, UiKit::kGold, {{x, -20}, {90, 110}}, true);
  }
  // 1: unlocked.
  GameObject* open = UiKit::MakeGroup(s, "Unlocked");
  UiKit::MakeBackdrop(open->transform(), "Back", Color::Hex(0x1E6B45));
  UiKit::MakeText(open->transform(), "Title", "已解锁", 72, UiKit::kText, {{0, 60}, {520, 100}}, true);
  UiKit::MakeText(open->transform(), "Files", "机密文件下载中…", 40, UiKit::kText, {{0, -60}, {520, 60}});
  // 2: the alarm.
  GameObject* alarm = UiKit::MakeGroup(s, "Alarm");
  UiKit::MakeBackdrop(alarm->transform(), "Back", Color::Hex(0x8E1B12));
  UiKit::MakeText(alarm->transform(), "Title", "警报!", 88, UiKit::kText, {{0, 30}, {520, 120}}, true);
  UiKit::MakeText(alarm->transform(), "Note", "入侵已被发现", 40, UiKit::kText, {{0, -80}, {520, 60}});
  // The position in this list is the screen's number, so the order must stay login, unlocked,
  // alarm. The three groups fill the same canvas and none is switched off here.
  office.screens = {login, open, alarm};
}

// Furniture with the places where the paper may lie. Each place faces the player's eye.
void BuildFurniture(Transform* root, OfficeManager& office) {
  // Bookshelf ahead and to the right.
  {
    const float yaw = 38;
    GameObject* shelf = GameObject::Create("Bookshelf", root);
    // The yaw both places and turns the shelf, so its open side looks at the player. The other
    // free-standing pieces with a turned parent follow the same pattern.
    shelf->transform()->SetPosition(Along(yaw, 3.0f, 0));
    shelf->transform()->SetLocalEulerAngles({0, yaw, 0});
    Transform* t = shelf->transform();
    Block(t, "Frame", {0, 1.0f, 0.15f}, {1.1f, 2.0f, 0.35f}, Color::Hex(0x6E4529));
    const Color books[] = {Color::Hex(0xC0392B), Color::Hex(0x2980B9), Color::Hex(0x27AE60), Color::Hex(0xF39C12)};
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 6; ++i)
        Block(t, "Book", {-0.4f + 0.14f * static_cast<float>(i), 0.45f + 0.55f * static_cast<float>(row), -0.05f},
              {0.1f, 0.36f, 0.22f}, books[(i + row) % 4]);
    // The books' fronts are at local z -0.16, which is 2.84 from the eye. At 2.78 the paper hangs
    // 0.06 in front of them, where neither the books nor the frame can cover it.
    office.paperPoints.emplace_back(PaperPoint(root, "PaperShelf", Along(yaw, 2.78f, 1.25f), {0, yaw, 0}));
  }
  // A notice board on the left wall.
  {
    const float yaw = -75;
    Vector3 at = Along(yaw, 3.4f, 1.55f);
    // Along gives x ≈ -3.28 here, which is inside the wall, so only its z ≈ 0.88 is kept and x is
    // pinned to -3.23, just clear of the wall's inner face at -3.25.
    at.x = -kRoomHalf + 0.07f;
    GameObject* board = Block(root, "NoticeBoard", at, {0.04f, 0.9f, 1.3f}, Color::Hex(0xB9770E));
    // Moves the board 0.01 back toward the wall, leaving its front at -3.22. The notices at x =
    // -3.21 and the paper at -3.19 are measured from the unshifted point, so they stack in front
    // of it in that order.
    board->transform()->SetPosition(at + Vector3{-0.01f, 0, 0});
    for (int i = 0; i < 3; ++i)
      Block(root, "Notice",
            at + Vector3{0.02f, 0.2f - 0.2f * static_cast<float>(i), -0.4f + 0.35f * static_cast<float>(i)},
            {0.01f, 0.22f, 0.18f}, Color::white());
    // A yaw of -90 points the paper's +Z into the wall, so its written side looks straight out
    // into the room, flat on the board instead of angled at the eye.
    office.paperPoints.emplace_back(PaperPoint(root, "PaperBoard", at + Vector3{0.04f, 0, 0.25f}, {0, -90, 0}));
  }
  // A filing cabinet straight ahead.
  {
    const float yaw = -10;
    GameObject* cab = GameObject::Create("Cabinet", root);
    cab->transform()->SetPosition(Along(yaw, 3.2f, 0));
    cab->transform()->SetLocalEulerAngles({0, yaw, 0});
    Block(cab->transform(), "Body", {0, 0.6f, 0}, {0.6f, 1.2f, 0.5f}, kMetal);
    for (int i = 0; i < 3; ++i)
      Block(cab->transform(), "Handle", {0, 0.25f + 0.38f * static_cast<float>(i), -0.26f}, {0.2f, 0.03f, 0.02f},
            Color::Hex(0xC9D1DC));
    // A pitch of 90 lays the paper flat with its written side up, and the yaw turns the top of the
    // text away from the player so that it reads upright. The cabinet is 1.2 tall, so 1.215 rests
    // the sheet just above it. The floor and chair places work the same way.
    office.paperPoints.emplace_back(PaperPoint(root, "PaperCabinet", Along(yaw, 3.1f, 1.215f), {90, yaw, 0}));
  }
  // A plant on the floor to the right, the paper at its foot.
  {
    const float yaw = 100;
    GameObject* pot = CreatePrimitive(PrimitiveType::Cylinder, "Pot", root, Color::Hex(0xD35400));
    pot->transform()->SetPosition(Along(yaw, 2.9f, 0.2f));
    pot->transform()->SetLocalScale({0.4f, 0.2f, 0.4f});
    GameObject* leaves = CreatePrimitive(PrimitiveType::Sphere, "Leaves", root, Color::Hex(0x27AE60));
    leaves->transform()->SetPosition(Along(yaw, 2.9f, 0.75f));
    leaves->transform()->SetLocalScale({0.7f, 0.9f, 0.7f});
    // The sheet lies 0.7 nearer to the player than the pot, so neither the pot nor the leaves hide
    // it. The height of 0.01 keeps it from coinciding with the floor.
    office.paperPoints.emplace_back(PaperPoint(root, "PaperFloor", Along(yaw, 2.2f, 0.01f), {90, yaw, 0}));
  }
  // An armchair behind and to the right.
  {
    const float yaw = 140;
    GameObject* chair = GameObject::Create("Armchair", root);
    chair->transform()->SetPosition(Along(yaw, 2.6f, 0));
    chair->transform()->SetLocalEulerAngles({0, yaw, 0});
    Transform* t = chair->transform();
    const Color fabric = Color::Hex(0x7D3C98);
    Block(t, "Seat", {0, 0.25f, 0}, {0.9f, 0.5f, 0.8f}, fabric);
    Block(t, "Back", {0, 0.7f, 0.35f}, {0.9f, 0.9f, 0.15f}, fabric);
    Block(t, "ArmL", {-0.45f, 0.45f, 0}, {0.15f, 0.4f, 0.8f}, Color::Hex(0x6C3483));
    Block(t, "ArmR", {0.45f, 0.45f, 0}, {0.15f, 0.4f, 0.8f}, Color::Hex(0x6C3483));
    // The seat's top is at 0.5, so the paper lies 0.01 above it.
    office.paperPoints.emplace_back(PaperPoint(root, "PaperChair", Along(yaw, 2.55f, 0.51f), {90, yaw, 0}));
  }
}

// The door (hinged on the side away from the computer) opens outward; the guard waits behind.
void BuildDoorAndGuard(Transform* root, OfficeManager& office) {
  // Must be the same expression as in BuildRoom, or the leaf, the guard and the beacon no longer
  // line up with the opening.
  const float doorX = Along(kDoorYaw, 3.55f, 0).x;
  GameObject* hinge = GameObject::Create("Door", root);
  // The hinge object stands on the low-x edge of the doorway and the leaf is offset from it by
  // half its own width. Turning the hinge therefore swings the leaf around that edge; turning the
  // leaf itself would spin it about its middle. That is why the manager is handed the hinge.
  hinge->transform()->SetPosition({doorX - 0.45f, 0, kWallZ});
  Block(hinge->transform(), "Leaf", {0.45f, 1.025f, 0}, {0.9f, 2.05f, 0.05f}, Color::Hex(0x6E4529));
  Block(hinge->transform(), "Knob", {0.8f, 1.0f, 0.05f}, {0.06f, 0.06f, 0.06f}, UiKit::kGold);
  office.door = hinge->transform();

  GameObject* guard = GameObject::Create(ObjectPath::Name(InfoTheftPaths::kGuard), root);
  guard->transform()->SetPosition({doorX, 0, -4.3f});
  GameObject* body = GameObject::Create(ObjectPath::Name(InfoTheftPaths::kGuardBody), guard->transform());
  Transform* b = body->transform();
  const Color uniform = Color::Hex(0x1F3A93);
  // Parts are placed relative to the body and not to the guard object, so an animation that moves
  // the body carries all of them while the guard's own position stays put. Badge and brows are at
  // positive z: he faces the doorway.
  auto part = [&](PrimitiveType type, const std::string& name, Color color, Vector3 pos, Vector3 scale) {
    GameObject* go = CreatePrimitive(type, name, b, color);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalScale(scale);
  };
  part(PrimitiveType::Capsule, ObjectPath::Name(InfoTheftPaths::kGuardTorso), uniform, {0, 0.95f, 0},
       {0.5f, 0.45f, 0.34f});
  part(PrimitiveType::Cylinder, "Legs", Color::Hex(0x17202A), {0, 0.3f, 0}, {0.36f, 0.3f, 0.26f});
  part(PrimitiveType::Sphere, ObjectPath::Name(InfoTheftPaths::kGuardHead), Color::Hex(0xF0C8A0), {0, 1.6f, 0},
       {0.34f, 0.36f, 0.34f});
  part(PrimitiveType::Cylinder, "Cap", Color::Hex(0x17202A), {0, 1.78f, 0}, {0.36f, 0.06f, 0.36f});
  part(PrimitiveType::Cube, "Badge", UiKit::kGold, {0.12f, 1.1f, 0.17f}, {0.08f, 0.1f, 0.02f});
  part(PrimitiveType::Cube, "Brows", Color::Hex(0x17202A), {0, 1.66f, 0.17f}, {0.2f, 0.03f, 0.02f});
  part(PrimitiveType::Capsule, "ArmL", uniform, {-0.33f, 1.0f, 0}, {0.12f, 0.3f, 0.12f});
  part(PrimitiveType::Capsule, "ArmR", uniform, {0.33f, 1.0f, 0}, {0.12f, 0.3f, 0.12f});
  // A lamp in the corridor lights him from the doorway.
  GameObject* hallLamp = GameObject::Create("HallLight", root);
  hallLamp->transform()->SetPosition({doorX, 2.2f, -3.7f});
  auto* lamp = hallLamp->AddComponent<Light>();
  lamp->type = LightType::Point;
  lamp->intensity = 1.2f;
  lamp->range = 2.5f;
  auto* anim = guard->AddComponent<Animator>();
  anim->target = b;
  anim->AddState(
      "Idle", [](Transform&, float, const Animator&) {}, true, 1);
  // Stamps and shakes with rage, stepping toward the doorway.
  anim->AddState(
      "Angry",
      [](Transform& t, float time, const Animator&) {
        // The forward offset grows steadily to 0.55 in 0.6 seconds and then holds; after 0.3
        // seconds it is 0.275. The distance from him to the wall plane is 0.8, so the step alone
        // does not take him through the door.
        const float step = std::min(time / 0.6f, 1.0f) * 0.55f;
        // The absolute value turns each half wave into a hop, so he never sinks below the floor:
        // four hops a second, up to 0.12 high. The roll below swings three times a second, 6
        // degrees to either side.
        const float stamp = std::fabs(std::sin(time * kPi * 4)) * 0.12f;
        t.SetLocalPosition(t.localPosition() + Vector3{0, stamp, step});
        t.SetLocalEulerAngles({0, 0, std::sin(time * kPi * 6) * 6});
      },
      true, 2);
  // Taking the trigger makes one request start the rage once. Nothing in this rule leads back to
  // "Idle".
  anim->rule = [](Animator& a) {
    if (a.TakeTrigger("Angry")) a.Play("Angry");
  };
  office.securityAnimator = anim;

  // The alarm beacon over the door: it flashes for the last warning and whirls when it sounds.
  GameObject* beacon = GameObject::Create("Beacon", root);
  beacon->transform()->SetPosition({doorX, 2.45f, kWallZ + 0.12f});
  Block(beacon->transform(), "Base", {0, -0.06f, 0}, {0.24f, 0.05f, 0.2f}, kMetal);
  GameObject* dome = CreatePrimitive(PrimitiveType::Sphere, "Dome", beacon->transform(), Color::Hex(0x7B241C));
  dome->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
  GameObject* glowGo = CreatePrimitive(PrimitiveType::Sphere, "Glow", beacon->transform(), Color::Hex(0xFF3B30));
  glowGo->GetComponent<MeshRenderer>()->material().emission = Color::Hex(0xC0392B);
  glowGo->transform()->SetLocalPosition({0, 0, 0.02f});
  auto* light = glowGo->AddComponent<Animator>();
  light->AddState(
      "Idle",
      [](Transform& t, float, const Animator&) {
        // A zero scale hides the glow while the object stays active, so its animator keeps running
        // and can still react.
        t.SetLocalScale({0, 0, 0});
      },
      true, 1);
  light->AddState(
      "Warn",
      [](Transform& t, float time, const Animator&) {
        // Lit for the first quarter of each half second, so two flashes a second: at 0.6 s the
        // remainder is 0.1 and it shows, at 0.8 s it is 0.3 and it does not. At 0.26 the glow is
        // larger than the 0.2 dome and covers it.
        const float on = std::fmod(time, 0.5f) < 0.25f ? 0.26f : 0;
        t.SetLocalScale({on, on, on});
      },
      true, 1);
  light->AddState(
      "Alarm",
      [](Transform& t, float time, const Animator&) {
        const float pulse = 0.22f + 0.08f * std::fabs(std::sin(time * kPi * 3));
        // The pulse runs between 0.22 and 0.30, and x is stretched by 1.6. A round ball would look
        // the same at any angle; the longer side is what makes the spin of one and a half turns a
        // second visible.
        t.SetLocalScale({pulse * 1.6f, pulse, pulse});
        t.SetLocalEulerAngles({0, 0, time * 540});
      },
      true, 1);
  // "Alarm" as a trigger flashes the warning while it keeps coming; as a bool it sounds or stops.
  light->rule = [](Animator& a) {
    // The trigger is taken before the bool is looked at, so one that arrives while the alarm
    // sounds is used up and cannot start a warning later. The bool outranks the trigger. With
    // neither present the glow returns to "Idle", so the warning lasts only while triggers keep
    // arriving. The state checks issue Play on a change only.
    const bool warned = a.TakeTrigger("Alarm");
    if (a.GetBool("Alarm")) {
      if (a.currentState() != "Alarm") a.Play("Alarm");
    } else if (warned) {
      if (a.currentState() != "Warn") a.Play("Warn");
    } else if (a.currentState() != "Idle") {
      a.Play("Idle");
    }
  };
  office.lightAnimator = light;
}

// The keypad rides in front of the view: at local z 0 it is in sight, at -5 behind the eye.
void BuildKeyPad(Transform* camera, OfficeManager& office) {
  GameObject* mount = GameObject::Create(ObjectPath::Name(InfoTheftPaths::kKeyPadMount), camera);
  // The mount holds the fixed place in view, a little below centre and 0.62 ahead, so the pad
  // itself only has to move along z. At 0 it is 0.62 in front of the eye; at -5 it is at -4.38,
  // out of sight.
  mount->transform()->SetLocalPosition({0, -0.205f, 0.62f});
  GameObject* pad = GameObject::Create(ObjectPath::Name(InfoTheftPaths::kKeyPad), mount->transform());
  pad->transform()->SetLocalPosition({0, 0, OfficeManager::kKeyPadAwayZ});
  office.keyPad = pad->transform();
  Transform* p = pad->transform();
  Block(p, "Plate", {0, 0, 0.012f}, {0.2f, 0.27f, 0.012f}, Color::Hex(0x2C2F3A));
  // The paper, stuck to the pad's corner for reference.
  GameObject* note = GameObject::Create("Note", p);
  note->transform()->SetLocalPosition({0.085f, 0.135f, -0.002f});
  note->transform()->SetLocalEulerAngles({0, 0, 8});
  auto* sr = note->AddComponent<SpriteRenderer>();
  sr->sprite = UiKit::Rounded(8, 0);
  sr->color = Color::Hex(0xFFE066);
  sr->size = {0.085f, 0.045f};
  sr->sortingOrder = -30;
  // Starts empty; the manager gets the reference so that the code can be written on the note
  // later. The note's negative sorting order keeps the sheet behind this text, as on the paper in
  // the office.
  office.numpadText = Label3D(note->transform(), "Code", "", {0, -0.002f, -0.001f}, 0.026f, Color::Hex(0x1B2238));

  // Keys in a parent scaled to centimetres-and-a-half: a press dips a key by 1.5 of them.
  GameObject* keys = GameObject::Create(ObjectPath::Name(InfoTheftPaths::kKeys), p);
  keys->transform()->SetLocalScale({0.02f, 0.02f, 0.02f});
  // The click handlers stay on the keys after this function returns, so they copy this reference
  // and the key's value instead of pointing at locals. Each press asks the reference for the
  // manager and does nothing if it gets null.
  Ref<OfficeManager> ref(&office);
  auto key = [&](const std::string& label, int value, int col, int row, Color color) {
    GameObject* k = Block(keys->transform(), InfoTheftPaths::KeyName(label),
                          {-3.0f + 3.0f * static_cast<float>(col), 4.3f - 3.0f * static_cast<float>(row), 0},
                          {2.6f, 2.6f, 0.6f}, color);
    k->AddComponent<BoxCollider>();
    auto* button = k->AddComponent<NumPadButton>();
    button->myClickEvent = [ref, value] {
      if (OfficeManager* o = ref.Get()) o->KeyPress(value);
    };
    TextMesh* t = Label3D(k->transform(), "Label", label, {0, 0, -0.55f}, 0.9f, Color::white());
    t->fontSize = 64;
    // Replaces the size Label3D worked out. The key is itself scaled by 2.6, so dividing by 2.6
    // cancels that and the label comes out 1.5 tall in the key grid's units, or 0.03 after the
    // parent's 0.02.
    t->characterSize = 1.5f / 64 / 2.6f;
  };
  // Fills three columns from the top left, so 8 goes to column 1, row 2: (8 - 1) % 3 = 1 and (8 -
  // 1) / 3 = 2.
  for (int d = 1; d <= 9; ++d) key(std::to_string(d), d, (d - 1) % 3, (d - 1) / 3, Color::Hex(0x566573));
  // Passes -1, which no digit key uses, so KeyPress can tell it from a number.
  key("删", -1, 0, 3, Color::Hex(0xC0392B));
  key("0", 0, 1, 3, Color::Hex(0x566573));
}

}  // namespace

// The order matters. The stage comes first because it supplies the camera and the light that is
// looked up by name. The menu follows, since the manager lives on its canvas, and the manager must
// exist before the room builders, which store their screens, paper places, door, animators and
// keypad in it.
void BuildInfoTheftScene() {
  GameObject* camera = BonusSceneKit::BuildStage(kEye, kStartEuler, 60, Color::Hex(0x1B2238));
  auto* camScript = camera->AddComponent<CameraScript>();
  auto* slide = camera->AddComponent<PlayerSlideRotate>();
  slide->deltaSpeed = 4;
  if (GameObject* light = GameObject::Find(BonusUiPaths::kLight)) light->transform()->SetLocalEulerAngles({55, 30, 0});

  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "窃取情报",
      .rules = "20秒内找到写着密码的纸条：左右滑动环顾办公室，点击纸条，再在键盘上输入密码。",
      .hint = BonusFamily::Office().startHint,
      .hintPos = {0, 1130},
      .fingerPos = {-140, 820},
      .fingerTravel = {280, 0},
      .confettiPosition = Along(kScreenYaw, 1.0f, 1.4f),
      // Lower than the other games': the guard who comes through the door keeps his head
      // above it.
      .bannerTop = -360,
  });
  auto* office = m.canvas->AddComponent<OfficeManager>();
  BonusSceneKit::Wire(*office, m);
  // The hint finger moves across the area where the player swipes, so it must not catch the
  // touches meant for what lies beneath.
  m.finger->GetComponent<Image>()->raycastTarget = false;
  m.startButton->onClick.AddListener(office, [office] { office->StartSearch(); });
  // Seconds left, in the top corner under the lowered banner, clear of the doorway.
  GameObject* clock = UiKit::MakePanel(m.play, "Clock", {{UiKit::kEdge + 150, -525}, {300, 150}, {0, 1}},
                                       Color(0.1f, 0.13f, 0.22f, 0.85f));
  UiKit::MakeText(clock->transform(), "Caption", "剩余时间", UiKit::kCaption, UiKit::kMuted,
                  {{0, -28}, {280, 40}, {0.5f, 1}});
  // The clock begins at kSeconds, while the rules text above spells out its 20 seconds by hand. A
  // change to the time limit has to be made in both.
  office->countDownText = UiKit::MakeText(clock->transform(), "Seconds", std::to_string(OfficeManager::kSeconds), 80,
                                          UiKit::kText, {{0, -24}, {280, 100}}, true);

  // Left at the origin without rotation: the builders mix local and world positions beneath it,
  // and these match only while it stays there.
  GameObject* root = GameObject::Create(InfoTheftPaths::kOffice);
  BuildRoom(root->transform());
  BuildComputer(root->transform(), *office);
  BuildFurniture(root->transform(), *office);
  BuildDoorAndGuard(root->transform(), *office);
  // Parented to the camera, unlike the rest of the set, so the keypad follows each turn of the
  // view.
  BuildKeyPad(camera->transform(), *office);
  // Hands over a recipe and not an object: no paper exists in the scene yet, and MakePaper runs
  // with the parent it is given when the prefab is instantiated.
  office->codeObject = Prefab([](Transform* parent) { return MakePaper(parent); }, InfoTheftPaths::kCodePaper);
  office->camScript = camScript;
}
