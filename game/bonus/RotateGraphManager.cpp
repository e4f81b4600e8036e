/*
 * Runs a round in which taps flip the screen and the final price is judged by the way it stands.
 * The menu sets gameStarted and then calls ChangeState, which starts the line a second later.
 * Update passes taps to Rotate and recolours the line from currentValue and `rotated`.
 * TradeComplete stops the line and reports the outcome.
 */
#include "game/bonus/RotateGraphManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/RotateGraphUI.h"
#include "game/bonus/WindowGraphRotate.h"
#include "game/core/UIManager.h"

using namespace engine;

Color RotateGraphManager::LineColor(int32_t value, bool rotated) {
  // Upright, 151 is green and 149 red; flipped, it is the other way round.
  const bool green = rotated ? value <= kMiddle - 1 : value >= kMiddle + 1;
  return green ? kWinColor : kLoseColor;
}

void RotateGraphManager::Awake() {
  SetActive(confetti, false);
  charIndex = PlayerPrefs::GetInt("charselected", 0);
  biddingAmount = 300;
  if (rotatableScreen) restRotation_ = rotatableScreen->localRotation();
}

void RotateGraphManager::Update() {
  if (Input::GetMouseButtonDown(0)) {
    Rotate();
    if (ui) ui->NextTutorial();
  }
  if (window_Graph) window_Graph->ChangeLineColor(LineColor(currentValue, rotated));
}

void RotateGraphManager::ChangeState(GameState state) {
  gameState = state;
  if (state != GameState::Trade) return;
  gameOver = false;
  if (UIManager* m = UIManager::instance) {
    m->HideTargetTextBar();
    m->BidBarOff(true);
    m->TurnUIOff();
  }
  // gameStarted is already set when the menu calls this, so the screen can be flipped during the
  // delay.
  Invoke("LateStartTrade", 1.0f, [this] { LateStartTrade(); });
}

void RotateGraphManager::LateStartTrade() {
  if (window_Graph) window_Graph->StartFlow();
}

void RotateGraphManager::Rotate() {
  // Refusing taps during a flip keeps `rotated` in step with flipAngle_, which grows by 180 for
  // each flip: 180, 360, 540.
  if (isRotating || !gameStarted || !rotatableScreen) return;
  isRotating = true;
  // Half a turn about the screen's horizontal axis, from wherever the last flip left it.
  Transform* screen = rotatableScreen.Get();
  const Quaternion rest = restRotation_;
  const float from = flipAngle_;
  flipAngle_ += 180;
  flipTween_ = Tweens::To([from] { return from; },
                          [screen, rest](float a) {
                            screen->SetLocalRotation(rest * Quaternion::Euler({a, 0, 0}));
                          },
                          flipAngle_, kFlipSeconds)
                   ->SetTarget(static_cast<const Object*>(screen))
                   ->OnComplete([this] { RotationComplete(); });
}

void RotateGraphManager::RotationComplete() {
  isRotating = false;
  // Switches when the half turn ends, so a price that finishes during a flip is judged by the side
  // before it.
  rotated = !rotated;
  flips += 1;
}

void RotateGraphManager::TradeComplete() {
  if (!gameStarted) return;
  if (window_Graph) window_Graph->StopFlow();
  // Cleared before the result is shown, so a second call returns early and Rotate ignores later
  // taps.
  gameStarted = false;
  gameOver = true;
  if (ui) ui->EndLevel(Wins(currentValue, rotated));
}

void RotateGraphManager::SetParticlePosition(Vector2 particlePosition) {
  if (RectTransform* p = particle.Get()) p->anchoredPosition = particlePosition;
}
