/*
 * Computes each move from the height at its own start: a press at 1.0 aims for 0.956, and the
 * return, begun when that tween completes, aims for 1.0 again. The click event runs before the
 * button moves.
 */
#include "game/possessions/Click3DButton.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/trading/ExchangeScript.h"

using namespace engine;

void Click3DButton::OnPointerDown() {
  if (!exchangeScript || !exchangeScript->ButtonActive()) return;
  myClickEvent.Invoke();
  float y = transform()->localPosition().y;
  DOLocalMoveY(*transform(), y - 0.044f, 0.15f)->SetEase(Ease::Linear)->OnComplete([this] { ReturnButton(); });
}

void Click3DButton::ReturnButton() {
  float y = transform()->localPosition().y;
  DOLocalMoveY(*transform(), y + 0.044f, 0.15f)->SetEase(Ease::Linear);
}
