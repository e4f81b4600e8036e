// The fake-money level: five bills in a row on a desk under an ultraviolet lamp that sweeps from
// one end to the other; a cash box waits at the far edge for the genuine bills.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/FakeMoneyChanger.h"
#include "game/bonus/FakeMoneyManager.h"
#include "game/bonus/UIFakeMoney.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/ui/Block.h"
#include "game/ui/FakeMoneyPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

constexpr float kTableY = 1.9f;
constexpr float kRowZ = -1.85f;
constexpr Vector3 kRowStart{0.74f, kTableY + 0.012f, kRowZ};
constexpr Vector3 kLampStart{1.214f, 2.366f, -2.257f};
constexpr Vector3 kBoxPosition{0, kTableY, -3.05f};
constexpr Vector3 kStartCameraPosition{0, 5.9f, 0.1f};
constexpr Vector3 kCameraEuler{70, 180, 0};
constexpr Vector2 kBillSize{0.62f, 0.3f};

const Color kWood = Color::Hex(0x8B5A3C);
const Color kWoodDark = Color::Hex(0x5E3B26);
const Color kUv = Color::Hex(0x9B59FF);

SpriteRenderer* BillLook(Transform* parent, const std::string& name, Color color, const std::string& label,
                         float lift) {
  GameObject* go = GameObject::Create(name, parent);
  // Flat on the table, the long side running away from the viewer.
  go->transform()->SetLocalPosition({0, lift, 0});
  go->transform()->SetLocalEulerAngles({90, 90, 0});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite.kind = SpriteKind::Bill;
  sr->sprite.label = label;
  sr->color = color;
  sr->size = kBillSize;
  return sr;
}

// One bill: the plain look, the look with the forgery mark (hidden), a kinematic body and a
// thin box collider to press.
GameObject* MakeBill(Transform* parent) {
  GameObject* bill = GameObject::Create("Bill", parent);
  bill->AddComponent<Rigidbody>();
  auto* box = bill->AddComponent<BoxCollider>();
  box->size = {kBillSize.y, 0.03f, kBillSize.x};
  auto* changer = bill->AddComponent<FakeMoneyChanger>();
  SpriteRenderer* plain = BillLook(bill->transform(), "Plain", Color::white(), "$100", 0);
  GameObject* marked = GameObject::Create("Marked", bill->transform());
  // Under ultraviolet light the forged paper glows violet.
  SpriteRenderer* glow = BillLook(marked->transform(), "Glow", Color::Hex(0xA46BFF), "", 0);
  glow->sprite = UiKit::Rounded(18, 3);
  glow->sprite.borderColor = Color::Hex(0xE3CCFF);
  // The forger's mark that only ultraviolet light shows: a glowing stamp across the note.
  SpriteRenderer* stamp = BillLook(marked->transform(), "Stamp", Color::Hex(0xFF3DF2), "", 0.004f);
  stamp->sprite.kind = SpriteKind::Ring;
  stamp->size = {0.24f, 0.24f};
  // Sprites on one surface sort by their nearest corner; the orders lift the small stamp
  // clear of the long note it lies on.
  stamp->sortingOrder = 300;
  SpriteRenderer* cross = BillLook(marked->transform(), "Cross", Color::Hex(0xFF3DF2), "", 0.006f);
  cross->sprite.kind = SpriteKind::Star;
  cross->size = {0.14f, 0.14f};
  cross->sortingOrder = 301;
  marked->SetActive(false);
  changer->moneys = {plain->gameObject(), marked};
  return bill;
}

void BuildRoom(Transform* root) {
  GameObject* floor = Block(root, "Floor", {0, -0.05f, -2}, {8, 0.1f, 10}, Color::Hex(0x2B2440));
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  Block(root, "BackWall", {0, 2, -5.5f}, {8, 4, 0.1f}, Color::Hex(0x241E38));
  // The desk.
  GameObject* top = Block(root, "DeskTop", {0, kTableY - 0.04f, -2.2f}, {2.6f, 0.08f, 2.8f}, kWood);
  top->GetComponent<MeshRenderer>()->sortingLayer = -2;
  for (float x : {-1.2f, 1.2f})
    for (float z : {-0.9f, -3.5f})
      Block(root, "Leg", {x, (kTableY - 0.08f) * 0.5f, z}, {0.1f, kTableY - 0.08f, 0.1f}, kWoodDark);
  // A felt mat under the row of bills.
  GameObject* mat = Block(root, "Mat", {0, kTableY + 0.002f, kRowZ}, {1.95f, 0.004f, 0.86f}, Color::Hex(0x1E5B3A));
  mat->GetComponent<MeshRenderer>()->sortingLayer = -1;
}

// The box the genuine bills fly into at the end.
Transform* BuildBox(Transform* root) {
  GameObject* box = GameObject::Create("CashBox", root);
  box->transform()->SetPosition(kBoxPosition);
  Transform* b = box->transform();
  const Color side = Color::Hex(0x34495E);
  Block(b, "Bottom", {0, 0.01f, 0}, {0.8f, 0.02f, 0.4f}, Color::Hex(0x22303D));
  Block(b, "Front", {0, 0.09f, 0.19f}, {0.8f, 0.18f, 0.02f}, side);
  Block(b, "Back", {0, 0.09f, -0.19f}, {0.8f, 0.18f, 0.02f}, side);
  Block(b, "Left", {-0.39f, 0.09f, 0}, {0.02f, 0.18f, 0.4f}, side);
  Block(b, "Right", {0.39f, 0.09f, 0}, {0.02f, 0.18f, 0.4f}, side);
  return b;
}

