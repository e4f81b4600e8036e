/*
 * Plays one tween whose end is fixed when MoveCar is called: a car at z 10 stops at 7.
 */
#include "game/possessions/CarLeaveParking.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void CarLeaveParking::MoveCar() {
  Transform* t = transform();
  Tweens::Sequence()->Append(DOMoveZ(*t, t->position().z - 3, 1.0f)->SetEase(Ease::InSine));
}
