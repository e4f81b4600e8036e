#pragma once
// Pops its object in (scale 0.6 -> 1, OutBack, 0.3 s) each time it is shown, so no window or
// button appears without motion, and lets it leave (back to 0.6 and fading, InQuad, 0.2 s) each
// time it is hidden. Every popup panel goes through Attach, so they all move alike.
//
// Hiding stays immediate: the object is inactive the moment it is hidden, as the game and its
// tests expect. The leaving motion is drawn by the renderer from the hidden graphics (see
// engine::Afterimage), so nothing of a leaving window takes input, runs or is found.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class PopIn : public engine::Behaviour {
 public:
  static constexpr float kDuration = 0.3f;
  static constexpr float kStartScale = 0.6f;
  static constexpr float kLeaveDuration = 0.2f;

  float duration = kDuration;
  float leaveDuration = kLeaveDuration;  // 0: vanishes at once
  // False for a window's dimmed backdrop: it covers the screen, so it only fades as it leaves.
  bool scales = true;
  void OnEnable() override;
  void OnDisable() override;

  // Adds the pop-in to `go` (once) and returns it.
  static PopIn* Attach(engine::GameObject* go);
  // A backdrop's: shown at once, fading out with its window when hidden.
  static PopIn* AttachFade(engine::GameObject* go);

 private:
  engine::TweenPtr tween_;
  int64_t shownFrame_ = -1;
};
