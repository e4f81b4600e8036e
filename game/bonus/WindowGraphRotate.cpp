/*
 * Adapts the shared price line to the rotate graph, handing the manager the current price, the
 * head position and the end of the trade.
 */
#include "game/bonus/WindowGraphRotate.h"

#include "engine/core/Random.h"
#include "game/bonus/RotateGraphManager.h"

using namespace engine;

int32_t WindowGraphRotate::OpeningPrice() { return Random::Range(10, kMaxY / 2); }

float WindowGraphRotate::SegmentDuration(float d, float H, bool firstSegment) const {
  if (firstSegment) return BonusPriceLine::SegmentDuration(d, H, true);
  // SpeedUp plays no part here: d = 100 with H = 500 takes 100 / 50.2, about 2 s.
  return d / (50.0f + d / H);
}

void WindowGraphRotate::OnHeadPrice(int32_t price) {
  if (rotateGraphManager) rotateGraphManager->currentValue = price;
}

void WindowGraphRotate::OnHead(int32_t, Vector2 position) {
  if (rotateGraphManager) rotateGraphManager->SetParticlePosition(position);
}

void WindowGraphRotate::OnRightEdge(int32_t) {
  if (rotateGraphManager) rotateGraphManager->TradeComplete();
}
