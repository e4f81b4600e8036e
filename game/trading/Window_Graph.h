#pragma once
// The live price chart of a trading machine: generates the day's price series inside the
// ceiling of GameManager::GetMaxY, draws it as a white line growing left to right across the
// chart area ("TradeWindow"), feeds the head price to the game controller every frame and ends
// the trade itself when the head reaches the right edge. Coordinates are chart-area pixels from
// its lower-left corner.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace engine {
class RectTransform;
class Image;
}  // namespace engine

class UIManager;

class Window_Graph : public engine::Behaviour {
 public:
  // One drawn point of the series.
  class IGraphVisualObject {
   public:
    virtual ~IGraphVisualObject() = default;
    virtual void SetGraphVisualObjectInfo(engine::Vector2 graphPosition, float graphPositionWidth,
                                          const std::string& tooltipText) = 0;
    virtual void CleanUp() = 0;
  };

  // How a series is drawn.
  class IGraphVisual {
   public:
    virtual ~IGraphVisual() = default;
    virtual std::shared_ptr<IGraphVisualObject> CreateGraphVisualObject(engine::Vector2 graphPosition,
                                                                        float graphPositionWidth,
                                                                        const std::string& tooltipText) = 0;
    virtual void CleanUp() = 0;
    virtual void SetLineColor(engine::Color _color) = 0;
  };

  class LineGraphVisualObject;

  // Invisible points joined by line pieces.
  class LineGraphVisual : public IGraphVisual {
   public:
    LineGraphVisual(engine::RectTransform* graphContainer, engine::Sprite dotSprite, engine::Color dotColor,
                    engine::Color dotConnectionColor);
    std::shared_ptr<IGraphVisualObject> CreateGraphVisualObject(engine::Vector2 graphPosition, float graphPositionWidth,
                                                                const std::string& tooltipText) override;
    void CleanUp() override;
    void SetLineColor(engine::Color _color) override { dotConnectionColor = _color; }

    engine::Ref<engine::RectTransform> graphContainer;
    engine::Sprite dotSprite;
    std::shared_ptr<LineGraphVisualObject> lastLineGraphVisualObject;
    engine::Color dotColor;
    engine::Color dotConnectionColor;

   private:
    engine::GameObject* CreateDot(engine::Vector2 anchoredPosition);
    engine::GameObject* CreateDotConnection(engine::Vector2 a, engine::Vector2 b);
  };

  // A point and the line piece that joins it to the previous point. It follows the previous
  // point's moves so the piece between them stays joined.
  class LineGraphVisualObject : public IGraphVisualObject {
   public:
    LineGraphVisualObject(engine::GameObject* dotObject, engine::GameObject* dotConnectionObject,
                          std::shared_ptr<LineGraphVisualObject> lastVisualObject);
    ~LineGraphVisualObject() override = default;
    void SetGraphVisualObjectInfo(engine::Vector2 graphPosition, float graphPositionWidth,
                                  const std::string& tooltipText) override;
    void CleanUp() override;
    engine::Vector2 GetGraphPosition() const;

    engine::Signal<> OnChangedGraphVisualObjectInfo;
    engine::Ref<engine::GameObject> dotObject;
    engine::Ref<engine::GameObject> dotConnectionObject;
    std::weak_ptr<LineGraphVisualObject> lastVisualObject;

   private:
    void UpdateDotConnection();
    engine::ScopedConnection lastChanged_;
  };

  static Window_Graph* instance;
  static engine::Sprite CircleSprite() {
    engine::Sprite s;
    s.kind = engine::SpriteKind::Circle;
    return s;
  }

  engine::Sprite dotSprite = CircleSprite();
  engine::Ref<engine::RectTransform> graphContainer;
  engine::Ref<engine::RectTransform> labelTemplateX;
  engine::Ref<engine::RectTransform> labelTemplateY;
  std::vector<engine::Ref<engine::GameObject>> labelObjectList;
  std::vector<std::shared_ptr<IGraphVisualObject>> graphVisualObjectList;
  engine::Ref<engine::GameObject> tooltipObject;
  std::vector<engine::Ref<engine::RectTransform>> yLabelList;
  std::vector<int32_t> valueList;
  std::shared_ptr<IGraphVisual> graphVisual;
  int32_t maxVisibleValueAmount = -1;
  std::function<std::string(int32_t)> getAxisLabelX;
  std::function<std::string(float)> getAxisLabelY;
  float xSize = 30;
  bool startYScaleAtZero = true;
  engine::Routine flowRoutine;
  bool isFlowing = false;
  engine::Ref<engine::GameObject> TutorialTip;
  engine::Ref<UIManager> uiManager;
  float redLineHeight = 0;
  float currentY = 0;
  float chrono = 0;
  float lastChrono = 0;
  int32_t savedTarget = 0;
  std::vector<engine::Color> colorList;
  std::array<int32_t, 16> tutorialValues{0, -15, 25, -15, 20, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  engine::Ref<engine::RectTransform> redLineTransform;

  ~Window_Graph() override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartFlow();
  void StopFlow();
  void ContinueFlow();
  bool IsFlowing() const { return isFlowing; }
  float GetYHeight() const { return redLineHeight; }
  void SetRedLine();
  void ToggleRedLine(bool active);
  int32_t GetLastIndex() const { return static_cast<int32_t>(valueList.size()) - 1; }
  int32_t GetLastValue() const;
  int32_t GetNextValue();
  void AddColor(bool val);
  void UpdateValue(int32_t index, int32_t value, float percent);
  void CalculateYScale(float& yMinimum, float& yMaximum) const;
  void ShowGraph(const std::vector<int32_t>& _valueList, std::shared_ptr<IGraphVisual> _graphVisual,
                 int32_t _maxVisibleValueAmount = -1, std::function<std::string(int32_t)> _getAxisLabelX = nullptr,
                 std::function<std::string(float)> _getAxisLabelY = nullptr);
  void SetGraphVisual(std::shared_ptr<IGraphVisual> _graphVisual);
  void SetGetAxisLabelX(std::function<std::string(int32_t)> _getAxisLabelX);
  void SetGetAxisLabelY(std::function<std::string(float)> _getAxisLabelY);
  void IncreaseVisibleAmount();
  void DecreaseVisibleAmount();
  void ShowTooltip(const std::string& tooltipText, engine::Vector2 anchoredPosition);
  void HideTooltip();
  static void ShowTooltip_Static(const std::string& tooltipText, engine::Vector2 anchoredPosition);
  static void HideTooltip_Static();

  // The day's ceiling (GameManager::GetMaxY, or 100 with no trading day controller).
  int32_t MaxY() const;
  // The flow routine is running (not only meant to run).
  bool FlowRunning() const { return flowRoutineId_ != 0; }

 private:
  engine::Routine UpdateMyChart();
  void DrawWithFlowLabels();
  engine::RectTransform* CreateLabel(engine::RectTransform* labelTemplate, const std::string& text);
  float Width() const;
  float Height() const;
  bool TutorialActive() const;
  int32_t Level() const;

  engine::RoutineId flowRoutineId_ = 0;
  bool flowExists_ = false;
};
