/*
 * Plays a dial puzzle from camera move to opened door. Start draws the first number and keeps
 * input locked through gameOver until the camera arrives. Update then tracks one press at a time,
 * and Turn rotates the dial and compares its angle with `combination`. A match goes to PassStep,
 * which draws another number or, after the last, calls OpenSafe.
 */
#include "game/bonus/SafeCrack.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/bonus/UIBonus.h"
#include "game/services/HapticsManager.h"

using namespace engine;

namespace {
void LightClick() {
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
}
}  // namespace

float SafeCrack::DeltaAngle(float current, float target) {
  // Repeat brings the difference into 0 to 360, and anything above 180 is the shorter way round
  // backwards: from 170 to -170 gives 20, and from -170 to 170 gives -20.
  float d = Mathf::Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float SafeCrack::Closeness(float angle, float target) { return 1.0f - std::abs(DeltaAngle(angle, target)) / 180.0f; }

Color SafeCrack::DialColor(float c) { return Color::Lerp(Color::red(), Color::green(), Mathf::Clamp01(c)); }

void SafeCrack::Start() {
  combination = Random::Range(-180, 180);
  if (Transform* d = dial.Get()) dialRotation = d->rotation();
  gameOver = true;
  Invoke("MoveCamera", 0.5f, [this] {
    Transform* c = cam.Get();
    if (!c) return;
    DOMove(*c, kCloseCameraPosition, 1.0f)->SetEase(Ease::InOutSine)->OnComplete([this] {
      if (UIBonus* u = ui.Get()) u->StartLevel();
      gameOver = false;
    });
  });
}

void SafeCrack::Update() {
  if (gameOver) return;
  if (!clicked) {
    if (Input::GetMouseButtonDown(0)) {
      clicked = true;
      touch0 = Input::mousePosition().x;
    }
    // The press frame just records where the finger went down; turning starts on the next frame.
    return;
  }
  if (Input::GetMouseButton(0)) Turn();
  if (clicked && Input::GetMouseButtonUp(0)) clicked = false;
}

void SafeCrack::Turn() {
  if (!isGameStarted) {
    if (UIBonus* u = ui.Get()) u->HideTutorial();
    isGameStarted = true;
  }
  hapticTimer += Time::deltaTime();
  if (hapticTimer > kHapticInterval) {
    LightClick();
    hapticTimer = 0;
  }
  // The finger's offset sets a turning speed, not an angle: held 100 pixels from the press point
  // at speed 0.1, the dial turns 10 degrees a second.
  angle += (Input::mousePosition().x - touch0) * speed * Time::deltaTime();
  if (Transform* d = dial.Get()) d->SetRotation(dialRotation * Quaternion::AngleAxis(angle, {0, 1, 0}));
  const float c = Closeness(angle, static_cast<float>(combination));
  if (c > kPassCloseness) PassStep();
  if (MeshRenderer* r = dialRenderer.Get()) r->material().color = DialColor(c);
}

void SafeCrack::PassStep() {
  Log::Debug("pass");
  // Ends the current press, so the player has to press again, with a fresh touch0, to look for the
  // next number.
  clicked = false;
  ++step;
  if (HapticsManager::instance) HapticsManager::instance->HapticCardEntered();
  if (lightMaterials.size() > 1)
    for (int i = 0; i < step && i < static_cast<int>(lights.size()); ++i)
      if (MeshRenderer* l = lights[static_cast<size_t>(i)].Get()) l->sharedMaterial = lightMaterials[1];
  if (step >= kSteps) {
    gameOver = true;
    OpenSafe();
    return;
  }
  // The remainder keeps the number between -179 and 179: 100 plus a draw of 95 is 195, which
  // becomes 15. The random side then may negate it.
  const int32_t turned = (combination + Random::Range(90, 120)) % 180;
  const float side = Random::Range(-5.0f, 5.0f);
  combination = turned * (side < 0 ? -1 : 1);
}

void SafeCrack::CompleteLevel() {
  gameOver = true;
  OpenSafe();
}

void SafeCrack::OpenSafe() {
  if (Transform* c = cam.Get()) DOMove(*c, kOpenCameraPosition, 1.0f)->SetEase(Ease::InOutSine);
  Transform* k = knob.Get();
  // The door starts once the knob has turned, or at once without a knob. The end menu follows a
  // second later, halfway through the door's swing.
  auto swingDoor = [this] {
    if (Transform* d = door.Get()) DORotate(*d, kOpenDoorEuler, 2.0f);
    Invoke("CallUIFinish", 1.0f, [this] {
      if (UIBonus* u = ui.Get()) u->EndLevel(true);
    });
  };
  if (!k) {
    swingDoor();
    return;
  }
  DOLocalRotate(*k, kOpenKnobEuler, 1.0f)->OnComplete(swingDoor);
}
