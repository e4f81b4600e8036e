/*
 * Grows a price line across a chart area, one segment at a time, and passes the moving point on as
 * the current buy or sell price. The coroutine UpdateMyChart picks a target, appends it to
 * valueList, redraws through ShowGraph, then has UpdateValue move the last point towards that
 * target each frame. StartFlow, StopFlow and ContinueFlow swap the coroutine in and out, while
 * valueList, savedTarget and currentY stay in members so that a new coroutine can take up the old
 * line. Near the right edge UpdateValue closes the trade and stops the flow.
 */
#include "game/trading/Window_Graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"
#include "game/trading/GameManager.h"
#include "game/ui/DeskPaths.h"

using namespace engine;

Window_Graph* Window_Graph::instance = nullptr;

namespace {

void LightClick() {
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
}

float AngleDegrees(Vector2 dir) { return std::atan2(dir.y, dir.x) * kRad2Deg; }

RectTransform* RectOf(GameObject* go) { return go ? go->transform()->AsRect() : nullptr; }

// Lays a line piece between two chart points.
void LayConnection(GameObject* piece, Vector2 a, Vector2 b, float thickness) {
  RectTransform* rt = RectOf(piece);
  if (!rt) return;
  Vector2 dir = b - a;
  float distance = dir.Magnitude();
  rt->sizeDelta = {distance, thickness};
  // The piece sits at the midpoint and is turned to the slope. From (30, 40) to (60, 80) it is 50
  // long, placed at (45, 60) and turned about 53 degrees.
  rt->anchoredPosition = a + dir * 0.5f;
  rt->SetLocalEulerAngles({0, 0, AngleDegrees(dir)});
}

}  // namespace

// ---- line visual ----

Window_Graph::LineGraphVisual::LineGraphVisual(RectTransform* container, Sprite sprite, Color dot, Color connection)
    : graphContainer(container), dotSprite(sprite), dotColor(dot), dotConnectionColor(connection) {}

GameObject* Window_Graph::LineGraphVisual::CreateDot(Vector2 anchoredPosition) {
  GameObject* go = GameObject::CreateUI("dot", graphContainer.Get());
  auto* image = go->AddComponent<Image>();
  image->sprite = dotSprite;
  // Points are invisible; only the line shows.
  image->color = Color(1, 1, 1, 0);
  image->raycastTarget = false;
  RectTransform* rt = RectOf(go);
  rt->sizeDelta = {11, 11};
  rt->SetAnchors({0, 0}, {0, 0});
  rt->anchoredPosition = anchoredPosition;
  return go;
}

GameObject* Window_Graph::LineGraphVisual::CreateDotConnection(Vector2 a, Vector2 b) {
  GameObject* go = GameObject::CreateUI("dotConnection", graphContainer.Get());
  auto* image = go->AddComponent<Image>();
  image->color = dotConnectionColor;
  image->raycastTarget = false;
  RectTransform* rt = RectOf(go);
  rt->SetAnchors({0, 0}, {0, 0});
  // Thickness 3 lasts only until CreateGraphVisualObject calls SetGraphVisualObjectInfo, which
  // lays the piece again at 7.
  LayConnection(go, a, b, 3);
  return go;
}

std::shared_ptr<Window_Graph::IGraphVisualObject> Window_Graph::LineGraphVisual::CreateGraphVisualObject(
    Vector2 graphPosition, float graphPositionWidth, const std::string& tooltipText) {
  GameObject* dot = CreateDot(graphPosition);
  GameObject* connection = nullptr;
  // The first point after a CleanUp has no predecessor and so gets no line piece.
  if (lastLineGraphVisualObject)
    connection = CreateDotConnection(lastLineGraphVisualObject->GetGraphPosition(), graphPosition);
  auto point = std::make_shared<LineGraphVisualObject>(dot, connection, lastLineGraphVisualObject);
  point->SetGraphVisualObjectInfo(graphPosition, graphPositionWidth, tooltipText);
  lastLineGraphVisualObject = point;
  return point;
}

