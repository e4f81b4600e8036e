#include "game/autoplay/WheelPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/ui/GiftWindowPaths.h"

bool WheelPlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.TopWindow() == AutoplayScreen::Window::Wheel;
}

bool WheelPlan::Decide(AutoplayScreen& screen) {
  if (strategy_ == AutoplayStrategy::Greedy && screen.PressOfferPath(GiftWindowPaths::kAccelerate)) return true;
  // While the wheel turns nothing here takes a press: the turn goes on to the screen below.
  return screen.PressPath(GiftWindowPaths::kContinue);
}
