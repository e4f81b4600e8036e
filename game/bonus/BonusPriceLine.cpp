/*
 * Grows a random price line from left to right as a routine that runs once per frame. StartFlow
 * starts UpdateMyChart, which picks a target price, slides the head towards it through
 * UpdateValue, and appends a new target when the segment's time is up. The last element of
 * valueList is the moving head, while the target itself is kept in savedTarget so that a later
 * StartFlow can go on with the same series. StopFlow ends the flow, from outside or from a hook
 * inside the run.
 */
#include "game/bonus/BonusPriceLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"

using namespace engine;

void BonusPriceLine::OnDisable() { flowRoutineId_ = 0; }

float BonusPriceLine::Width() const { return graphContainer ? graphContainer->size().x : 0.0f; }
float BonusPriceLine::Height() const { return graphContainer ? graphContainer->size().y : 0.0f; }

// The price at the top of the chart, never below 120: with MaxY 100, a price of 60 is drawn at
// half the height.
float BonusPriceLine::DrawScale() const { return std::max(120.0f, static_cast<float>(MaxY())); }

// The level is divided as an integer, so levels 2 to 4 add 0 and level 12 adds 2 * 45 * 0.02 =
// 1.8. Level 1, also assumed without a UIManager, gets 25.
float BonusPriceLine::SpeedUp() const {
  const int32_t level = UIManager::instance ? UIManager::instance->level : 1;
  return level == 1 ? 25.0f : static_cast<float>(level / 5) * 45.0f * 0.02f;
}

// Time is length over a nearly constant speed: 90 pixels in a chart 600 high take 90 / 45.15,
// about 2 seconds, at level 3 and 90 / 70.15, about 1.3, at level 1.
float BonusPriceLine::SegmentDuration(float d, float H, bool) const { return d / (SpeedUp() + 45.0f + d / H); }

void BonusPriceLine::StartFlow() {
  if (flowRoutineId_ != 0) StopRoutine(flowRoutineId_);
  flowRoutineId_ = 0;
  // Must be cleared before StartRoutine, because the first run can set it again before the
  // routine's id is known here.
  stopRequested_ = false;
  isFlowing = true;
  OnFlowStarted();
  RoutineId id = StartRoutine(UpdateMyChart());
  // The first run may already have stopped the flow (the right edge, a pre-race line).
  if (stopRequested_) {
    StopRoutine(id);
    flowRoutineId_ = 0;
  } else {
    flowRoutineId_ = id;
  }
}

void BonusPriceLine::StopFlow() {
  stopRequested_ = true;
  if (flowRoutineId_ != 0) StopRoutine(flowRoutineId_);
  flowRoutineId_ = 0;
  isFlowing = false;
}

int32_t BonusPriceLine::GetLastValue() const {
  return valueList.size() >= 2 ? valueList[valueList.size() - 2] : (valueList.empty() ? 0 : valueList.front());
}

// Returns a step to add to a price, not a price: with MaxY 100 the bounds are -50 and 50.
int32_t BonusPriceLine::GetNextValue() {
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
  const int32_t a = static_cast<int32_t>(std::floor(static_cast<float>(MaxY()) * 0.5f));
  return Random::Range(-a, a);
}

void BonusPriceLine::UpdateValue(int32_t index, int32_t value, float percent) {
  if (index < 0 || static_cast<size_t>(index) >= valueList.size()) return;
  OnHeadPrice(value);
  valueList[static_cast<size_t>(index)] = value;
  // Index 3 at percent 0.5 gives x = 105, halfway between the points that Redraw puts at 90 and
  // 120.
  const float x = (static_cast<float>(index) + percent) * xSize;
  if (x > Width() - 30) {
    // Nothing is held in a bonus race; the sale only keeps the controller's state plain.
    if (UIManager::instance) UIManager::instance->Sell();
    OnRightEdge(value);
    StopFlow();
  }
  const float y = Height() * static_cast<float>(value) / DrawScale();
  // Without a graphVisual there are no point objects, and the head is then only reported through
  // OnHead.
  if (static_cast<size_t>(index) < graphVisualObjectList.size())
    graphVisualObjectList[static_cast<size_t>(index)]->SetGraphVisualObjectInfo({x, y}, xSize, std::string());
  OnHead(value, {x, y});
}