// Must run before a redraw, or the first new point would be joined to the last point of the old
// line.
void Window_Graph::LineGraphVisual::CleanUp() { lastLineGraphVisualObject.reset(); }

Window_Graph::LineGraphVisualObject::LineGraphVisualObject(GameObject* dot, GameObject* connection,
                                                           std::shared_ptr<LineGraphVisualObject> last)
    : dotObject(dot), dotConnectionObject(connection), lastVisualObject(last) {
  // The callback holds a raw this, so the connection is kept in lastChanged_ and cut in CleanUp.
  // The previous point itself is held weakly, so the points don't keep each other alive in a
  // chain.
  if (last) lastChanged_ = last->OnChangedGraphVisualObjectInfo.Connect([this] { UpdateDotConnection(); });
}

void Window_Graph::LineGraphVisualObject::SetGraphVisualObjectInfo(Vector2 graphPosition, float, const std::string&) {
  // The dot moves first because UpdateDotConnection reads the position back from it. The signal
  // comes last, so the next point lays its own piece against the new position.
  if (RectTransform* rt = RectOf(dotObject.Get())) rt->anchoredPosition = graphPosition;
  UpdateDotConnection();
  OnChangedGraphVisualObjectInfo.Invoke();
}

void Window_Graph::LineGraphVisualObject::UpdateDotConnection() {
  auto last = lastVisualObject.lock();
  if (!last || !dotConnectionObject) return;
  LayConnection(dotConnectionObject.Get(), last->GetGraphPosition(), GetGraphPosition(), 7);
}

Vector2 Window_Graph::LineGraphVisualObject::GetGraphPosition() const {
  // The dot's rect is the only store of the position; once the dot is gone the result is (0, 0).
  RectTransform* rt = RectOf(dotObject.Get());
  return rt ? rt->anchoredPosition : Vector2{};
}

void Window_Graph::LineGraphVisualObject::CleanUp() {
  lastChanged_.Disconnect();
  Destroy(dotObject);
  Destroy(dotConnectionObject);
}

// ---- chart ----

Window_Graph::~Window_Graph() {
  // Another chart may have taken over instance in its Awake, so only the current holder clears it.
  if (instance == this) instance = nullptr;
}

void Window_Graph::Awake() {
  instance = this;
  // References that are already set are kept; the lookup by name only fills the empty ones. The
  // labels and the tooltip are searched under the container, so it has to be found first.
  if (!graphContainer)
    if (Transform* t = transform()->Find(ObjectPath::Name(DeskPaths::kTradeWindow))) graphContainer = t->AsRect();
  if (graphContainer) {
    if (!labelTemplateX)
      if (Transform* t = graphContainer->Find(DeskPaths::kLabelTemplateX)) labelTemplateX = t->AsRect();
    if (!labelTemplateY)
      if (Transform* t = graphContainer->Find(DeskPaths::kLabelTemplateY)) labelTemplateY = t->AsRect();
    if (!tooltipObject)
      if (Transform* t = graphContainer->Find(DeskPaths::kTooltip)) tooltipObject = t->gameObject();
  }
  startYScaleAtZero = true;
  labelObjectList.clear();
  graphVisualObjectList.clear();
}

void Window_Graph::Start() {
  auto visual = std::make_shared<LineGraphVisual>(graphContainer.Get(), dotSprite, Color::white(), Color::white());
  ShowGraph(valueList, visual, maxVisibleValueAmount, getAxisLabelX, getAxisLabelY);
  uiManager = UIManager::instance;
  DrawWithFlowLabels();
}

void Window_Graph::OnDisable() {
  // Deactivation ends routines; keep the flow's bookkeeping in step with that.
  flowRoutineId_ = 0;
}

void Window_Graph::OnDestroy() {
  if (instance == this) instance = nullptr;
}

int32_t Window_Graph::MaxY() const { return GameManager::instance ? GameManager::instance->GetMaxY() : 100; }

