#pragma once
// A price line for the chart bonus levels: the trading day's chart (random steps inside a
// ceiling, a line growing left to right, the head sliding along the segment in progress, the
// end at the right edge) with the points where a bonus level differs left to the subclass.
// Coordinates are chart-area pixels from its lower-left corner; it draws with the trading
// chart's line visual.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/trading/Window_Graph.h"

namespace engine {
class RectTransform;
class GameObject;
}  // namespace engine

class BonusPriceLine : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> graphContainer;  // the chart area
  engine::Ref<engine::RectTransform> textHolder;      // receives the y-axis labels (the chart area when empty)
  engine::Color lineColor = engine::Color::white();
  int yLabelStep = 1;  // draw every n-th of the eleven y-axis labels
  int yLabelFontSize = 28;

  std::vector<int32_t> valueList;  // the series, oldest first; the last is the head's
  std::vector<engine::Color> colorList;
  std::shared_ptr<Window_Graph::IGraphVisual> graphVisual;
  std::vector<std::shared_ptr<Window_Graph::IGraphVisualObject>> graphVisualObjectList;
  std::vector<engine::Ref<engine::GameObject>> labelObjectList;
  float xSize = 30;
  float currentY = 0;
  float chrono = 0;
  float lastChrono = 0;
  int32_t savedTarget = 0;
  bool isFlowing = false;

  void OnDisable() override;

  void StartFlow();
  void StopFlow();
  bool IsFlowing() const { return isFlowing; }
  bool FlowRunning() const { return flowRoutineId_ != 0; }
  int32_t GetLastIndex() const { return static_cast<int32_t>(valueList.size()) - 1; }
  int32_t GetLastValue() const;  // start price of the segment in progress
  int32_t HeadPrice() const { return valueList.empty() ? 0 : valueList.back(); }
  int32_t GetNextValue();
  void UpdateValue(int32_t index, int32_t value, float percent);
  void Redraw();

  // ---- what a bonus line decides ----
  virtual int32_t MaxY() const = 0;
  virtual float DrawScale() const;
  virtual int32_t OpeningPrice() = 0;

 protected:
  virtual void OnOpeningPrice(int32_t) {}
  // Seconds for a segment d pixels long in a chart H pixels high.
  virtual float SegmentDuration(float d, float H, bool firstSegment) const;
  // The head's price, every frame, before the right edge is tested.
  virtual void OnHeadPrice(int32_t price) { (void)price; }
  // Where the head is drawn, every frame.
  virtual void OnHead(int32_t price, engine::Vector2 position) {
    (void)price;
    (void)position;
  }
  virtual void OnRightEdge(int32_t price) = 0;
  // Asked before each run after the first; false stops the flow here.
  virtual bool MayRun() { return true; }
  virtual void AfterRun() {}
  virtual void OnFlowStarted() {}
  virtual bool RedrawEveryFrame() const { return false; }
  float SpeedUp() const;
  float Width() const;
  float Height() const;

 private:
  engine::Routine UpdateMyChart();
  engine::RoutineId flowRoutineId_ = 0;
  bool stopRequested_ = false;
};