// The ultraviolet lamp: a dark housing with a glowing tube, a violet beam down onto the row and
// the trigger volume (tag "BlackLight") that reveals the marks of the bills it covers.
Rigidbody* BuildLamp(Transform* root) {
  GameObject* lamp = GameObject::Create("BlackLight", root);
  lamp->tag = FakeMoneyChanger::kLampTag;
  lamp->transform()->SetPosition(kLampStart);
  auto* body = lamp->AddComponent<Rigidbody>();
  auto* trigger = lamp->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  // Down and toward the viewer, over the bills' row.
  trigger->center = {0, kTableY - kLampStart.y + 0.05f, kRowZ - kLampStart.z};
  trigger->size = {0.16f, 0.3f, 0.7f};
  Transform* l = lamp->transform();
  Block(l, "Arm", {0, 0.25f, -0.05f}, {0.04f, 0.5f, 0.04f}, Color::Hex(0x1B1E26));
  Block(l, "Housing", {0, 0.03f, 0}, {0.32f, 0.1f, 0.16f}, Color::Hex(0x3B3550));
  // The glowing tube faces the bills (and the viewer).
  GameObject* tube = Block(l, "Tube", {0, -0.01f, 0.09f}, {0.28f, 0.07f, 0.02f}, kUv);
  auto& tubeMat = tube->GetComponent<MeshRenderer>()->material();
  tubeMat.emission = Color::Hex(0x6A2BD9);
  // The light it throws on the table.
  GameObject* spot = GameObject::Create("Glow", l);
  spot->transform()->SetLocalPosition({0, kTableY - kLampStart.y + 0.02f, kRowZ - kLampStart.z});
  spot->transform()->SetLocalEulerAngles({90, 0, 0});
  auto* glow = spot->AddComponent<SpriteRenderer>();
  glow->sprite.kind = SpriteKind::Rounded;
  glow->sprite.radius = 40;
  glow->color = Color(0.6f, 0.35f, 1.0f, 0.28f);
  glow->size = {0.4f, 0.92f};
  glow->sortingOrder = -1;
  return body;
}

}  // namespace

void BuildFakeMoneyScene() {
  GameObject* camera = BonusSceneKit::BuildStage(kStartCameraPosition, kCameraEuler, 60, Color::Hex(0x1B1530));
  GameObject* lightGo = GameObject::Find(BonusUiPaths::kLight);
  Light* room = lightGo ? lightGo->GetComponent<Light>() : nullptr;
  // From over the viewer's shoulder, down onto the desk.
  if (lightGo) lightGo->transform()->SetLocalEulerAngles({60, 170, 0});

  GameObject* root = GameObject::Create("FakeMoneyLevel");
  BuildRoom(root->transform());
  Transform* box = BuildBox(root->transform());
  Rigidbody* lamp = BuildLamp(root->transform());
  GameObject* rowStart = GameObject::Create("RowStart", root->transform());
  rowStart->transform()->SetPosition(kRowStart);

  GameObject* shreds = GameObject::Create("Shreds", root->transform());
  auto* ps = shreds->AddComponent<ParticleSystem>();
  ps->burstCount = 40;
  ps->duration = 1.2f;
  ps->startSpeed = 2.2f;
  ps->startLifetime = 1.1f;
  ps->startSize = 0.05f;
  ps->gravity = 4;
  ps->spread = 70;
  ps->palette = {Color::Hex(0x2ECC71), Color::Hex(0x27AE60), Color::Hex(0xA9DFBF), Color::white()};

  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "识别假币",
      .rules = "紫光灯扫过时，假币会露出记号。点击假币把它销毁，别毁掉真钞！",
      .hint = BonusFamily::FakeMoney().startHint,
      .hintPos = {0, 330},
      .fingerPos = {0, 640},
      .fingerTravel = {40, 60},
      .confettiPosition = {0, kTableY + 0.6f, kRowZ},
  });
  auto* menu = m.canvas->AddComponent<UIFakeMoney>();
  BonusSceneKit::Wire(*menu, m);
  // The finger points at the bills; presses go through it to them.
  m.finger->GetComponent<Image>()->raycastTarget = false;
  // The score of genuine bills kept, under the reward in the end menu (made taller for it).
  if (RectTransform* panel = m.endPanel->AsRect()) panel->sizeDelta = {900, 1060};
  UiKit::MakeText(m.endPanel, ObjectPath::Name(FakeMoneyPaths::kScoreCaption), "保住的真钞", UiKit::kBody,
                  UiKit::kMuted, {{0, -470}, {840, 60}, {0.5f, 1}});
  menu->scoreText = UiKit::MakeText(m.endPanel, ObjectPath::Name(FakeMoneyPaths::kScore), "", UiKit::kNumber,
                                    UiKit::kGreen, {{0, -550}, {840, 90}, {0.5f, 1}}, true);
  m.startButton->onClick.AddListener(menu, [menu] { menu->StartLevel(); });

  GameObject* game = GameObject::Create("FakeMoney", root->transform());
  auto* manager = game->AddComponent<FakeMoneyManager>();
  manager->moneyExplosion = ps;
  manager->ui = menu;
  manager->cam = camera->transform();
  manager->slot = box;
  manager->moneyTemplate = Prefab([](Transform* parent) { return MakeBill(parent); }, "Bill");
  manager->blackLight = lamp;
  manager->directLight = room;
  manager->slots = {rowStart->transform()};
}