float Window_Graph::Width() const { return graphContainer ? graphContainer->size().x : 0.0f; }
float Window_Graph::Height() const { return graphContainer ? graphContainer->size().y : 0.0f; }

int32_t Window_Graph::Level() const { return UIManager::instance ? UIManager::instance->level : 1; }

bool Window_Graph::TutorialActive() const {
  return Level() == 1 && UIManager::instance && UIManager::instance->GetTutorialAB();
}

void Window_Graph::StartFlow() {
  if (flowRoutineId_ != 0) StopRoutine(flowRoutineId_);
  flowRoutineId_ = 0;
  // The coroutine is only prepared here; its body first runs when ContinueFlow hands it to
  // StartRoutine.
  flowRoutine = UpdateMyChart();
  flowExists_ = true;
  isFlowing = true;
  ContinueFlow();
}

void Window_Graph::StopFlow() {
  // Before the first StartFlow there is nothing to stop, and no coroutine may be left behind for
  // ContinueFlow to start.
  if (!flowExists_) return;
  if (flowRoutineId_ != 0) StopRoutine(flowRoutineId_);
  flowRoutineId_ = 0;
  // Stopping leaves a fresh coroutine ready for ContinueFlow. It finds valueList filled, skips the
  // opening price and goes on towards savedTarget.
  flowRoutine = UpdateMyChart();
  isFlowing = false;
}

void Window_Graph::ContinueFlow() {
  // A running flow goes on at its own pace: a second start would double its steps.
  if (flowRoutine.Valid() && flowRoutineId_ == 0) {
    Routine r = std::move(flowRoutine);
    // Emptied before the start, so that a valid flowRoutine afterwards can only mean that StopFlow
    // ran during the first run.
    flowRoutine = Routine();
    // Set before StartRoutine, because a StopFlow inside the first run sets it to false and that
    // must stand.
    isFlowing = true;
    RoutineId id = StartRoutine(std::move(r));
    // The first run may already have asked to stop (the tip variant of the first day): that
    // left a fresh routine behind, and the one just started must end after this run.
    if (flowRoutine.Valid()) {
      StopRoutine(id);
      flowRoutineId_ = 0;
    } else {
      flowRoutineId_ = id;
    }
    return;
  }
  isFlowing = true;
}

void Window_Graph::SetRedLine() {
  if (!redLineTransform) return;
  // Takes the head's height at the moment of the call; the line keeps its x and does not follow
  // the price afterwards.
  redLineTransform->anchoredPosition = {redLineTransform->anchoredPosition.x, redLineHeight};
  redLineTransform->gameObject()->SetActive(true);
}

void Window_Graph::ToggleRedLine(bool active) {
  if (redLineTransform) redLineTransform->gameObject()->SetActive(active);
}

int32_t Window_Graph::GetLastValue() const {
  // Gives the price where the current segment began, not the newest entry, because the last entry
  // is the moving head. With {20, 45, 30} the result is 45; a single entry is returned as it is,
  // and an empty series gives 0.
  return valueList.size() >= 2 ? valueList[valueList.size() - 2] : (valueList.empty() ? 0 : valueList.front());
}

int32_t Window_Graph::GetNextValue() {
  if (TutorialActive()) {
    // The series length picks the scripted step, so the length must grow by one per segment.
    // Length 1 gives step 0 and length 2 gives -15, which takes the opening price of 20 to 20 and
    // then to 5.
    size_t n = valueList.size();
    if (n >= 3 && n <= 6) {
      // This usually runs inside the flow coroutine itself, which still finishes its current frame
      // and stores the new target before the stop takes hold.
      StopFlow();
      LightClick();
      if (UIManager::instance) UIManager::instance->ShowTutorialStep();
    }
    if (n == 2 || (n >= 4 && n <= 6))
      if (UIManager::instance) UIManager::instance->ShowTutorialStep();
    // Past the table the first day's line stays flat.
    return n >= 1 && n <= tutorialValues.size() ? tutorialValues[n - 1] : 0;
  }
  LightClick();
  // A step spans up to half the ceiling either way: with a ceiling of 100, a is 50. The result may
  // leave the allowed range, and UpdateMyChart then draws again.
  int32_t a = static_cast<int32_t>(std::floor(static_cast<float>(MaxY()) * 0.5f));
  return Random::Range(-a, a);
}

