/*
 * Sets up the display of the trading machine on offer: a pedestal with a glowing rim, and on it a
 * reduced model whose screen shows the name and trade limit. The tier index selects one catalogue
 * entry, which supplies the accent colour, housing width and texts. The model's parts hang from
 * nested parents, so scale and tilt are each set once.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ExactAmount.h"
#include "game/scenes/catalogue/TradeMachines.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace Desk {

void BuildShowroom(Transform* root, int32_t offeredTier) {
  const auto& tiers = TradeMachines::All();
  // Must come before the clamp below, which would turn an empty list into index -1.
  if (tiers.empty()) return;
  // An index outside the list falls back to the last tier: with 5 tiers, both -1 and 5 become 4.
  if (offeredTier < 0 || static_cast<size_t>(offeredTier) >= tiers.size())
    offeredTier = static_cast<int32_t>(tiers.size()) - 1;
  const TradeMachineTier& offer = tiers[static_cast<size_t>(offeredTier)];

  GameObject* showroom = GameObject::Create(ObjectPath::Name(DeskPaths::kShowroom), root);
  showroom->transform()->SetLocalPosition(kShowroomPosition);
  showroom->transform()->SetLocalEulerAngles({0, kShowroomYaw, 0});
  Transform* s = showroom->transform();
  GameObject* pedestal = CreatePrimitive(PrimitiveType::Cylinder, "Pedestal", s, Color::Hex(0xE8E8EE));
  pedestal->transform()->SetLocalPosition({0, 0.5f, 0});
  pedestal->transform()->SetLocalScale({0.8f, 0.5f, 0.8f});
  GameObject* glow = CreatePrimitive(PrimitiveType::Cylinder, "Glow", s, offer.accent);
  // The glow is a little wider than the pedestal, 0.84 against 0.8, and its middle is just above
  // the top at 1.0, so it shows as a rim.
  glow->transform()->SetLocalPosition({0, 1.01f, 0});
  glow->transform()->SetLocalScale({0.84f, 0.012f, 0.84f});
  glow->GetComponent<MeshRenderer>()->material().emission = offer.accent * 0.6f;

  // The offered machine, a little smaller than the desk's.
  GameObject* model = GameObject::Create("Model", s);
  model->transform()->SetLocalPosition({0, 1.02f, 0});
  // The scale covers the base, neck, housing and canvas together; the sizes below are therefore
  // given before reduction.
  model->transform()->SetLocalScale({0.62f, 0.62f, 0.62f});
  Transform* m = model->transform();
  const Color graphite = Color::Hex(0x2B2F36);
  Block(m, "Base", {0, 0.025f, 0.05f}, {0.5f, 0.05f, 0.3f}, graphite);
  Block(m, "Neck", {0, 0.2f, 0.1f}, {0.12f, 0.34f, 0.07f}, graphite);
  GameObject* mount = GameObject::Create("ScreenMount", m);
  mount->transform()->SetLocalPosition({0, 0.78f, 0});
  mount->transform()->SetLocalEulerAngles({11.3f, 0, 0});
  // Height of the screen in model units, canvas height times canvas scale. Housing and trim are
  // derived from it, so they fit if the canvas changes.
  float h = kScreenCanvas.y * kScreenScale;
  Block(mount->transform(), "Housing", {0, 0, 0.13f}, {offer.width, h + 0.08f, 0.25f}, graphite);
  Block(mount->transform(), "TrimTop", {0, h * 0.5f + 0.045f, 0.05f}, {offer.width + 0.01f, 0.02f, 0.1f}, offer.accent);
  Block(mount->transform(), "TrimBottom", {0, -h * 0.5f - 0.045f, 0.05f}, {offer.width + 0.01f, 0.02f, 0.1f},
        offer.accent);
  GameObject* screen = MakeWorldCanvas(mount->transform(), "Screen", kScreenCanvas, kScreenScale);
  // The housing's front is at 0.005 and the trim's at 0, so -0.002 keeps the canvas in front of
  // both.
  screen->transform()->SetLocalPosition({0, 0, -0.002f});
  UiKit::MakeBackdrop(screen->transform(), "Bg", Color::Hex(0x0D1220))->raycastTarget = false;
  UiKit::MakeText(screen->transform(), "New", "新交易机", 56, UiKit::kText, {{0, 130}, {600, 80}}, true);
  UiKit::MakeText(screen->transform(), "Name", offer.name, 64, offer.accent, {{0, 20}, {600, 90}}, true);
  // The text starts empty because ShowNumberIn is handed the wording and the amount to put into
  // it.
  ExactAmount::ShowNumberIn(
      UiKit::MakeText(screen->transform(), "Limit", "", 48, UiKit::kGold, {{0, -100}, {600, 70}}, true), "交易限额 ${}",
      offer.maxTradeAmount);
}

}  // namespace Desk
