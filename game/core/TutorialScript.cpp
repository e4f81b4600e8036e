/*
 * Steps through the tutorial with index as the shared position. StartTutorial shows the current
 * panel and sends the finger to its target, where the pulse begins; NextTutorial hides both and
 * advances, so the caller must call StartTutorial again for the next step.
 */
#include "game/core/TutorialScript.h"

#include "engine/tween/LoopType.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void TutorialScript::Start() { index = 0; }

void TutorialScript::OnDestroy() {
  if (pulse) pulse->Kill();
}

void TutorialScript::ShowPanel(int32_t i, bool show) {
  // Missing panels and indices out of range are ignored.
  if (i >= 0 && static_cast<size_t>(i) < tutorialTexts.size() && tutorialTexts[static_cast<size_t>(i)])
    tutorialTexts[static_cast<size_t>(i)]->SetActive(show);
}

void TutorialScript::StartTutorial() {
  if (index >= kClosingPanel) return;
  ShowPanel(index, true);
  MoveFinger();
}

void TutorialScript::MoveFinger() {
  if (!finger) return;
  finger->gameObject()->SetActive(true);
  // Without a target for this step the finger pulses where it stands.
  if (index < 0 || static_cast<size_t>(index) >= points.size() || !points[static_cast<size_t>(index)]) {
    ScaleFinger();
    return;
  }
  DOMove(*finger, points[static_cast<size_t>(index)]->position(), 0.5f)->OnComplete([this] { ScaleFinger(); });
}

void TutorialScript::ScaleFinger() {
  if (!finger) return;
  // A paused pulse is resumed, so loops do not pile up on the finger.
  if (pulse && pulse->IsActive()) {
    pulse->Play();
    return;
  }
  pulse = DOScale(*finger, 0.75f, 0.5f)->SetLoops(-1, LoopType::Yoyo);
}

void TutorialScript::NextTutorial() {
  if (index >= kClosingPanel) return;
  ShowPanel(index, false);
  if (pulse) pulse->Pause();
  if (finger) {
    // The pulse may have paused part-way, so the scale is put back to full size.
    finger->SetLocalScale({1, 1, 1});
    finger->gameObject()->SetActive(false);
  }
  int32_t closed = index;
  ++index;
  // Closing panel 3 moves index to 4, shows the closing panel after one second and hides it one
  // second later. Later calls then return at the top.
  if (closed == kClosingPanel - 1) {
    Invoke("ShowClosing", 1, [this] {
      ShowPanel(kClosingPanel, true);
      Invoke("HideClosing", 1, [this] { ShowPanel(kClosingPanel, false); });
    });
  }
}
