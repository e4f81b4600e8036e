/*
 * Drives the fake-money level from laying out the bills to the final score. Start deals the bills
 * and picks the forgeries, the camera moves in, and StartProcess then opens the level and sets the
 * lamp sweeping. Pressed bills report back through AddScore, and the last forgery schedules
 * CollectRealBills, which shows the result while LiftBills sends the bills off one after another.
 * Bills reach the manager through the static instance, set in Awake.
 */
#include "game/bonus/FakeMoneyManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/bonus/FakeMoneyChanger.h"
#include "game/bonus/UIFakeMoney.h"
#include "game/core/MyExtensions.h"

using namespace engine;

FakeMoneyManager* FakeMoneyManager::instance = nullptr;

void FakeMoneyManager::Awake() {
  instance = this;
  if (Light* l = directLight.Get()) l->intensity = kRoomLight;
}

void FakeMoneyManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void FakeMoneyManager::Start() {
  const Vector3 first = !slots.empty() && slots[0] ? slots[0]->position() : Vector3{};
  for (int i = 0; i < kBills; ++i) {
    // The row runs towards negative x: with upScale 0.37 the fifth bill lies 4 * 0.37 = 1.48 from
    // the first.
    const Vector3 at = first + Vector3{-1, 0, 0} * (static_cast<float>(i) * upScale);
    GameObject* bill = Instantiate(moneyTemplate, nullptr, at, Quaternion::identity());
    if (!bill) continue;
    bill->name = "Bill" + std::to_string(i + 1);
    if (auto* changer = bill->GetComponent<FakeMoneyChanger>()) moneyList.emplace_back(changer);
  }
  // The upper bound is exclusive, so this gives 2 or 3.
  fakeCount = Random::Range(2, 4);
  // Marking the head of a shuffled list picks distinct bills at random. LiftBills later walks this
  // same order, not the order on the table.
  MyExtensions::Shuffle(moneyList);
  for (size_t i = 0; i < moneyList.size() && i < static_cast<size_t>(fakeCount); ++i)
    if (FakeMoneyChanger* bill = moneyList[i].Get()) bill->IsFake = true;

  Invoke("MoveCamera", 0.5f, [this] {
    Transform* c = cam.Get();
    if (!c) {
      StartProcess();
      return;
    }
    DOMove(*c, kCameraPosition, 1.0f)->SetEase(Ease::InOutSine)->OnComplete([this] { StartProcess(); });
  });
}

void FakeMoneyManager::StartProcess() {
  if (UIFakeMoney* u = ui.Get()) u->StartLevel();
  if (Rigidbody* lamp = blackLight.Get()) {
    Ref<Rigidbody> ref(lamp);
    blackLightTween = Tweens::To([ref] { return ref->position(); },
                                 [ref](Vector3 p) {
                                   if (ref) ref->MovePosition(p);
                                 },
                                 kLampSweepEnd, kLampSweepSeconds)
                          ->SetEase(Ease::InOutSine)
                          ->SetLoops(-1, LoopType::Yoyo)
                          ->SetTarget(lamp);
  }
  if (Light* l = directLight.Get()) DOIntensity(*l, kRoomLightDimmed, 1.0f);
}

void FakeMoneyManager::AddScore(int32_t value) {
  if (value == 0) ++moneyAdded;
  score += value;
  Log::Debug("score" + std::to_string(score));
  // Only the last forgery ends the level; a genuine bill shredded after it must not collect again.
  if (value == 0 && moneyAdded == fakeCount) Invoke("CollectRealBills", kCollectDelay, [this] { CollectRealBills(); });
}

void FakeMoneyManager::CollectRealBills() {
  if (collecting) return;
  // Bills ignore presses from here on. During the delay before this call presses still count, so a
  // genuine bill shredded then lowers the score.
  collecting = true;
  // The bills fly into the box while the result is already counting.
  StartRoutine(LiftBills());
  if (UIFakeMoney* u = ui.Get()) {
    u->EndLevel(true);
    // The score is 0 or below; one genuine bill shredded gives -1 + 5 = 4.
    u->SetScore(score + kBills);
  }
}

Routine FakeMoneyManager::LiftBills() {
  for (size_t i = 0; i < moneyList.size(); ++i) {
    if (FakeMoneyChanger* bill = moneyList[i].Get()) bill->LiftMoney();
    // Shredded bills use up their step as well: the forgeries head the list, so with three of them
    // the first genuine bill leaves after 3 * 0.25 = 0.75 seconds.
    co_await WaitSeconds{kCollectStep};
  }
}

void FakeMoneyManager::ExplodeMoney(Vector3 position) {
  ParticleSystem* ps = moneyExplosion.Get();
  if (!ps) return;
  ps->transform()->SetPosition(position);
  ps->Play();
}

Vector3 FakeMoneyManager::GetSlotPosition() const {
  const Vector3 box = slot ? slot->position() : Vector3{};
  return box + Vector3{0, 0.1f, 0};
}

void FakeMoneyManager::HideTutorial() {
  if (UIFakeMoney* u = ui.Get()) u->HideTutorial();
}
