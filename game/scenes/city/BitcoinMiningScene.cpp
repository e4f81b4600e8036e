// The bitcoin mine: a server room whose racks fill up with mining machines as the mine levels
// up, the panel with the rate, the next upgrade and the sale, the first-visit tutorial and the
// panel of what was mined while away.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui/Block.h"
#include "game/ui/ConfettiBurst.h"
#include "game/ui/MiningPaths.h"
#include "game/ui/PopIn.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

using Style = UiKit::ButtonStyle;
using Box = UiKit::Box;

// Seven rows of three, running away from the camera: the portrait screen shows depth best.
constexpr int kColumns = 3;
// Wider than a floor plate (0.9 by 0.8), which leaves gaps of 0.25 across and 0.3 in depth between
// neighbours.
constexpr float kSpacingX = 1.15f, kSpacingZ = 1.1f;

// Where machine i stands, front row first.
Vector3 SlotPosition(int i) {
  // Columns are centred on x = 0 and rows start at z = 0. Slot 5 is row 1, column 2, so it stands
  // at (1.15, 0, 1.1); slot 20, the last of seven rows, stands at (1.15, 0, 6.6).
  const int row = i / kColumns, col = i % kColumns;
  return {(static_cast<float>(col) - (kColumns - 1) / 2.0f) * kSpacingX, 0, static_cast<float>(row) * kSpacingZ};
}

// A mining rig: a graphite cabinet with a glowing front, vents and a coin badge.
GameObject* MakeMachine(Transform* parent, int i, const MaterialPtr& glow) {
  GameObject* root = GameObject::Create(MiningPaths::MachineName(i), parent);
  // The lift of 0.06 keeps the cabinet's underside clear of the slot's floor plate, whose top is
  // at 0.02.
  root->transform()->SetLocalPosition(SlotPosition(i) + Vector3{0, 0.06f, 0});
  Transform* r = root->transform();
  Block(r, "Cabinet", {0, 0.36f, 0}, {0.8f, 0.72f, 0.6f}, Color::Hex(0x2B2F3A));
  // The front stands proud of the cabinet so that the two never share a plane.
  GameObject* front = Block(r, MiningPaths::kFront, {0, 0.38f, -0.31f}, {0.68f, 0.56f, 0.06f}, Color::Hex(0x1E5E3A));
  // Front and lid swap their own material for the one glow material that all machines share, so a
  // change to it shows on the whole room at once.
  front->GetComponent<MeshRenderer>()->sharedMaterial = glow;
  GameObject* lid = Block(r, MiningPaths::kLid, {0, 0.735f, 0}, {0.6f, 0.03f, 0.42f}, Color::Hex(0x1E5E3A));
  lid->GetComponent<MeshRenderer>()->sharedMaterial = glow;
  Block(r, "Vent", {0, 0.18f, -0.35f}, {0.5f, 0.05f, 0.02f}, Color::Hex(0x123822));
  GameObject* coin = GameObject::Create("Coin", r);
  coin->transform()->SetLocalPosition({0, 0.42f, -0.35f});
  auto* badge = coin->AddComponent<SpriteRenderer>();
  badge->sprite.kind = SpriteKind::Coin;
  badge->size = {0.28f, 0.28f};
  // Every machine is built up front but hidden, so filling a slot later only takes activating its
  // object.
  root->SetActive(false);
  return root;
}

