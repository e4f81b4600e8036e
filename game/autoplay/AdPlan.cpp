#include "game/autoplay/AdPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/services/AdPanel.h"

bool AdPlan::AppliesTo(const AutoplayScreen& screen) const { return screen.Shows(kPanel); }

bool AdPlan::Decide(AutoplayScreen& screen) {
  // An ad the last look did not see is a new one.
  if (lastLook_ != screen.look() - 1) ++notes_.totals.adsWatched;
  lastLook_ = screen.look();
  if (AdPanel* ad = screen.Find(kPanel)->GetComponent<AdPanel>(); ad && ad->IsOver()) screen.PressPath(kClose);
  return true;
}
