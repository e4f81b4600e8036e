/*
 * Builds the currency exchange machine out of blocks, one world-space screen, a card slot, a push
 * button and a bill dispenser. The ExchangeScript is added to the machine's root first, so the
 * button's handler can point at it while the rest is still being made. The parts it drives are
 * gathered in local variables and handed over in one run of assignments at the end, just before
 * the function returns the script. A press on the gold button calls Exchange on that script, which
 * also gets a factory for making bills.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/PrimitiveCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/possessions/Click3DButton.h"
#include "game/possessions/ClickSlot.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/trading/AttentionAnimation.h"
#include "game/trading/ExchangeScript.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace Desk {

namespace {

const Color kTeal = Color::Hex(0x1ABC9C);
const Color kTealDark = Color::Hex(0x117864);
const Color kSlot = Color::Hex(0x0B0F1A);
const Color kBillGreen = Color::Hex(0x2E8B57);

using Box = UiKit::Box;

// One dispensed bill: a green note with the "$" face up.
GameObject* MakeBill(Transform* parent) {
  GameObject* bill = GameObject::Create("Bill", parent);
  Block(bill->transform(), "Paper", {0, 0, 0}, {0.16f, 0.004f, 0.08f}, kBillGreen);
  GameObject* face = GameObject::Create("Face", bill->transform());
  // The paper is 0.004 thick, so its top is at 0.002; the face floats 0.0005 above that, which
  // keeps the two surfaces from flickering through each other.
  face->transform()->SetLocalPosition({0, 0.0025f, 0});
  face->transform()->SetLocalEulerAngles({90, 180, 0});
  auto* sprite = face->AddComponent<SpriteRenderer>();
  sprite->sprite.kind = SpriteKind::Bill;
  sprite->sprite.label = "$100";
  sprite->size = {0.158f, 0.078f};
  return bill;
}

// One side of the rate gauge. The pivot is on the edge where the halves meet, and the fill starts
// from that same edge, so a growing fillAmount spreads outward, red to the left and green to the
// right. At 0.5 a half shows 110 of its 220 units.
Image* GaugeHalf(Transform* parent, const std::string& name, Color color, bool left) {
  Image* img =
      UiKit::MakeImage(parent, name, Sprite{}, color, {{0, 0}, {220, 36}, {0.5f, 0.5f}, {left ? 1.0f : 0.0f, 0.5f}});
  img->type = ImageType::Filled;
  img->fillMethod = FillMethod::Horizontal;
  img->fillOrigin = left ? 1 : 0;
  img->fillAmount = 0;
  return img;
}

}  // namespace

ExchangeScript* BuildExchangeMachine(Transform* root) {
  GameObject* atm = GameObject::Create(ObjectPath::Name(DeskPaths::kExchangeMachine), root);
  atm->transform()->SetLocalPosition(kExchangePosition);
  Transform* a = atm->transform();
  auto* exchange = atm->AddComponent<ExchangeScript>();

  // The body is 0.5 deep and centred, so its front is at z 0.25; parts meant to be seen from the
  // front have to reach past that.
  Block(a, ObjectPath::Name(DeskPaths::kAtmBody), {0, 0.8f, 0}, {0.84f, 1.6f, 0.5f}, kTeal);
  Block(a, "Crown", {0, 1.63f, 0.02f}, {0.88f, 0.08f, 0.56f}, kTealDark);
  Block(a, "Plinth", {0, 0.04f, 0.02f}, {0.88f, 0.08f, 0.54f}, kTealDark);
  Block(a, "Bezel", {0, 1.2f, 0.27f}, {0.66f, 0.54f, 0.04f}, kTealDark);

  // Screen, square to the exchange view (pitch 11.3, turned to face +Z).
  GameObject* screen = MakeWorldCanvas(a, ObjectPath::Name(DeskPaths::kAtmScreen), kAtmCanvas, kAtmScale);
  // The bezel's front is at 0.27 + 0.02 = 0.29, so the screen's centre sits 0.02 ahead of it.
  screen->transform()->SetLocalPosition({0, 1.2f, 0.31f});
  screen->transform()->SetLocalEulerAngles({11.3f, 180, 0});
  Transform* s = screen->transform();
  UiKit::MakeBackdrop(s, ObjectPath::Name(DeskPaths::kAtmScreenBg), Color::Hex(0x0D1220))->raycastTarget = false;
  Text* title = Label(s, "Title", "货币兑换", 36, UiKit::kMuted, {{0, -26}, {480, 44}, {0.5f, 1}, {0.5f, 1}}, true);
  Text* euro = Label(s, ObjectPath::Name(DeskPaths::kAtmAmount), "€0", 64, UiKit::kGold,
                     {{0, -84}, {480, 76}, {0.5f, 1}, {0.5f, 1}}, true);

  GameObject* insert = UiKit::MakeGroup(s, ObjectPath::Name(DeskPaths::kAtmInsertCard));
  Label(insert->transform(), ObjectPath::Name(DeskPaths::kAtmInsertCardAsk), "请插入银行卡", 44, UiKit::kText,
        Centre({0, -10}, {480, 56}), true);
  Label(insert->transform(), "How", "按住屏幕推入卡片", 32, UiKit::kMuted, Centre({0, -70}, {480, 44}));
  Image* cardIcon = UiKit::MakeImage(insert->transform(), "CardIcon", UiKit::Rounded(10, 0), Color::Hex(0x2F6FD6),
                                     Centre({0, -150}, {130, 80}));
  UiKit::MakeImage(cardIcon->transform(), "Chip", UiKit::Rounded(4, 0), UiKit::kGold, Centre({-30, 8}, {30, 22}));

  GameObject* rateMenu = UiKit::MakeGroup(s, ObjectPath::Name(DeskPaths::kAtmExchange));
  Text* dollars = Label(rateMenu->transform(), ObjectPath::Name(DeskPaths::kAtmDollars), "$0", 72, UiKit::kGreen,
                        Centre({0, -10}, {480, 84}), true);
  // The group is 440 wide, the two 220 halves side by side. The track is 452 by 44 and leaves a
  // border of 6 at the ends and 4 above and below. Creation order is drawing order here: track,
  // halves, then the par line on top.
  GameObject* gauge =
      UiKit::MakeGroup(rateMenu->transform(), ObjectPath::Name(DeskPaths::kAtmGauge), Centre({0, -86}, {440, 36}));
  UiKit::MakeImage(gauge->transform(), ObjectPath::Name(DeskPaths::kAtmGaugeTrack), UiKit::Rounded(8, 0),
                   Color::Hex(0x2A3350), Centre({0, 0}, {452, 44}));
  Image* redHalf = GaugeHalf(gauge->transform(), "Red", UiKit::kRed, true);
  Image* greenHalf = GaugeHalf(gauge->transform(), "Green", UiKit::kGreen, false);
  UiKit::MakeImage(gauge->transform(), "Par", Sprite{}, UiKit::kText, Centre({0, 0}, {4, 52}));
  Label(rateMenu->transform(), "Low", "0.75", 28, UiKit::kRed, Centre({-200, -128}, {100, 36}));
  Label(rateMenu->transform(), "Even", "1.00", 28, UiKit::kMuted, Centre({0, -128}, {100, 36}));
  Label(rateMenu->transform(), "High", "1.25", 28, UiKit::kGreen, Centre({200, -128}, {100, 36}));
  Label(rateMenu->transform(), "Press", "时机合适就按兑换!", 32, UiKit::kGold, Centre({0, -178}, {480, 44}), true);

  GameObject* resultMenu = UiKit::MakeGroup(s, "Result");
  Label(resultMenu->transform(), "Caption", "已取出", 36, UiKit::kMuted, Centre({0, 0}, {480, 48}));
  Text* result =
      Label(resultMenu->transform(), "Withdrawn", "$0", 80, UiKit::kGreen, Centre({0, -80}, {480, 96}), true);

  // Card slot with its pulse, and the card pushed into it.
  auto slotMaterial = std::make_shared<Material>(ExchangeScript::kSlotGreen, "CardSlot");
  slotMaterial->emission = Color(0.05f, 0.25f, 0.12f);
  GameObject* slot = PressableBlock(a, "CardSlot", {0.22f, 0.86f, 0.355f}, {0.15f, 0.03f, 0.012f}, kSlot);
  // The renderer and the script hold the same material object, so a colour set on it through the
  // script shows on the slot. The kSlot colour given to PressableBlock no longer counts once this
  // replaces its material.
  slot->GetComponent<MeshRenderer>()->sharedMaterial = slotMaterial;
  slot->AddComponent<ClickSlot>();
  Block(a, "CardReader", {0.22f, 0.86f, 0.3f}, {0.22f, 0.1f, 0.1f}, kTealDark);
  // The card is 0.13 long around z 0.4, so its rear end at 0.335 starts out inside the reader,
  // whose front is at 0.35.
  GameObject* card = Block(a, ObjectPath::Name(DeskPaths::kAtmCard), {0.22f, 0.86f, 0.4f}, {0.11f, 0.006f, 0.13f},
                           Color::Hex(0x2F6FD6));
  // As a child of the card, the chip is measured in card sizes: its underside is at 0.8 - 0.3 =
  // 0.5, right on the card's top face.
  Block(card->transform(), "Chip", {-0.2f, 0.8f, 0.2f}, {0.3f, 0.6f, 0.2f}, UiKit::kGold);

  // The exchange button on its ledge.
  Block(a, "Ledge", {0, 0.72f, 0.36f}, {0.74f, 0.05f, 0.24f}, kTealDark);
  GameObject* buttonHolder = GameObject::Create(ObjectPath::Name(DeskPaths::kExchangeButtonHolder), a);
  // Set back on the ledge, so the disc leaves the label on the ledge's front readable.
  buttonHolder->transform()->SetLocalPosition({-0.16f, 0.76f, 0.32f});
  GameObject* button = CreatePrimitiveWithCollider(
      PrimitiveType::Cylinder, ObjectPath::Name(DeskPaths::kExchangeButton), buttonHolder->transform(), UiKit::kGold);
  button->transform()->SetLocalScale({0.2f, 0.025f, 0.2f});
  auto* press = button->AddComponent<Click3DButton>();
  press->exchangeScript = exchange;
  press->myClickEvent.AddListener(exchange, [exchange] { exchange->Exchange(); });
  auto* attention = button->AddComponent<AttentionAnimation>();
  GameObject* ledgeLabel = MakeWorldCanvas(a, ObjectPath::Name(DeskPaths::kLedgeLabel), {300, 64}, 0.0009f);
  ledgeLabel->transform()->SetLocalPosition({-0.16f, 0.714f, 0.485f});
  ledgeLabel->transform()->SetLocalEulerAngles({0, 180, 0});
  Label(ledgeLabel->transform(), ObjectPath::Name(DeskPaths::kLedgeLabelText), "兑换", 52, UiKit::kText,
        Centre({0, 0}, {300, 64}), true);

  // Bills come out of the dispenser toward the player.
  Block(a, "DispenserSlot", {0, 0.5f, 0.255f}, {0.36f, 0.05f, 0.02f}, kSlot);
  GameObject* dispenser = GameObject::Create("Dispenser", a);
  // This point is 0.05 behind the body's front, so a bill placed on it starts inside the cabinet.
  dispenser->transform()->SetLocalPosition({0, 0.5f, 0.2f});

  exchange->green = greenHalf;
  exchange->red = redHalf;
  // The order is that of a visit: insert the card, watch the rate, take the money. Code that picks
  // a menu by number depends on it.
  exchange->menus = {insert, rateMenu, resultMenu};
  exchange->card = card->transform();
  // Read back from the card, so moving the card's block above also moves the position recorded
  // here.
  exchange->cardStartingPosition = card->transform()->localPosition();
  exchange->buttonAnimation = attention;
  exchange->money = [](Transform* parent) { return MakeBill(parent); };
  exchange->dispenser = dispenser->transform();
  exchange->euroText = euro;
  exchange->dollarText = dollars;
  exchange->resultMoney = result;
  exchange->exchangeTypeText = title;
  exchange->slotMaterial = slotMaterial;
  exchange->darkGreen = Color::Hex(0x0B5D2A);
  return exchange;
}

}  // namespace Desk