// Rebuilds the points and labels from valueList, so objects held from an earlier call are no
// longer valid afterwards.
void BonusPriceLine::Redraw() {
  for (auto& label : labelObjectList) Destroy(label);
  labelObjectList.clear();
  for (auto& point : graphVisualObjectList) point->CleanUp();
  graphVisualObjectList.clear();
  if (graphVisual) {
    graphVisual->CleanUp();
    graphVisual->SetLineColor(lineColor);
  }
  xSize = 30;
  const float H = Height();
  const float scale = DrawScale();
  for (size_t i = 0; i < valueList.size(); ++i) {
    const float x = 30 + 30 * static_cast<float>(i);
    const float y = H * static_cast<float>(valueList[i]) / scale;
    if (graphVisual)
      graphVisualObjectList.push_back(graphVisual->CreateGraphVisualObject({x, y}, xSize, std::string()));
  }
  RectTransform* holder = textHolder ? textHolder.Get() : graphContainer.Get();
  if (!holder) return;
  const float holderH = holder->size().y;
  // The lower bound of 1 keeps a zero or negative yLabelStep from looping forever; a step of 2
  // draws six labels, 0 to 10.
  for (int j = 0; j <= 10; j += std::max(1, yLabelStep)) {
    const float normalized = static_cast<float>(j) / 10.0f;
    GameObject* go = GameObject::CreateUI("labelY", holder);
    RectTransform* rt = go->transform()->AsRect();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->pivot = {1, 0.5f};
    rt->sizeDelta = {110, 36};
    rt->anchoredPosition = {-10, holderH * normalized};
    auto* t = go->AddComponent<Text>();
    t->text = AbbrevationUtility::AbbreviateNumber(normalized * scale);
    t->fontSize = yLabelFontSize;
    t->color = Color::Hex(0xAAB3CF);
    t->alignment = TextAnchor::MiddleRight;
    t->wrap = false;
    t->raycastTarget = false;
    labelObjectList.emplace_back(go);
  }
}

Routine BonusPriceLine::UpdateMyChart() {
  int32_t target = savedTarget;
  const float H = Height();
  const int32_t maxY = MaxY();
  const float fMaxY = static_cast<float>(maxY);
  // Keeps targets 10 below the ceiling: with MaxY 100, a step of 30 from 80 is rejected and one of
  // -30 gives 50.
  auto valid = [maxY](int32_t price) { return price >= 0 && price <= maxY - 10; };
  // Draws until a price fits, so MaxY must be at least 10 and the starting price within one step
  // of the allowed range, or the loop would not end.
  auto nextTarget = [&](int32_t from) {
    int32_t candidate = 0;
    do candidate = from + GetNextValue();
    while (!valid(candidate));
    return candidate;
  };

  // Only a new series gets an opening price. A resumed one keeps its values and heads for
  // savedTarget, with its current segment timed from the start again.
  if (valueList.empty()) {
    const int32_t opening = OpeningPrice();
    valueList.push_back(opening);
    colorList.push_back(Color::black());
    OnOpeningPrice(opening);
    target = nextTarget(opening);
    // Measured against MaxY and used for segment lengths; the drawing uses DrawScale instead.
    currentY = H * static_cast<float>(opening) / fMaxY;
    colorList.push_back(target >= valueList.back() ? Color::green() : Color::red());
    valueList.push_back(target);
  }
  graphVisual = std::make_shared<Window_Graph::LineGraphVisual>(graphContainer.Get(), Window_Graph::CircleSprite(),
                                                                lineColor, lineColor);
  Redraw();

  lastChrono = Time::time();
  auto segmentLength = [&] {
    const float dy = H * static_cast<float>(target) / fMaxY - currentY;
    return std::sqrt(xSize * xSize + dy * dy);
  };
  float t = SegmentDuration(segmentLength(), H, valueList.size() <= 2);

  for (bool firstRun = true;; firstRun = false) {
    if (!firstRun && !MayRun()) {
      StopFlow();
      co_return;
    }
    chrono = Time::time();
    // A duration of zero counts as finished, which avoids the division.
    float percent = t > 0 ? (chrono - lastChrono) / t : 1.0f;
    if (percent >= 1) {
      lastChrono = chrono;
      chrono = 0;
      currentY = H * static_cast<float>(target) / fMaxY;
      target = nextTarget(valueList.back());
      colorList.push_back(target >= valueList.back() ? Color::green() : Color::red());
      const float d = segmentLength();
      valueList.push_back(target);
      t = SegmentDuration(d, H, false);
      // Draws the last point at the new target; UpdateValue below moves it back to the segment's
      // start in the same run.
      Redraw();
      percent = 0;
    } else if (RedrawEveryFrame()) {
      Redraw();
    }
    const int32_t start = GetLastValue();
    // From 40 to 55 at percent 0.5 this is 47.5, cut to 47.
    const int32_t head = static_cast<int32_t>(static_cast<float>(start) + percent * static_cast<float>(target - start));
    UpdateValue(GetLastIndex(), head, percent);
    savedTarget = target;
    AfterRun();
    // UpdateValue or AfterRun may have called StopFlow during this run, so the routine has to
    // leave before waiting for another frame.
    if (stopRequested_) co_return;
    co_await NextFrame{};
  }
}
