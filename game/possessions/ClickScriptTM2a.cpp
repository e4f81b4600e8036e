/*
 * Moves in world space, so a tilted button sinks 0.033 along its own axis once ClickButton accepts
 * the index.
 */
#include "game/possessions/ClickScriptTM2a.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/UIManager.h"

using namespace engine;

// Recorded before any press, because ReturnButton goes back to this fixed point wherever the press
// began.
void ClickScriptTM2a::Start() { startPoint = transform()->position(); }

void ClickScriptTM2a::OnPointerDown() {
  if (!UIManager::instance || !UIManager::instance->ClickButton(index)) return;
  Vector3 pressed = transform()->position() + transform()->up() * -0.033f;
  DOMove(*transform(), pressed, 0.15f)->SetEase(Ease::Linear)->OnComplete([this] { ReturnButton(); });
}

void ClickScriptTM2a::ReturnButton() { DOMove(*transform(), startPoint, 0.15f)->SetEase(Ease::Linear); }
