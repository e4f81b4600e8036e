/*
 * Pushes the button to depth 0 only when UIManager accepts the click for its index, then lets
 * ReturnButton slide it back out to 0.022.
 */
#include "game/possessions/ClickScriptTM3.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/UIManager.h"

using namespace engine;

void ClickScriptTM3::OnPointerDown() {
  if (!UIManager::instance || !UIManager::instance->ClickButton(index)) return;
  DOLocalMoveZ(*transform(), 0, 0.15f)->SetEase(Ease::Linear)->OnComplete([this] { ReturnButton(); });
}

void ClickScriptTM3::ReturnButton() { DOLocalMoveZ(*transform(), 0.022f, 0.15f)->SetEase(Ease::Linear); }
