#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/catalogue/CharacterFigure.h"
#include "game/scenes/desk/DeskBuilder.h"
#include "game/trading/GameManager.h"
#include "game/ui/ConfettiBurst.h"
#include "game/ui/ConfettiOverlay.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/PersistentUiPaths.h"

using namespace engine;

namespace Desk {

namespace {

// The desk's bursts differ only in how many pieces fly and how fast.
ParticleSystem* Confetti(Transform* parent, const std::string& name, Vector3 position, int count, float speed) {
  return ConfettiBurst{.count = count, .speed = speed, .lifetime = 2.2f, .size = 0.05f, .spread = 50}.Make(parent, name,
                                                                                                           position);
}

}  // namespace

void BuildCharacters(Transform* root, GameManager& gm) {
  const auto& looks = CharacterFigure::Looks();
  for (size_t i = 0; i < looks.size(); ++i) {
    const int index = static_cast<int>(i);
    Animator* anim = CharacterFigure::Build(root, index, ObjectPath::Name(DeskPaths::Character(index)));
    anim->transform()->SetLocalPosition(kCharacterPosition);
    anim->transform()->SetLocalEulerAngles({0, kCharacterYaw, 0});
    anim->gameObject()->SetActive(false);
    gm.animator.emplace_back(anim);
  }
}

void BuildEffects(Transform* root, GameManager& gm) {
  GameObject* effects = GameObject::Create(ObjectPath::Name(DeskPaths::kEffects), root);
  Transform* e = effects->transform();
  // Around the character when the day is won.
  // One burst that is over in a little more than two seconds: the result window is read, not
  // waited out.
  ParticleSystem* character = Confetti(e, "Confetti", kCharacterPosition + Vector3{0, 2.2f, 0}, 120, 2.5f);
  gm.confetti = character;
  // Over the desk for a trade or tax success, over the exchange machine for an exchange.
  gm.confettiDesk = Confetti(e, "ConfettiDesk", kMachinePosition + Vector3{0, 1.5f, 0.2f}, 90, 3);
  gm.confettiAtm = Confetti(e, "ConfettiAtm", kExchangePosition + Vector3{0, 1.8f, 0.3f}, 90, 3);
  // One per new-purchase slot; slot 4 also marks a machine upgrade.
  // Slots 0 to 3 around the character (seen when the day's scene opens), slot 4 over the
  // showroom, where an upgrade is celebrated.
  for (int i = 0; i < 4; ++i) {
    float x = -0.9f + 0.6f * static_cast<float>(i);
    gm.purchaseConfetties.emplace_back(Confetti(e, "PurchaseConfetti" + std::to_string(i),
                                                kCharacterPosition + Vector3{x, 2.4f, 0.3f * static_cast<float>(i % 2)},
                                                60, 2.5f));
  }
  gm.purchaseConfetties.emplace_back(
      Confetti(e, "PurchaseConfetti4", kShowroomPosition + Vector3{0, 2.2f, 0}, 90, 2.5f));
  gm.giftConfetti = Confetti(e, "GiftConfetti", {9.04f, 2.6f, -13.56f}, 100, 3);
  // Every burst also falls in front of the menus, the result window above all.
  std::vector<ParticleSystem*> bursts = {gm.confetti.Get(), gm.confettiDesk.Get(), gm.confettiAtm.Get(),
                                         gm.giftConfetti.Get()};
  for (auto& p : gm.purchaseConfetties) bursts.push_back(p.Get());
  // Around the result window, the wheel and the cash: nothing the player reads is covered.
  ConfettiOverlay::Create(
      bursts, "Celebration",
      {PersistentUiPaths::kResultPanel, PersistentUiPaths::kLevelText, GiftWindowPaths::kRim, GiftWindowPaths::kTitle,
       GiftWindowPaths::kPercent, GiftWindowPaths::kBoxCaption, PersistentUiPaths::kMoneyBar});
  GameObject* holder = GameObject::Create("GiftHolder", root);
  holder->transform()->SetLocalPosition({9.04f, 1.45f, -13.56f});
  // Gifts are the catalogue's full-size cars and boats: shown as a model on the desk's scale.
  holder->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
  gm.giftHolder = holder->transform();
}

}  // namespace Desk
