// Sort money: a counting table with three trays; bundles of three colours lie mixed on the
// first two, the third is empty.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bonus/MoneyType.h"
#include "game/bonus/SortManager.h"
#include "game/bonus/StackObject.h"
#include "game/possessions/ClickSlot.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/bonus/BonusSceneKit.h"
#include "game/ui/Block.h"
#include "game/ui/PopIn.h"
#include "game/ui/SortMoneyPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// From the camera, neighbouring trays stand 366 logical pixels apart (the finger hint's step).
constexpr float kSlotSpacing = 1.56f;
// The tray's thickness. Each tray is raised 0.01 off the felt, whose top is at y = 0, so its upper
// face ends at 0.04 and its underside does not coincide with the table.
constexpr float kTrayTop = 0.03f;

// One colour of money; its index in kKinds serves as its colour code.
struct Kind {
  const char* name;
  Color color;
};
constexpr std::array<Kind, 3> kKinds{Kind{"美元", Color::Hex(0x2ECC71)}, Kind{"欧元", Color::Hex(0x3E8EF3)},
                                     Kind{"金券", Color::Hex(0xF5B841)}};

// A bundle of bills: a coloured block with a white paper band round its middle.
Prefab BundleOf(int code) {
  // The code is captured by value because the builder function is kept in the prefab and outlives
  // this call. It indexes kKinds without a range check, so it must be 0 to 2.
  return Prefab(
      [code](Transform* parent) {
        GameObject* root = GameObject::Create(std::string("Bundle_") + kKinds[static_cast<size_t>(code)].name, parent);
        root->AddComponent<StackObject>()->colorCode = code;
        Block(root->transform(), "Bills", {0, 0, 0}, {0.95f, 0.13f, 0.48f}, kKinds[static_cast<size_t>(code)].color);
        // Slightly larger than the bills in height and depth (0.135 against 0.13, 0.49 against
        // 0.48), so the paper stands proud of them instead of sharing their faces.
        Block(root->transform(), "Band", {0, 0, 0}, {0.16f, 0.135f, 0.49f}, Color::Hex(0xF4F1E8));
        return root;
      },
      std::string("Bundle") + std::to_string(code));
}

}  // namespace

void BuildSortMoneyScene() {
  // Pitched 30 degrees down from 4.5 up and 7.6 back, the view's centre meets the table top at
  // about z = 0.19, close to the trays at z = 0.
  BonusSceneKit::BuildStage({0, 4.5f, -7.6f}, {30, 0, 0}, 50);
  Transform* room = GameObject::Create("Room")->transform();
  GameObject* floor = CreatePrimitive(PrimitiveType::Plane, "Floor", room, Color::Hex(0x3B2C24));
  floor->transform()->SetLocalPosition({0, -1.6f, 2});
  floor->transform()->SetLocalScale({3, 1, 3});
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  Block(room, "BackWall", {0, 2, 4}, {16, 10, 0.2f}, Color::Hex(0x243052))->GetComponent<MeshRenderer>()->sortingLayer =
      -2;
  // A felt counting table with a wooden rim in front.
  GameObject* table = Block(room, "Table", {0, -0.12f, 0.3f}, {6.2f, 0.24f, 3.2f}, Color::Hex(0x1E6B4A));
  table->GetComponent<MeshRenderer>()->sortingLayer = -1;
  Block(room, "Rim", {0, -0.1f, -1.35f}, {6.3f, 0.3f, 0.12f}, Color::Hex(0x7A4B31));

  BonusSceneKit::Menu m = BonusSceneKit::Build({
      .title = "整理资金",
      .rules = "点一堆拿起最上面的一捆, 再点一堆放下 · 每堆只剩一种颜色就完成",
      .hint = "点击拿起资金",
      .hintPos = {0, 330},
      .fingerPos = {-300, 760},
      .confettiPosition = {0, 0.5f, -1},
  });
  auto* manager = m.canvas->AddComponent<SortManager>();
  BonusSceneKit::Wire(*manager, m);
  m.startButton->onClick.AddListener(manager, [manager] { manager->StartSorting(); });

  Button* skip =
      UiKit::MakeButton(m.play, ObjectPath::Name(SortMoneyPaths::kSkip), "跳过", UiKit::ButtonStyle::Secondary,
                        {{-48, -400}, {330, 120}, {1, 1}, {1, 1}}, manager, [manager] { manager->WatchAdToSkip(); });
  Sprite ad;
  ad.kind = SpriteKind::Icon;
  ad.variant = kIconAd;
  UiKit::MakeImage(skip->transform(), "Ad", ad, UiKit::kGold, {{36, 0}, {60, 60}, {0, 0.5f}});
  manager->skipLevelButton = skip->gameObject();
  PopIn::Attach(skip->gameObject());

  // Gives x = -1.56, 0 and 1.56. The slots are appended in this order, and the click passes the
  // same k, so the two must stay in step.
  for (int k = 0; k < 3; ++k) {
    const float x = kSlotSpacing * static_cast<float>(k - 1);
    Block(room, "Tray" + std::to_string(k + 1), {x, kTrayTop / 2 + 0.01f, 0}, {1.15f, kTrayTop, 0.66f},
          Color::Hex(0x2B2F3A));
    GameObject* slot = GameObject::Create("Slot" + std::to_string(k + 1));
    // A bundle is 0.13 tall, so one centred here at y = 0.105 has its bills resting on the tray's
    // upper face at 0.04.
    slot->transform()->SetPosition({x, kTrayTop + 0.075f, 0});
    auto* box = slot->AddComponent<BoxCollider>();
    box->center = {0, 0.45f, 0};
    // Reaches from 0.15 below the slot to 1.05 above it, so a tap on a tall pile counts as well as
    // one on the tray. At 1.2 wide against a spacing of 1.56, neighbouring boxes stay 0.36 apart
    // and a tap cannot fall in two.
    box->size = {1.2f, 1.2f, 0.8f};
    auto* click = slot->AddComponent<ClickSlot>();
    click->myClickEvent.AddListener(manager, [manager, k] { manager->ClickSlot(k); });
    manager->slots.emplace_back(slot->transform());
  }
  // Name, code and prefab all come from the same index, so the code in each entry equals the
  // colorCode its bundles carry. A fourth kind needs this bound raised too.
  for (int code = 0; code < 3; ++code)
    manager->moneyTypes.push_back({kKinds[static_cast<size_t>(code)].name, code, BundleOf(code)});
}
