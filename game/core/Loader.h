#pragma once
// The start-up component of scene 0: picks the layout, then opens the character choice on the
// very first run and the Gameplay scene on every later one (straight, without the fade).
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class Loader : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> uis;  // layout roots; [1] is the one in use
  int32_t ABcooldown = 0;
  int32_t ABlevel = 0;
  int32_t ABTutorial = 0;

  void Awake() override;
  void Start() override;

  void CalculateAspect();
  void StartLoadingGame();
  // The publisher services are ready: hand the test values on and start loading ads.
  void OnMeridianReadyEvent();
};
