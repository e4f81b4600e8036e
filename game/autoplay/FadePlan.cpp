/*
 * Claims the turn while the fader catches raycasts, since it would swallow presses meant for
 * buttons beneath.
 */
#include "game/autoplay/FadePlan.h"

#include "engine/ui/Image.h"
#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"

bool FadePlan::AppliesTo(const AutoplayScreen& screen) const {
  UIManager* ui = screen.ui();
  if (!ui) return true;
  engine::Image* fader = ui->fader.Get();
  return fader && fader->raycastTarget;
}
