/*
 * Passes its index to UIManager and moves only when ClickButton returns true. Both targets are
 * absolute local heights, -0.044 and 0, so repeated presses add up no offset and the resting
 * height must be 0.
 */
#include "game/possessions/ClickScript.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/UIManager.h"

using namespace engine;

void ClickScript::OnPointerDown() {
  if (Time::timeScale() == 0) return;
  if (!UIManager::instance || !UIManager::instance->ClickButton(index)) return;
  DOLocalMoveY(*transform(), -0.044f, 0.15f)->SetEase(Ease::Linear)->OnComplete([this] { ReturnButton(); });
}

void ClickScript::ReturnButton() { DOLocalMoveY(*transform(), 0, 0.15f)->SetEase(Ease::Linear); }