// Kept in step with valueList by UpdateMyChart: black for the opening price, then green for a rise
// or an unchanged price and red for a fall.
void Window_Graph::AddColor(bool val) { colorList.push_back(val ? Color::green() : Color::red()); }

// Adds a margin of a fifth of the spread, or 1 for a flat series. Values from 20 to 70 give a
// margin of 10 and a maximum of 80; the minimum is 0 while startYScaleAtZero is set, otherwise 10.
// An empty series gives 0 for both.
void Window_Graph::CalculateYScale(float& yMinimum, float& yMaximum) const {
  if (valueList.empty()) {
    yMinimum = 0;
    yMaximum = 0;
    return;
  }
  yMaximum = static_cast<float>(valueList.front());
  yMinimum = yMaximum;
  for (int32_t v : valueList) {
    yMaximum = std::max(yMaximum, static_cast<float>(v));
    yMinimum = std::min(yMinimum, static_cast<float>(v));
  }
  float difference = yMaximum - yMinimum;
  if (difference <= 0) difference = 5.0f;
  float margin = yMaximum == yMinimum ? 1.0f : difference * 0.2f;
  yMaximum += margin;
  yMinimum = startYScaleAtZero ? 0.0f : yMinimum - margin;
}

void Window_Graph::UpdateValue(int32_t index, int32_t value, float percent) {
  UIManager* ui = UIManager::instance;
  // The price is handed over before the edge check below, so a sale made there already sees this
  // frame's price.
  if (ui) {
    if (ui->isBought)
      ui->SetSellPrice(value);
    else
      ui->SetBuyPrice(value);
  }
  float yMin = 0, yMax = 0;
  CalculateYScale(yMin, yMax);
  if (index < 0 || static_cast<size_t>(index) >= valueList.size()) return;
  valueList[static_cast<size_t>(index)] = value;

  // At percent 0 the head stands on the previous point, at percent 1 on its own place in
  // ShowGraph. Index 3 thus runs from x = 90 to x = 120.
  float x = (static_cast<float>(index) + percent) * xSize;
  if (x > Width() - 30) {
    // Any held unit is sold at the edge price before the trade is judged.
    if (UIManager::instance) UIManager::instance->Sell();
    if (GameManager::instance) GameManager::instance->TradeComplete();
    // The rest of this call still runs, so the last point is drawn where the trade ended.
    StopFlow();
  }
  // This must be the same scale as in ShowGraph, or the head would not match the axis labels and
  // the points already drawn. With a ceiling of 100 the divisor is 120, so price 60 lies at half
  // the height.
  float yScale = std::max(120.0f, static_cast<float>(MaxY()));
  float y = Height() * static_cast<float>(value) / yScale;
  redLineHeight = y;
  // The index counts from the start of valueList, so it fits the drawn points only while the whole
  // series is shown, as DrawWithFlowLabels arranges.
  if (static_cast<size_t>(index) < graphVisualObjectList.size())
    graphVisualObjectList[static_cast<size_t>(index)]->SetGraphVisualObjectInfo(
        {x, y}, xSize, getAxisLabelY ? getAxisLabelY(static_cast<float>(value)) : std::string());
  if (GameManager::instance) GameManager::instance->SetParticlePosition({x, y});
}

