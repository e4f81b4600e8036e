/*
 * CollectMoney fixes the start point and runs a chain that hands itself on by timers: Spread makes
 * the bills, GoToTarget starts Gather, and DestroyAll removes them. The moneyBits list links these
 * stages, so it has to stay filled until the last one.
 */
#include "game/trading/MoneyCollectScript.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

RectTransform* MoneyCollectScript::MakeBill() {
  GameObject* go = GameObject::CreateUI("moneyBit", transform());
  RectTransform* rt = go->transform()->AsRect();
  auto* image = go->AddComponent<Image>();
  image->raycastTarget = false;
  if (moneyImage) {
    RectTransform* model = moneyImage->rectTransform();
    rt->anchorMin = model->anchorMin;
    rt->anchorMax = model->anchorMax;
    rt->pivot = model->pivot;
    rt->sizeDelta = model->sizeDelta;
    image->color = moneyImage->color;
    image->sprite = moneyImage->sprite;
  } else {
    rt->sizeDelta = {120, 60};
    image->sprite.kind = SpriteKind::Bill;
  }
  // A random entry replaces the sprite chosen above; with an empty list that one stays.
  if (!sprites.empty())
    image->sprite = sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))];
  go->SetActive(true);
  return rt;
}

void MoneyCollectScript::CollectMoney() {
  zeroPosition = Vector2(transform()->position());
  StartRoutine(Spread());
}

Routine MoneyCollectScript::Spread() {
  for (int i = 0; i < kBillCount; ++i) {
    if (i == 0) moneyBits.clear();
    RectTransform* bill = MakeBill();
    bill->SetPosition(Vector3(zeroPosition));
    moneyBits.emplace_back(bill);
    Vector2 spot = zeroPosition + Random::insideUnitCircle() * kSpreadRadius;
    DOMove(*bill, Vector3(spot), 0.5f);
    DORotate(*bill, {0, Random::value() * 360, 0}, 0.5f);
    co_await NextFrame{};
  }
  // The 0.25 s count from the last bill, not from the start of the burst.
  Invoke("GoToTarget", 0.25f, [this] { GoToTarget(); });
}

void MoneyCollectScript::GoToTarget() { StartRoutine(Gather()); }

Routine MoneyCollectScript::Gather() {
  for (size_t i = 0; i < moneyBits.size(); ++i) {
    // A bill destroyed in the meantime is skipped, but its frame is still waited.
    if (RectTransform* bill = moneyBits[i].Get()) {
      // The target is read anew for each bill, so later bills follow a counter that moves.
      Vector3 end = target ? target->position() : Vector3(zeroPosition);
      DOMove(*bill, end, 0.75f)->SetEase(Ease::OutBack);
      DORotate(*bill, {0, 0, 0}, 0.75f);
    }
    co_await NextFrame{};
  }
  // Twice the 0.75 s flight, so the last bill lands before it is removed.
  Invoke("DestroyAll", 1.5f, [this] { DestroyAll(); });
}

void MoneyCollectScript::DestroyAll() {
  for (auto& bill : moneyBits)
    if (bill) Destroy(bill->gameObject());
  moneyBits.clear();
}
