#include "game/trading/MoneyCollectScript.h"

#include <vector>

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
  StartRoutine(Burst());
}

// Each burst keeps its own bills, so a second burst never loses the first one's; every bill
// leaves as it lands in the counter, and the sweep 1.5 s after the last one takes any left.
// The motion runs on unscaled time: a pause (an ad, the exit panel) cannot hold it mid-air.
Routine MoneyCollectScript::Burst() {
  std::vector<Ref<RectTransform>> burst;
  for (int i = 0; i < kBillCount; ++i) {
    RectTransform* bill = MakeBill();
    bill->SetPosition(Vector3(zeroPosition));
    burst.emplace_back(bill);
    moneyBits.emplace_back(bill);
    Vector2 spot = zeroPosition + Random::insideUnitCircle() * kSpreadRadius;
    DOMove(*bill, Vector3(spot), 0.5f)->SetUpdate(true);
    DORotate(*bill, {0, Random::value() * 360, 0}, 0.5f)->SetUpdate(true);
    co_await NextFrame{};
  }
  co_await WaitUnscaled{0.25f};
  for (auto& b : burst) {
    if (RectTransform* bill = b.Get()) FlyHome(*bill);
    co_await NextFrame{};
  }
  co_await WaitUnscaled{1.5f};
  for (auto& b : burst)
    if (b) Destroy(b->gameObject());
  Prune();
}

void MoneyCollectScript::FlyHome(RectTransform& bill) {
  Vector3 end = target ? target->position() : Vector3(zeroPosition);
  Ref<GameObject> go = bill.gameObject();
  DOMove(bill, end, 0.75f)->SetEase(Ease::OutBack)->SetUpdate(true)->OnComplete([go] {
    if (go) Destroy(go.Get());
  });
  DORotate(bill, {0, 0, 0}, 0.75f)->SetUpdate(true);
}

void MoneyCollectScript::Prune() {
  std::erase_if(moneyBits, [](const Ref<RectTransform>& b) { return !b || b->gameObject()->isDestroying(); });
}

void MoneyCollectScript::GoToTarget() {
  for (auto& b : moneyBits)
    if (RectTransform* bill = b.Get()) FlyHome(*bill);
}

void MoneyCollectScript::DestroyAll() {
  for (auto& bill : moneyBits)
    if (bill) Destroy(bill->gameObject());
  moneyBits.clear();
}

// Hidden mid-flight (a scene change, a panel that hides the overlay), the bills go with it
// rather than wait frozen for the next show.
void MoneyCollectScript::OnDisable() { DestroyAll(); }
