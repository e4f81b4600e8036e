/*
 * Tweens the camera between fixed stops and stops chosen by screen aspect. The MoveTo methods
 * return a sequence whose one-second position move sets the length, with rotation and sometimes
 * field of view inserted beside it. The other moves start loose tweens and return nothing to wait
 * on. Start reads aspectindex once, and the aspect lists are indexed with it from then on.
 */
#include "game/trading/CameraScript.h"

#include "engine/core/Context.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"

using namespace engine;

namespace {

// An empty list gives the fallback, and an index outside the list, negative ones included, gives
// the last entry. With the three default nearClip values, index 5 yields 0.9.
template <class T>
T At(const std::vector<T>& v, int32_t i, T fallback) {
  if (v.empty()) return fallback;
  if (i < 0 || static_cast<size_t>(i) >= v.size()) return v.back();
  return v[static_cast<size_t>(i)];
}

}  // namespace

// Looks the camera up on demand, so a move requested before Start still finds it.
Camera* CameraScript::Cam() {
  if (!cam) cam = gameObject()->GetComponent<Camera>();
  return cam.Get();
}

void CameraScript::Start() {
  cam = gameObject()->GetComponent<Camera>();
  // Without per-aspect fields of view the camera keeps its own lens settings and aspectindex keeps
  // its default.
  if (fovIndexes.empty()) return;
  if (UIManager::instance) aspectindex = UIManager::instance->GetAspectIndex();
  if (Camera* c = Cam()) {
    c->nearClipPlane = At(nearClip, aspectindex, c->nearClipPlane);
    c->fieldOfView = At(fovOriginal, aspectindex, c->fieldOfView);
  }
}

// KillTweens is not limited to this camera, so destroying it also ends animations running on other
// objects.
void CameraScript::OnDestroy() { KillTweens(); }

Vector3 CameraScript::CamYDelta() const {
  return GameManager::instance ? GameManager::instance->GetCamYDelta() : Vector3{};
}

Vector3 CameraScript::BidPosition() const { return At(bidPositions, aspectindex, Vector3{}) + CamYDelta(); }
Vector3 CameraScript::TradePosition() const { return At(tradePositions, aspectindex, Vector3{}) + CamYDelta(); }
float CameraScript::DeskFieldOfView() const { return At(fovIndexes, aspectindex, 60.0f); }

SequencePtr CameraScript::MoveToScreenPosition() {
  Transform& t = *transform();
  auto seq = Tweens::Sequence();
  seq->Append(DOMove(t, BidPosition(), 1)->SetEase(Ease::InOutSine));
  if (Camera* c = Cam()) seq->Insert(0, DOFieldOfView(*c, DeskFieldOfView(), 0.5f));
  // Starting at 0.25 and lasting 0.75, the turn ends together with the move at one second; the
  // field of view has settled by the halfway point.
  seq->Insert(0.25f, DORotate(t, kScreenRotation, 0.75f)->SetEase(Ease::InOutSine));
  seq->SetTarget(this);
  return seq;
}

SequencePtr CameraScript::MoveToTradePosition() {
  Transform& t = *transform();
  auto seq = Tweens::Sequence();
  seq->Append(DOMove(t, TradePosition(), 1)->SetEase(Ease::InOutSine));
  if (Camera* c = Cam()) seq->Insert(0, DOFieldOfView(*c, DeskFieldOfView(), 0.5f));
  seq->Insert(0, DORotate(t, kTradeRotation, 1)->SetEase(Ease::InOutSine));
  // The trade screen takes presses only once the camera has arrived.
  seq->OnComplete([] {
    if (UIManager::instance) UIManager::instance->TradeScreenReady();
  });
  seq->SetTarget(this);
  return seq;
}

SequencePtr CameraScript::MoveToExchangePosition() {
  Transform& t = *transform();
  auto seq = Tweens::Sequence();
  seq->Append(DOMove(t, kExchangePosition, 1)->SetEase(Ease::InOutSine));
  // The exchange stop uses one field of view for all aspect classes, unlike the desk stops.
  if (Camera* c = Cam()) seq->Insert(0, DOFieldOfView(*c, fovATM, 0.5f));
  // The camera travels for half a second before it starts to turn, and both end at one second.
  seq->Insert(0.5f, DORotate(t, kExchangeRotation, 0.5f)->SetEase(Ease::InOutSine));
  seq->SetTarget(this);
  return seq;
}

SequencePtr CameraScript::MoveToEndGamePosition(bool won) {
  Transform& t = *transform();
  auto seq = Tweens::Sequence();
  seq->Append(DOMove(t, kEndGamePosition, 1)->SetEase(Ease::InOutSine));
  // The turn takes half the time of the move, so the camera already faces the result while still
  // approaching. Only the rotation depends on the outcome; the field of view is left as it was.
  seq->Insert(0, DORotate(t, won ? kEndGameRotation : kLostGameRotation, 0.5f)->SetEase(Ease::InOutSine));
  seq->SetTarget(this);
  return seq;
}

SequencePtr CameraScript::MoveToMachineUpgradePosition() {
  Transform& t = *transform();
  auto seq = Tweens::Sequence();
  seq->Append(DOMove(t, kUpgradePosition, 1)->SetEase(Ease::InOutSine));
  seq->Insert(0, DORotate(t, kUpgradeRotation, 1)->SetEase(Ease::InOutSine));
  seq->SetTarget(this);
  return seq;
}

// OutBack carries the camera slightly past the target before it settles.
void CameraScript::GoToPlane(Vector3 position) { DOMove(*transform(), position, 0.5f)->SetEase(Ease::OutBack); }

// The target's position and angles are read once at the call, so a target that moves afterwards is
// not followed. A null target is ignored.
void CameraScript::GoToCar(Transform* trans) {
  if (!trans) return;
  DOMove(*transform(), trans->position(), 0.5f)->SetEase(Ease::OutBack);
  DORotate(*transform(), trans->eulerAngles(), 0.5f);
}

// Like GoToCar, but with the caller's duration and an ease that does not overshoot.
void CameraScript::GoToBuilding(Transform* trans, float duration) {
  if (!trans) return;
  DOMove(*transform(), trans->position(), duration)->SetEase(Ease::InOutSine);
  DORotate(*transform(), trans->eulerAngles(), duration)->SetEase(Ease::InOutSine);
}

void CameraScript::RotateToCodeScreen() { DORotate(*transform(), {21.93f, -142.2f, 0}, 1)->SetEase(Ease::InOutSine); }

void CameraScript::RotateToDoor() { DORotate(*transform(), {21.93f, -189.85f, 0}, 0.5f)->SetEase(Ease::InOutSine); }

// Narrows the field of view to magnify the picture; the camera itself does not move.
void CameraScript::ZoomToScreen() {
  if (Camera* c = Cam()) DOFieldOfView(*c, 45, 1);
}

void CameraScript::KillTweens() { context().Get<TweenManager>().KillAll(); }
