/*
 * Cycles through ten moves, nine taps and then one slide, by counting decisions modulo ten. The
 * count is not reset between levels, so the same plan object resumes the cycle where it stopped.
 */
#include "game/autoplay/TapAroundPlan.h"

#include <iterator>

#include "game/autoplay/AutoplayScreen.h"

bool TapAroundPlan::AppliesTo(const AutoplayScreen& screen) const { return screen.InBonusLevel(); }

bool TapAroundPlan::Decide(AutoplayScreen& screen) {
  static const engine::Vector2 kSpots[] = {{540, 960}, {300, 800},  {780, 800},  {300, 1200}, {780, 1200},
                                           {540, 600}, {540, 1400}, {200, 1000}, {880, 1000}};
  const int n = static_cast<int>(std::size(kSpots));
  const int step = move_++ % (n + 1);
  if (step < n)
    screen.Hold(kSpots[step], 1);
  else
    screen.HoldAndSlide({340, 900}, 60, {400, 0});
  return true;
}