RectTransform* Window_Graph::CreateLabel(RectTransform* labelTemplate, const std::string& text) {
  // Returns null without a template or container; ShowGraph then leaves that label out and still
  // draws the line.
  if (!labelTemplate || !graphContainer) return nullptr;
  GameObject* go = GameObject::CreateUI(labelTemplate->gameObject()->name, graphContainer.Get());
  RectTransform* rt = RectOf(go);
  rt->anchorMin = labelTemplate->anchorMin;
  rt->anchorMax = labelTemplate->anchorMax;
  rt->pivot = labelTemplate->pivot;
  rt->sizeDelta = labelTemplate->sizeDelta;
  if (Text* model = labelTemplate->gameObject()->GetComponent<Text>()) {
    auto* t = go->AddComponent<Text>();
    t->fontSize = model->fontSize;
    t->bold = model->bold;
    t->color = model->color;
    t->alignment = model->alignment;
    t->wrap = model->wrap;
    t->bestFit = model->bestFit;
    t->bestFitMinSize = model->bestFitMinSize;
    t->outline = model->outline;
    t->text = text;
  }
  go->SetActive(true);
  return rt;
}

void Window_Graph::ShowGraph(const std::vector<int32_t>& _valueList, std::shared_ptr<IGraphVisual> _graphVisual,
                             int32_t _maxVisibleValueAmount, std::function<std::string(int32_t)> _getAxisLabelX,
                             std::function<std::string(float)> _getAxisLabelY) {
  // Most callers pass valueList itself, which then needs no copy.
  if (&_valueList != &valueList) valueList = _valueList;
  graphVisual = std::move(_graphVisual);
  // Missing caption functions are replaced here and stored, so the code below and later redraws
  // can call them without a check.
  if (!_getAxisLabelX) _getAxisLabelX = [](int32_t i) { return std::to_string(i); };
  if (!_getAxisLabelY) _getAxisLabelY = [](float v) { return AbbrevationUtility::AbbreviateNumber(std::nearbyint(v)); };
  getAxisLabelX = std::move(_getAxisLabelX);
  getAxisLabelY = std::move(_getAxisLabelY);
  int32_t count = static_cast<int32_t>(valueList.size());
  // Zero, a negative count or one beyond the series length means the whole series.
  if (_maxVisibleValueAmount <= 0 || _maxVisibleValueAmount > count) _maxVisibleValueAmount = count;
  maxVisibleValueAmount = _maxVisibleValueAmount;

  // Everything drawn before is removed before anything new is made. The points go through their
  // own CleanUp, which also cuts the signal between neighbours.
  for (auto& label : labelObjectList) Destroy(label);
  labelObjectList.clear();
  yLabelList.clear();
  for (auto& point : graphVisualObjectList) point->CleanUp();
  graphVisualObjectList.clear();
  if (graphVisual) graphVisual->CleanUp();

  xSize = 30;
  float graphHeight = Height();
  float yScale = std::max(120.0f, static_cast<float>(MaxY()));

  // Only the newest entries are drawn, and c restarts their x at the left. With 10 values and 4
  // visible, entries 6 to 9 land at x = 30, 60, 90 and 120.
  int32_t first = std::max(count - maxVisibleValueAmount, 0);
  int32_t c = 0;
  for (int32_t i = first; i < count; ++i, ++c) {
    float x = 30 + 30 * static_cast<float>(c);
    float y = graphHeight * static_cast<float>(valueList[static_cast<size_t>(i)]) / yScale;
    std::string caption = getAxisLabelY(static_cast<float>(valueList[static_cast<size_t>(i)]));
    if (graphVisual) graphVisualObjectList.push_back(graphVisual->CreateGraphVisualObject({x, y}, xSize, caption));
    if (RectTransform* label = CreateLabel(labelTemplateX.Get(), getAxisLabelX(i))) {
      label->anchoredPosition = {x, -7};
      labelObjectList.emplace_back(label->gameObject());
    }
  }
  // Eleven labels split the height into tenths; on a scale of 120 the label for j = 5 reads 60 and
  // sits at half height.
  for (int j = 0; j <= 10; ++j) {
    float normalized = static_cast<float>(j) / 10.0f;
    RectTransform* label = CreateLabel(labelTemplateY.Get(), AbbrevationUtility::AbbreviateNumber(normalized * yScale));
    if (!label) continue;
    label->anchoredPosition = {-7, graphHeight * normalized};
    yLabelList.emplace_back(label);
    labelObjectList.emplace_back(label->gameObject());
  }
}