// Sets up camera, light and room, and hands the manager what it needs from them: the machines in
// slot order and the spark particles. The room is sized for seven rows. An eighth, at z = 7.7,
// would still stand in front of the back wall, but a ninth, at z = 8.8, would stand inside it.
void BuildRoom(BitcoinUpgradeManager& mine) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 55;
  cam->backgroundColor = Color::Hex(0x141A2C);
  // High and far enough that all seven rows fit between the price bar and the panel.
  camGo->transform()->SetPosition({0, 7.5f, -6.9f});
  // Tilted 42 degrees down from a height of 7.5, the middle of the view meets the floor at about z
  // = 1.4, near the second row.
  camGo->transform()->SetLocalEulerAngles({42, 0, 0});

  GameObject* light = GameObject::Create("Directional Light");
  light->AddComponent<Light>()->intensity = 1.0f;
  light->transform()->SetLocalEulerAngles({50, -20, 0});
  RenderSettings::SetAmbientLight(Color(0.35f, 0.35f, 0.4f, 1));

  GameObject* room = GameObject::Create(MiningPaths::kRoom);
  Transform* r = room->transform();
  GameObject* floor = Block(r, "Floor", {0, -0.05f, 3.4f}, {6, 0.1f, 10}, Color::Hex(0x2E3446));
  // The floor sorts below the slot plates, which use -1, so a plate is not lost in the floor it
  // lies on.
  floor->GetComponent<MeshRenderer>()->sortingLayer = -2;
  Block(r, "BackWall", {0, 1.6f, 8.6f}, {6, 3.3f, 0.2f}, Color::Hex(0x252B3D));
  // Cable trays along both sides.
  Block(r, "TrayL", {-2.3f, 0.08f, 3.6f}, {0.25f, 0.16f, 8.6f}, Color::Hex(0x1F2433));
  Block(r, "TrayR", {2.3f, 0.08f, 3.6f}, {0.25f, 0.16f, 8.6f}, Color::Hex(0x1F2433));
  // Floor plates mark every slot, so an empty mine still shows where machines will stand.
  for (int i = 0; i < BitcoinUpgradeManager::kLevels; ++i) {
    GameObject* plate = Block(r, MiningPaths::SlotName(i), SlotPosition(i) + Vector3{0, 0.01f, 0}, {0.9f, 0.02f, 0.8f},
                              Color::Hex(0x3A4568));
    plate->GetComponent<MeshRenderer>()->sortingLayer = -1;
  }
  auto glow = std::make_shared<Material>(Color::Hex(0x1E8E4E), "MinerGlow");
  glow->emission = Color::Hex(0x2ECC71) * 0.6f;
  // The position in machines is the slot number, so the order of this loop matters. It appends, so
  // the list has to be empty beforehand.
  for (int i = 0; i < BitcoinUpgradeManager::kLevels; ++i) mine.machines.emplace_back(MakeMachine(r, i, glow));

  mine.ps = ConfettiBurst{.count = 90, .lifetime = 1.8f, .spread = 60}.Make(r, "UpgradeSparks", {0, 1.6f, 2.4f});
}

// A card with a caption over a bold value.
Text* Stat(Transform* parent, const std::string& name, const std::string& label, Vector2 pos) {
  GameObject* card = UiKit::MakePanel(parent, name, {pos, {440, 130}, {0.5f, 1}, {0.5f, 1}}, UiKit::kBackground);
  // The card only shows a value, so it must not catch taps.
  card->GetComponent<Image>()->raycastTarget = false;
  UiKit::MakeText(card->transform(), "Label", label, UiKit::kCaption, UiKit::kMuted,
                  {{0, -6}, {400, 44}, {0.5f, 1}, {0.5f, 1}});
  Text* v = UiKit::MakeText(card->transform(), "Value", "", UiKit::kNumber, UiKit::kText,
                            {{0, 8}, {400, 78}, {0.5f, 0}, {0.5f, 0}}, true);
  // Without wrapping, and with best fit on, a long amount shrinks to stay on one line instead of
  // breaking out of the card.
  v->wrap = false;
  v->bestFit = true;
  return v;
}

// Makes a hidden full dialog: a dimming backdrop and a centred panel under one root. The root is
// returned for showing and hiding the whole, while the panel comes back through the pointer, which
// must not be null, for the caller to fill with content.
GameObject* Modal(Transform* parent, std::string_view path, std::string_view panelPath, Vector2 size,
                  GameObject** panel) {
  GameObject* root = UiKit::MakeGroup(parent, ObjectPath::Name(path));
  // The backdrop is made before the panel so that it lies behind it and dims only the rest of the
  // screen.
  PopIn::AttachFade(UiKit::MakeBackdrop(root->transform(), "Backdrop", Color(0, 0, 0, 0.6f))->gameObject());
  *panel = UiKit::MakePanel(root->transform(), ObjectPath::Name(panelPath), {{0, 0}, size});
  PopIn::Attach(*panel);
  root->SetActive(false);
  return root;
}

