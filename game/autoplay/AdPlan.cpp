#include "game/autoplay/AdPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/services/AdPanel.h"
#include "game/ui/PublisherPaths.h"

bool AdPlan::AppliesTo(const AutoplayScreen& screen) const { return screen.Shows(PublisherPaths::kAdPanel); }

bool AdPlan::Decide(AutoplayScreen& screen) {
  // An ad the last look did not see is a new one.
  if (lastLook_ != screen.look() - 1) ++notes_.totals.adsWatched;
  lastLook_ = screen.look();
  if (AdPanel* ad = screen.Find(PublisherPaths::kAdPanel)->GetComponent<AdPanel>(); ad && ad->IsOver())
    screen.PressPath(PublisherPaths::kAdClose);
  return true;
}