void Window_Graph::DrawWithFlowLabels() {
  // The -1 asks for all points, which UpdateValue relies on. The blank x captions and whole-dollar
  // y captions are stored by ShowGraph and stay in use for later redraws.
  ShowGraph(
      valueList, graphVisual, -1, [](int32_t) { return std::string(); },
      [](float v) { return AbbrevationUtility::WholeDollars(static_cast<int64_t>(std::nearbyint(v))); });
}

void Window_Graph::SetGraphVisual(std::shared_ptr<IGraphVisual> _graphVisual) {
  ShowGraph(valueList, std::move(_graphVisual), maxVisibleValueAmount, getAxisLabelX, getAxisLabelY);
}
void Window_Graph::SetGetAxisLabelX(std::function<std::string(int32_t)> f) {
  ShowGraph(valueList, graphVisual, maxVisibleValueAmount, std::move(f), getAxisLabelY);
}
void Window_Graph::SetGetAxisLabelY(std::function<std::string(float)> f) {
  ShowGraph(valueList, graphVisual, maxVisibleValueAmount, getAxisLabelX, std::move(f));
}
void Window_Graph::IncreaseVisibleAmount() {
  ShowGraph(valueList, graphVisual, maxVisibleValueAmount + 1, getAxisLabelX, getAxisLabelY);
}
void Window_Graph::DecreaseVisibleAmount() {
  // Going down from 1 gives 0, which ShowGraph reads as the whole series.
  ShowGraph(valueList, graphVisual, maxVisibleValueAmount - 1, getAxisLabelX, getAxisLabelY);
}

void Window_Graph::ShowTooltip(const std::string& tooltipText, Vector2 anchoredPosition) {
  if (!tooltipObject) return;
  tooltipObject->SetActive(true);
  RectTransform* rt = RectOf(tooltipObject.Get());
  if (rt) rt->anchoredPosition = anchoredPosition;
  Text* text = nullptr;
  if (Transform* t = tooltipObject->transform()->Find(ObjectPath::Name(DeskPaths::kTooltipText))) {
    text = t->gameObject()->GetComponent<Text>();
    if (text) text->text = tooltipText;
  }
  // The background is sized after the text is set, because it is measured from that text, with 8
  // px added each way. Without a text it keeps its size.
  if (Transform* bg = tooltipObject->transform()->Find(ObjectPath::Name(DeskPaths::kTooltipBackground)))
    if (RectTransform* bgRect = bg->AsRect(); bgRect && text)
      bgRect->sizeDelta = {text->preferredWidth() + 8, text->preferredHeight() + 8};
  // Last among its siblings, the tooltip is drawn over the points and labels, which are created
  // anew on each redraw.
  tooltipObject->transform()->SetAsLastSibling();
}

void Window_Graph::HideTooltip() {
  if (tooltipObject) tooltipObject->SetActive(false);
}

void Window_Graph::ShowTooltip_Static(const std::string& tooltipText, Vector2 anchoredPosition) {
  if (instance) instance->ShowTooltip(tooltipText, anchoredPosition);
}

void Window_Graph::HideTooltip_Static() {
  if (instance) instance->HideTooltip();
}