// Lays out the whole interface and stores in the manager each text, button and object that it has
// to change later. Fixed captions and buttons that are never changed are not kept. The manager has
// to outlive no button, but its fields point at widgets owned by the canvas.
void BuildUi(BitcoinUpgradeManager& mine) {
  // Each button is tied to the mine: once it is gone its buttons click into nothing.
  BitcoinUpgradeManager* m = &mine;
  // Turns a manager method into a click callback. Pointer and method are captured by value, so the
  // callback stays valid after this function returns. It does not check the pointer itself, which
  // is why m is also passed to every button as its owner.
  auto call = [m](void (BitcoinUpgradeManager::*fn)()) { return [m, fn] { (m->*fn)(); }; };
  GameObject* canvas = UiKit::MakeCanvas(MiningPaths::kCanvas, 5);
  Transform* c = canvas->transform();

  UiKit::MakeText(c, "Title", "比特币矿场", UiKit::kTitle, UiKit::kText, {{0, -210}, {900, 100}, {0.5f, 1}}, true);
  GameObject* priceBar =
      UiKit::MakePanel(c, ObjectPath::Name(MiningPaths::kPriceBar), {{0, -330}, {900, 120}, {0.5f, 1}});
  // The text box ends 550 from the bar's left edge and the button begins at 564, so there is
  // little room to widen either.
  mine.btcPriceText = UiKit::MakeText(priceBar->transform(), "Price", "1 BTC = $12K", UiKit::kNumber, UiKit::kGold,
                                      {{30, 0}, {520, 120}, {0, 0.5f}, {0, 0.5f}}, true, TextAnchor::MiddleLeft);
  // The percentage is plain label text; the actual step is decided in IncreaseBtcPrice, and the
  // two have to be kept in agreement.
  Button* uplift =
      UiKit::MakeButton(priceBar->transform(), "PriceIncrease", "涨价 +1%", Style::Buy,
                        {{-16, 0}, {320, 96}, {1, 0.5f}, {1, 0.5f}}, m, call(&BitcoinUpgradeManager::IncreaseBtcPrice));
  Sprite adIcon;
  adIcon.kind = SpriteKind::Icon;
  adIcon.variant = kIconAd;
  UiKit::MakeImage(uplift->transform(), "AdIcon", adIcon, UiKit::kText, {{36, 0}, {48, 48}, {0, 0.5f}});

  // Clear of the ad banner at the foot of the screen.
  GameObject* panel =
      UiKit::MakePanel(c, ObjectPath::Name(MiningPaths::kPanel), {{0, 130}, {984, 596}, {0.5f, 0}, {0.5f, 0}});
  Transform* p = panel->transform();
  // Two columns of cards 440 wide at -236 and 236 leave 32 between them and 36 to each edge of the
  // 984 wide panel. The upgrade and cash buttons below reuse the same columns, so these numbers
  // change together.
  mine.miningSpeed = Stat(p, "Speed", "挖矿速度", {-236, -20});
  mine.upgradePrice = Stat(p, "UpgradePrice", "升级价格", {236, -20});
  mine.btcToCash = Stat(p, "Balance", "持有", {-236, -160});
  mine.cashPrice = Stat(p, "CashValue", "可兑换 $", {236, -160});
  mine.upgradeButton =
      UiKit::MakeButton(p, ObjectPath::Name(MiningPaths::kUpgrade), "升级设备", Style::Primary,
                        {{-236, 225}, {440, 130}, {0.5f, 0}}, m, call(&BitcoinUpgradeManager::UpgradeMachine));
  mine.cashButton =
      UiKit::MakeButton(p, ObjectPath::Name(MiningPaths::kCash), "兑换现金", Style::Buy,
                        {{236, 225}, {440, 130}, {0.5f, 0}}, m, call(&BitcoinUpgradeManager::CashBitcoins));
  UiKit::MakeButton(p, ObjectPath::Name(MiningPaths::kBack), "返回", Style::Secondary,
                    {{0, 82}, {UiKit::kButtonWidth, 124}, {0.5f, 0}}, m, call(&BitcoinUpgradeManager::GoBack));

  // The finger points at the upgrade button during the last tutorial step.
  Sprite hand;
  hand.kind = SpriteKind::Finger;
  Image* finger = UiKit::MakeImage(c, ObjectPath::Name(MiningPaths::kFinger), hand, Color::white(),
                                   {{330, 260}, {170, 170}, {0, 0}});
  // The finger must let taps through to whatever it covers, or it would block the button it points
  // at.
  finger->raycastTarget = false;
  finger->gameObject()->SetActive(false);
  mine.finger = finger->gameObject();

  GameObject* tp = nullptr;
  GameObject* tutorial = Modal(c, MiningPaths::kTutorial, MiningPaths::kTutorialPanel, {900, 760}, &tp);
  UiKit::MakeText(tp->transform(), "Title", "你的矿场", UiKit::kTitle, UiKit::kText, {{0, -100}, {840, 100}, {0.5f, 1}},
                  true);
  // This is the wording of the first step. The text is handed to the manager so that later steps
  // can reuse the same panel.
  mine.tutorialText = UiKit::MakeText(tp->transform(), "Text", "这是你的比特币矿场。矿机会一直为你挖矿，离线时也不停。",
                                      UiKit::kBody, UiKit::kText, {{0, 40}, {780, 260}});
  UiKit::MakeButton(tp->transform(), ObjectPath::Name(MiningPaths::kTutorialNext), "下一步", Style::Primary,
                    {{0, 90}, {UiKit::kButtonWidth, 140}, {0.5f, 0}}, m, call(&BitcoinUpgradeManager::NextTutorial));
  mine.tutorialObject = tutorial;

  GameObject* wp = nullptr;
  GameObject* welcome = Modal(c, MiningPaths::kWelcome, MiningPaths::kWelcomePanel, {900, 860}, &wp);
  UiKit::MakeText(wp->transform(), "Title", "欢迎回来", UiKit::kTitle, UiKit::kText, {{0, -100}, {840, 100}, {0.5f, 1}},
                  true);
  UiKit::MakeText(wp->transform(), "Caption", "你离开了", UiKit::kBody, UiKit::kMuted,
                  {{0, -210}, {840, 70}, {0.5f, 1}});
  // Only the time away and the amount mined vary, so only these two texts are kept; their contents
  // here are starting values.
  mine.timeElapsedText = UiKit::MakeText(wp->transform(), "Time", "00:00", UiKit::kNumber, UiKit::kText,
                                         {{0, -290}, {840, 90}, {0.5f, 1}}, true);
  UiKit::MakeText(wp->transform(), "Mined", "矿机为你挖到", UiKit::kBody, UiKit::kMuted, {{0, 40}, {840, 70}});
  mine.earningsText =
      UiKit::MakeText(wp->transform(), "Earnings", "0.00 货币!", 88, UiKit::kGold, {{0, -60}, {840, 120}}, true);
  UiKit::MakeButton(wp->transform(), ObjectPath::Name(MiningPaths::kCollect), "领取", Style::Primary,
                    {{0, 90}, {UiKit::kButtonWidth, 140}, {0.5f, 0}}, m, call(&BitcoinUpgradeManager::CollectBitcoins));
  mine.welcomeObject = welcome;
}

}  // namespace

// Creates the manager first, because both builders write into its fields and the buttons bind to
// it. The fields are still empty when AddComponent returns, so nothing in the manager may rely on
// them until both builders are done. The builders do not read each other's results.
void BuildBitcoinMiningScene() {
  GameObject* go = GameObject::Create("BitcoinUpgradeManager");
  auto* mine = go->AddComponent<BitcoinUpgradeManager>();
  BuildRoom(*mine);
  BuildUi(*mine);
}
