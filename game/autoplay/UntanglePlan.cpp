/*
 * Brings each rope to the end point of its own number, one drag per decision. Decide reads where
 * the ropes lie, NextCarry picks a carry from that, and the drag runs from the rope to the point.
 * No plan is kept between decisions, so a drag that changed nothing is chosen again.
 */
#include "game/autoplay/UntanglePlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/bonus/Rope.h"
#include "game/bonus/TangleManager.h"
#include "game/bonus/UntangleUI.h"
#include "game/trading/ShineCylinder.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/UntanglePaths.h"

std::pair<int, int> UntanglePlan::NextCarry(const std::vector<int>& pointOfRope, int points) {
  const int ropes = static_cast<int>(pointOfRope.size());
  auto ropeOn = [&](int k) {
    for (int a = 0; a < ropes; ++a)
      if (pointOfRope[static_cast<size_t>(a)] == k) return a;
    return -1;
  };
  // A rope whose own place is free goes straight home. With ropes on {1, 0} and three points none
  // can, so rope 1 is moved to point 2 first, then rope 0 goes to 0 and rope 1 to 1.
  for (int a = 0; a < ropes && a < points; ++a)
    if (pointOfRope[static_cast<size_t>(a)] != a && ropeOn(a) < 0) return {a, a};
  // Every misplaced rope's place is taken: move a blocker to a free point no rope needs.
  for (int a = 0; a < ropes && a < points; ++a) {
    const int blocker = ropeOn(a);
    if (blocker < 0 || blocker == a) continue;
    // Searching from the highest point down tries the spare points first, those numbered past the
    // last rope.
    for (int k = points - 1; k >= 0; --k)
      if (ropeOn(k) < 0 && (k >= ropes || k != blocker)) return {blocker, k};
  }
  return {-1, -1};
}

TangleManager* UntanglePlan::Playing(const AutoplayScreen& screen) {
  TangleManager* t = screen.FindNamedWith<TangleManager>(ObjectPath::Name(UntanglePaths::kManager));
  // A board that is already won counts as not playing, so no further drag disturbs it.
  if (!t || !screen.SeesWorld() || !t->GetGameStarted() || (t->ui && t->ui->ended()) || t->CheckWinSituation())
    return nullptr;
  return t;
}

bool UntanglePlan::AppliesTo(const AutoplayScreen& screen) const { return screen.InBonusLevel() && Playing(screen); }

bool UntanglePlan::Decide(AutoplayScreen& screen) {
  TangleManager* t = Playing(screen);
  if (!t) return false;
  std::vector<int> pointOfRope;
  for (const auto& rope : t->ropes) pointOfRope.push_back(t->EndPointOf(*rope));
  const auto [rope, point] = NextCarry(pointOfRope, static_cast<int>(t->endPoints.size()));
  if (rope < 0) return false;
  screen.Drag(screen.ScreenPoint(t->ropes[static_cast<size_t>(rope)]->transform()->position()),
              screen.ScreenPoint(t->endPoints[static_cast<size_t>(point)]->transform()->position()), 30);
  return true;
}
