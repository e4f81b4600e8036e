/*
 * Keeps track of which end point each rope end occupies and decides when the ropes are untangled.
 * The pairs map holds the assignment and each marker's attached flag mirrors it, so both must
 * change together. Start shuffles and Arrange writes a whole layout; after that GetClosestEndPoint
 * changes one rope per release, then tests for the win.
 */
#include "game/bonus/TangleManager.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/bonus/Rope.h"
#include "game/bonus/UntangleUI.h"
#include "game/core/MyExtensions.h"
#include "game/trading/ShineCylinder.h"

using namespace engine;

void TangleManager::Start() {
  // The shuffle covers the end points, not the ropes. With five points and three ropes, the first
  // three entries are used and two points stay free to move to.
  shuffled.resize(endPoints.size());
  std::iota(shuffled.begin(), shuffled.end(), 0);
  // A single rope is always in order; more never start solved.
  do {
    MyExtensions::Shuffle(shuffled);
    // Must run before the loop test, since CheckWinSituation reads the pairs written here.
    Arrange(shuffled);
  } while (ropes.size() > 1 && CheckWinSituation());
  // The markers set themselves plain when they start, after this; light them once they have.
  Invoke("ShowAttached", 0, [this] { ShowAttached(); });
}

void TangleManager::Arrange(const std::vector<int32_t>& order) {
  for (auto& e : endPoints)
    if (e) e->attached = false;
  pairs.clear();
  for (size_t a = 0; a < ropes.size() && a < order.size(); ++a) {
    Rope* rope = ropes[a].Get();
    const size_t k = static_cast<size_t>(order[a]);
    // A rope skipped here has no pair, and EndPointOf gives -1 for it.
    if (!rope || k >= endPoints.size() || !endPoints[k]) continue;
    rope->transform()->SetPosition(endPoints[k]->transform()->position());
    rope->ResetShape();
    pairs[rope->transform()] = order[a];
    endPoints[k]->attached = true;
  }
  ShowAttached();
}

void TangleManager::ShowAttached() {
  for (auto& e : endPoints)
    if (e) e->Shine(e->attached);
}

int32_t TangleManager::EndPointOf(const Rope& rope) const {
  auto it = pairs.find(rope.transform());
  return it == pairs.end() ? -1 : it->second;
}

// Comparing neighbours is enough, and gaps do not matter: ropes on points 0, 2 and 3 are in order.
bool TangleManager::CheckWinSituation() const {
  for (size_t a = 1; a < ropes.size(); ++a)
    if (EndPointOf(*ropes[a]) < EndPointOf(*ropes[a - 1])) return false;
  return true;
}

Vector3 TangleManager::GetClosestEndPoint(Rope& rope) {
  const int32_t own = EndPointOf(rope);
  // The rope's own point is freed first, so it competes with the others and the end can snap back
  // to it.
  if (own >= 0 && static_cast<size_t>(own) < endPoints.size()) endPoints[static_cast<size_t>(own)]->attached = false;
  const Vector3 at = rope.transform()->position();
  int32_t best = -1;
  // Starting from the limit makes it exclusive: a point exactly 110 away is not taken.
  float bestDistance = kSnapDistance;
  for (size_t k = 0; k < endPoints.size(); ++k) {
    ShineCylinder* e = endPoints[k].Get();
    if (!e || e->attached) continue;
    const float d = Vector3::Distance(at, e->transform()->position());
    if (d < bestDistance) {  // on a tie the lower index, met first, stays
      bestDistance = d;
      best = static_cast<int32_t>(k);
    }
  }
  // Let go far from every free point: the end goes back where it was.
  if (best < 0) best = own;
  // A rope with no earlier point and none in reach stays where it was let go, and no win test
  // runs.
  if (best < 0) return at;
  pairs[rope.transform()] = best;
  endPoints[static_cast<size_t>(best)]->attached = true;
  ShowAttached();
  if (CheckWinSituation() && ui) ui->EndLevel(true);
  return endPoints[static_cast<size_t>(best)]->transform()->position();
}

void TangleManager::TutorialOver() {
  if (ui) SetActive(ui->finger, false);
}

void TangleManager::NextTutorial() {
  if (ui) ui->NextTutorial();
}
