/*
 * Solves the stacks by a breadth-first search over colour layouts and plays the answer one tap per
 * decision. With nothing in hand, Decide reads the stacks, asks FirstMove for a move, keeps its
 * target in plannedTo_ and taps the source; a later decision that finds a bundle held taps the
 * target. The search starts afresh for each move, so it always works from the stacks as they
 * stand.
 */
#include "game/autoplay/SortMoneyPlan.h"

#include <deque>
#include <map>

#include "engine/core/Transform.h"
#include "game/autoplay/AutoplayScreen.h"
#include "game/bonus/SortManager.h"
#include "game/bonus/StackObject.h"
#include "game/ui/BonusUiPaths.h"

std::pair<int, int> SortMoneyPlan::FirstMove(const Layout& start, int height) {
  // An empty stack counts as unsorted, so the goal has at least one bundle in each stack.
  auto sorted = [](const Layout& l) {
    for (auto& st : l) {
      if (st.empty()) return false;
      for (int c : st)
        if (c != st[0]) return false;
    }
    return true;
  };
  // Doubles as the visited set. Each layout carries the opening move of its path, so no walk back
  // from the goal is needed.
  std::map<Layout, std::pair<int, int>> firstMove;
  std::deque<Layout> queue{start};
  firstMove[start] = {-1, -1};
  while (!queue.empty()) {
    Layout l = queue.front();
    queue.pop_front();
    // Layouts leave the queue in order of distance, so the first sorted one is reached by a
    // shortest path.
    if (sorted(l)) return firstMove[l];
    for (int a = 0; a < static_cast<int>(l.size()); ++a)
      for (int b = 0; b < static_cast<int>(l.size()); ++b) {
        if (a == b || l[static_cast<size_t>(a)].empty() || static_cast<int>(l[static_cast<size_t>(b)].size()) >= height)
          continue;
        Layout next = l;
        next[static_cast<size_t>(b)].push_back(next[static_cast<size_t>(a)].back());
        next[static_cast<size_t>(a)].pop_back();
        if (firstMove.count(next)) continue;
        // Only the start holds -1, so its neighbours take their own move and later layouts inherit
        // it. From {{1,2},{2}} with height 3, moving 0 to 1 gives {{1},{2,2}}, and the answer is
        // (0, 1).
        firstMove[next] = firstMove[l].first < 0 ? std::make_pair(a, b) : firstMove[l];
        queue.push_back(next);
      }
  }
  return {-1, -1};
}

SortManager* SortMoneyPlan::Playing(const AutoplayScreen& screen) {
  SortManager* s = screen.FindNamedWith<SortManager>(BonusUiPaths::kCanvas);
  if (!s || !screen.SeesWorld() || !s->gameStarted || s->ended() || s->state) return nullptr;
  return s;
}

bool SortMoneyPlan::AppliesTo(const AutoplayScreen& screen) const { return screen.InBonusLevel() && Playing(screen); }

bool SortMoneyPlan::Decide(AutoplayScreen& screen) {
  SortManager* s = Playing(screen);
  if (!s) return false;
  auto tap = [&](int slot) {
    screen.Hold(screen.ScreenPoint(s->slots[static_cast<size_t>(slot)]->position() + engine::Vector3{0, 0.2f, 0}), 1);
    return true;
  };
  if (s->held) {
    // Put it down where the plan made below would: on any slot with room, preferring its colour.
    const int colour = s->moneyHeld ? s->moneyHeld->colorCode : -1;
    int best = -1;
    for (int k = 0; k < static_cast<int>(s->stackObjects.size()); ++k) {
      const int top = s->GetTopOfStack(k);
      // Full slots are skipped. Among the rest the first is the fallback, one with a matching top
      // replaces it, and plannedTo_ beats both.
      if (top + 1 >= s->stackHeight) continue;
      if (best < 0 ||
          (top >= 0 && s->stackObjects[static_cast<size_t>(k)][static_cast<size_t>(top)]->colorCode == colour))
        best = k;
      if (k == plannedTo_) {
        best = k;
        break;
      }
    }
    return best >= 0 && tap(best);
  }
  Layout start;
  for (auto& stack : s->stackObjects) {
    start.emplace_back();
    for (auto& o : stack)
      if (o) start.back().push_back(o->colorCode);
  }
  const auto [from, to] = FirstMove(start, s->stackHeight);
  if (from < 0) return false;
  plannedTo_ = to;
  return tap(from);
}
