#pragma once
// Keeps the "AD" marks of the offers in step with the ads switch: with ads off an offer plays no
// ad, so its button shows no mark. Looks again when the switch or the scene changes, and now and
// then for marks made since.
#include "engine/core/Behaviour.h"

class AdMarks : public engine::Behaviour {
 public:
  static constexpr int kRecheckFrames = 30;

  // The persistent object that does it (once per run).
  static AdMarks* Build();
  static AdMarks* instance;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  // Shows or hides every mark now; the number of marks found.
  int Apply();

 private:
  bool shownFor_ = true;
  int scene_ = -2;
  int frames_ = 0;
};
