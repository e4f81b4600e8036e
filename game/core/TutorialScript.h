#pragma once
// The first day's scripted tutorial: panels 0 to 3 are the steps, panel 4 the closing message;
// a pointing finger moves to each step's target and pulses there.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}  // namespace engine

class TutorialScript : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> tutorialTexts;
  engine::Ref<engine::RectTransform> finger;
  std::vector<engine::Ref<engine::RectTransform>> points;
  // The finger's looping pulse, made once.
  engine::TweenPtr pulse;
  int32_t index = 0;

  // The panel after the last step.
  static constexpr int32_t kClosingPanel = 4;

  void Start() override;
  void OnDestroy() override;
  void StartTutorial();
  void MoveFinger();
  void ScaleFinger();
  void NextTutorial();

 private:
  void ShowPanel(int32_t i, bool show);
};
