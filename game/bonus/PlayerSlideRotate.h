#pragma once
// Turns the player's view about the vertical while a finger slides sideways: the slide is
// smoothed, and the view turns by the part of the slide the smoothing has not caught up with,
// so a slide gives a quick turn that eases off. Frozen while the office's view is frozen.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class PlayerSlideRotate : public engine::Behaviour {
 public:
  static constexpr float kSnap = 0.01f;
  static constexpr float kStartThreshold = 0.02f;

  float clickPoint = 0;
  bool clicked = false;
  float rotationSpeed = 360;
  float deltaSpeed = 4;  // smoothing rate per second
  float delta = 0;
  float screenWidth = 0;
  engine::Vector2 lastTapPos{};
  bool rotationStarted = false;

  void Awake() override;
  void Update() override;
};