Routine Window_Graph::UpdateMyChart() {
  // First run.
  int32_t target = savedTarget;
  float graphHeight = Height();
  const int32_t maxY = MaxY();
  const float fMaxY = static_cast<float>(maxY);
  const int32_t level = Level();
  auto valid = [maxY](int32_t price) { return price >= 0 && price <= maxY - 10; };
  // Draws steps from `from` until the price lands inside [0, maxY - 10]. The first day's
  // scripted steps are fixed, so they are taken once and kept inside instead of redrawn.
  auto nextTarget = [&](int32_t from) {
    // Both the clamp and the redraw loop need a ceiling of at least 10, or the range from 0 to
    // maxY - 10 is empty.
    if (TutorialActive()) return std::clamp(from + GetNextValue(), 0, maxY - 10);
    int32_t candidate = 0;
    do candidate = from + GetNextValue();
    while (!valid(candidate));
    return candidate;
  };

  if (valueList.empty()) {
    // On level 1 without the tutorial flag the chart shows the tip and stops at once. This run
    // still draws the opening and its first frame; ContinueFlow has to start the rest.
    if (!(UIManager::instance && UIManager::instance->GetTutorialAB()) && level == 1) {
      if (TutorialTip) TutorialTip->SetActive(true);
      StopFlow();
    }
    // The opening price is 20 on level 1. With a ceiling of 400, levels 2 to 19 draw between 10
    // and 50, and from level 20 on between 10 and 100.
    int32_t opening = 20;
    if (level >= 20)
      opening = Random::Range(10, static_cast<int32_t>(std::floor(fMaxY / 4)));
    else if (level >= 2)
      opening = Random::Range(10, static_cast<int32_t>(std::floor(fMaxY / 8)));
    valueList.push_back(opening);
    colorList.push_back(Color::black());
    target = nextTarget(valueList.front());
    // currentY is the pixel height where the segment starts; it serves only to measure the
    // segment's length.
    currentY = graphHeight * static_cast<float>(valueList.front()) / fMaxY;
    AddColor(target >= valueList.back());
    // The target goes in as the last entry, which UpdateValue then overwrites with the moving
    // head; the real target lives on in target and savedTarget.
    valueList.push_back(target);
  }

  auto lineGraphVisual =
      std::make_shared<LineGraphVisual>(graphContainer.Get(), dotSprite, Color::green(), Color(1, 1, 1, 1));
  graphVisual = lineGraphVisual;
  DrawWithFlowLabels();

  // Timing starts afresh on every run, so the time spent stopped does not count as progress; a
  // resumed segment begins again at its start.
  lastChrono = Time::time();
  auto segmentLength = [&] {
    float dy = graphHeight * static_cast<float>(target) / fMaxY - currentY;
    return std::sqrt(xSize * xSize + dy * dy);
  };
  float d = segmentLength();
  // The integer division raises the speed once every five levels, by 0.9 each time: level 12 gives
  // 1.8, levels 2 to 4 give 0. Level 1 has its own bonus of 25.
  float speedUp = level == 1 ? 25.0f : static_cast<float>(level / 5) * 45.0f * 0.02f;
  // Time is length over speed, so steep segments take longer. On level 1, a length of 50 on a
  // chart 500 high takes 50 / (25 + 45 + 0.1), about 0.71 s.
  auto duration = [&](float length) { return length / (speedUp + 45.0f + length / graphHeight); };
  float t = duration(d);

  for (;;) {
    chrono = Time::time();
    // With a chart height of 0 the duration comes out as 0, and the segment then counts as
    // finished instead of dividing by zero.
    float percent = t > 0 ? (chrono - lastChrono) / t : 1.0f;
    if (percent >= 1) {
      lastChrono = chrono;
      chrono = 0;
      // The order matters: currentY takes the old target's height before target changes, and
      // segmentLength, which reads both by reference, runs after.
      currentY = graphHeight * static_cast<float>(target) / fMaxY;
      target = nextTarget(valueList.back());
      AddColor(target >= valueList.back());
      d = segmentLength();
      valueList.push_back(target);
      t = duration(d);
      // No suspension comes between this redraw and UpdateValue below, so the new point is back at
      // the segment's start before the frame ends.
      DrawWithFlowLabels();
      percent = 0;
    }
    int32_t start = GetLastValue();
    // The cast drops the fraction: from 20 to 45 at half way gives 32.5, and so a price of 32.
    int32_t head = static_cast<int32_t>(static_cast<float>(start) + percent * static_cast<float>(target - start));
    UpdateValue(GetLastIndex(), head, percent);
    // Stored before the suspension, because a stopped coroutine does not come back and its
    // successor reads the target from here.
    savedTarget = target;
    co_await NextFrame{};
  }
}
