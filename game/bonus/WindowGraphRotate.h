#pragma once
// The rotate graph's price line: ceiling 300 drawn to scale, opening below the middle, a fixed
// pace after the first segment, and the whole line redrawn every frame in the colour the
// manager gives it (green on the winning side of the middle, red otherwise).
#include "game/bonus/BonusPriceLine.h"

class RotateGraphManager;

class WindowGraphRotate : public BonusPriceLine {
 public:
  static constexpr int32_t kMaxY = 300;

  engine::Ref<RotateGraphManager> rotateGraphManager;
  engine::Ref<engine::RectTransform> textContainer;

  void ChangeLineColor(engine::Color color) { lineColor = color; }

  int32_t MaxY() const override { return kMaxY; }
  float DrawScale() const override { return static_cast<float>(kMaxY); }
  int32_t OpeningPrice() override;

 protected:
  float SegmentDuration(float d, float H, bool firstSegment) const override;
  void OnHeadPrice(int32_t price) override;
  void OnHead(int32_t price, engine::Vector2 position) override;
  void OnRightEdge(int32_t price) override;
  bool RedrawEveryFrame() const override { return true; }
};
