/*
 * Moves only when ClickButton accepts the index, to the absolute local height 0.044 and then back
 * to 0, so the button must rest at local y 0.
 */
#include "game/possessions/ClickScriptTM2.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/UIManager.h"

using namespace engine;

void ClickScriptTM2::OnPointerDown() {
  if (!UIManager::instance || !UIManager::instance->ClickButton(index)) return;
  DOLocalMoveY(*transform(), 0.044f, 0.15f)->SetEase(Ease::Linear)->OnComplete([this] { ReturnButton(); });
}

void ClickScriptTM2::ReturnButton() { DOLocalMoveY(*transform(), 0, 0.15f)->SetEase(Ease::Linear); }
