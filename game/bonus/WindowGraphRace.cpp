/*
 * Adapts the shared price line to the race, passing its head position and final price to the
 * RaceGraphManager under the line's number myNo.
 */
#include "game/bonus/WindowGraphRace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/bonus/RaceGraphManager.h"

using namespace engine;

int32_t WindowGraphRace::MaxY() const { return raceGraphManager ? raceGraphManager->GetMaxY() : 100; }

// A ceiling of 100 gives the bounds 10 and 50, so lines open in the lower half.
int32_t WindowGraphRace::OpeningPrice() { return Random::Range(10, MaxY() / 2); }

void WindowGraphRace::OnOpeningPrice(int32_t price) {
  if (RectTransform* m = openingMarker.Get()) {
    m->anchoredPosition = {m->anchoredPosition.x, Height() * static_cast<float>(price) / DrawScale()};
    m->gameObject()->SetActive(true);
  }
  if (raceGraphManager) raceGraphManager->AddBuyingPrice(price);
}

// The d / H term makes longer segments run slightly faster.
float WindowGraphRace::SegmentDuration(float d, float H, bool) const { return d / (SpeedUp() + 90.0f + d / H); }

void WindowGraphRace::OnHead(int32_t, Vector2 position) {
  if (raceGraphManager) raceGraphManager->SetParticlePosition(myNo, position);
}

void WindowGraphRace::OnRightEdge(int32_t price) {
  if (raceGraphManager) raceGraphManager->LineFinished(myNo, price);
}

void WindowGraphRace::AfterRun() {
  // Before the race each run uses up one of runTimes, and MayRun refuses at 0. Once raceStarted is
  // set the count stays put, so the line can keep running.
  if (!raceStarted) runTimes -= 1;
}

void WindowGraphRace::OnFlowStarted() {
  if (raceStarted) runTimes = 1;
}
