/*
 * Turns the view by the gap between the slide and its smoothed value, for as long as OfficeManager
 * leaves isFound false.
 */
#include "game/bonus/PlayerSlideRotate.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/bonus/OfficeManager.h"

using namespace engine;

void PlayerSlideRotate::Awake() { screenWidth = static_cast<float>(Screen::width()); }

void PlayerSlideRotate::Update() {
  OfficeManager* office = OfficeManager::officeManager;
  if (!office || office->isFound) return;
  if (Input::GetMouseButtonDown(0)) {
    clicked = true;
    clickPoint = Input::mousePosition().x;
    delta = 0;
  }
  if (clicked && Input::GetMouseButton(0)) {
    const float dt = Time::deltaTime();
    // The slide in half screen widths: 270 pixels on a 1080-pixel screen give 0.5.
    const float b = (Input::mousePosition().x - clickPoint) * 2 / screenWidth;
    delta += deltaSpeed * dt * (b - delta);
    // Smoothing alone only creeps towards b; the snap closes the gap and ends the turn.
    if (std::abs(delta - b) < kSnap) delta = b;
    transform()->SetEulerAngles(transform()->eulerAngles() + Vector3{0, dt * rotationSpeed * (b - delta), 0});
    // rotationStarted is not cleared here, so the office is told of the first slide only.
    if (!rotationStarted && std::abs(delta) > kStartThreshold) {
      rotationStarted = true;
      office->StartedRotating();
    }
  }
  if (Input::GetMouseButtonUp(0)) clicked = false;
}
