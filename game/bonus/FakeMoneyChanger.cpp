/*
 * Runs one bill from the table to the shredder or the box. The lamp's trigger events switch a
 * forgery between its two looks, a press shreds the bill and reports it to FakeMoneyManager, and
 * the manager later calls LiftMoney on its bills. Once the exploded flag is set, presses and
 * lifting do nothing.
 */
#include "game/bonus/FakeMoneyChanger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/bonus/FakeMoneyManager.h"
#include "game/bonus/UIFakeMoney.h"

using namespace engine;

namespace {
// Kinematic moves go through the body so the trigger pairs follow the bill.
TweenPtr MoveBody(Rigidbody& body, Vector3 end, float seconds) {
  Ref<Rigidbody> ref(&body);
  return Tweens::To([ref] { return ref->position(); },
                    [ref](Vector3 p) {
                      if (ref) ref->MovePosition(p);
                    },
                    end, seconds)
      ->SetTarget(&body);
}
TweenPtr RotateBody(Rigidbody& body, Quaternion end, float seconds) {
  Ref<Rigidbody> ref(&body);
  return Tweens::To([ref] { return ref->transform()->rotation(); },
                    [ref](Quaternion q) {
                      if (ref) ref->MoveRotation(q);
                    },
                    end, seconds)
      ->SetTarget(&body);
}
}  // namespace

void FakeMoneyChanger::Awake() {
  rb = gameObject()->GetComponent<Rigidbody>();
  coll = gameObject()->GetComponent<Collider>();
}

void FakeMoneyChanger::ShowMark(bool mark) {
  SetActive(moneys[0], !mark);
  SetActive(moneys[1], mark);
}

void FakeMoneyChanger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject()->CompareTag(kLampTag)) return;
  // A lamp passing over a shredded forgery must not bring its marked look back.
  if (IsFake && !exploded) ShowMark(true);
}

void FakeMoneyChanger::OnTriggerExit(Collider& other) {
  if (!other.gameObject()->CompareTag(kLampTag)) return;
  if (IsFake) ShowMark(false);
}

void FakeMoneyChanger::OnPointerDown() {
  if (exploded) return;
  FakeMoneyManager* manager = FakeMoneyManager::instance;
  // Once the score shows, the bills belong to the box.
  if (manager && manager->collecting) return;
  if (manager)
    if (UIFakeMoney* ui = manager->ui.Get()) ui->HideTutorial();
  // From here on a second press returns at the top, so one bill is not scored twice.
  exploded = true;
  if (Collider* c = coll.Get()) c->SetEnabled(false);
  if (manager) {
    // A forgery scores 0 and a genuine bill -1; the manager also counts the forgeries by that 0.
    manager->AddScore(IsFake ? 0 : -1);
    manager->ExplodeMoney(transform()->position());
  }
  SetActive(moneys[0], false);
  SetActive(moneys[1], false);
}

void FakeMoneyChanger::LiftMoney() {
  if (exploded) return;
  Rigidbody* body = rb.Get();
  if (!body) return;
  // The bill may be gone by the time the lift ends, so the callback holds a reference and looks
  // everything up again. Turn and flight then start together and both last 0.75 seconds.
  Ref<FakeMoneyChanger> self(this);
  MoveBody(*body, body->position() + Vector3{0, kLiftHeight, 0}, kLiftSeconds)->OnComplete([self] {
    FakeMoneyChanger* bill = self.Get();
    Rigidbody* b = bill ? bill->rb.Get() : nullptr;
    if (!b || !FakeMoneyManager::instance) return;
    RotateBody(*b, Quaternion::Euler(0, 90, 0), kToBoxSeconds);
    MoveBody(*b, FakeMoneyManager::instance->GetSlotPosition(), kToBoxSeconds);
  });
}
