#include "game/core/AmountTooltip.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ExactAmount.h"
#include "game/ui/AmountTooltipPaths.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/UiKit.h"

using namespace engine;

AmountTooltip* AmountTooltip::instance = nullptr;

namespace {
constexpr int kFontSize = 40;
constexpr float kPad = 28;
constexpr float kHeight = 76;
constexpr Vector2 kOffset{24, 36};  // up and right of the pointer's tip
constexpr float kEdge = 24;
constexpr const char* kCashText = PersistentUiPaths::kMoneyBarAmount;

bool Inside(const Transform* t, const Transform* root) {
  for (; t; t = t->parent())
    if (t == root) return true;
  return false;
}
}  // namespace

AmountTooltip* AmountTooltip::Build() {
  if (instance) return instance;
  GameObject* canvas = UiKit::MakeCanvas(AmountTooltipPaths::kCanvas, kSorting);
  DontDestroyOnLoad(canvas);
  auto* tip = canvas->AddComponent<AmountTooltip>();
  GameObject* box = UiKit::MakePanel(canvas->transform(), ObjectPath::Name(AmountTooltipPaths::kTip),
                                     {{0, 0}, {200, kHeight}, {0, 0}, {0, 0}}, UiKit::kBackground);
  box->GetComponent<Image>()->raycastTarget = false;
  Text* text = UiKit::MakeText(box->transform(), ObjectPath::Name(AmountTooltipPaths::kTipText), "", kFontSize,
                               UiKit::kGold, {{0, 0}, {200, kHeight}}, true);
  text->raycastTarget = false;
  text->wrap = false;
  box->SetActive(false);
  tip->panel = box;
  tip->label = text;
  return tip;
}

void AmountTooltip::Awake() { instance = this; }

void AmountTooltip::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool AmountTooltip::Shown() const { return panel && panel->activeSelf(); }

const std::string& AmountTooltip::ShownText() const {
  static const std::string none;
  return label ? label->text : none;
}

std::string AmountTooltip::FullUnder(Vector2 at) const {
  // What the pointer would press there: an amount under a popup's backdrop is not seen. Asked
  // only once an amount lies under the pointer: mostly none does, and the raycast is the dear part.
  Graphic* top = nullptr;
  bool topFound = false;
  for (ExactAmount* a : ExactAmount::All()) {
    if (!a->isActiveAndEnabled()) continue;
    Text* text = a->gameObject()->GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled() || !GraphicContains(*text, at) || text->EffectiveAlpha() < 0.5f) continue;
    if (!topFound) {
      top = Engine::Current().events().RaycastUI(at);
      topFound = true;
    }
    // The topmost target must be the amount itself or what it sits on (its bar, its row).
    if (top && !Inside(text->transform(), top->transform()) && !Inside(top->transform(), text->transform()->parent()))
      continue;
    const std::string full = ExactAmount::FullFor(*text);
    if (!full.empty()) return full;
  }
  return {};
}

void AmountTooltip::Place(Vector2 at, const std::string& text) {
  label->text = text;
  const float width = kPad * 2 + 0.56f * kFontSize * static_cast<float>(text.size());
  auto* rt = panel->transform()->AsRect();
  rt->sizeDelta = {width, kHeight};
  label->rectTransform()->sizeDelta = {width, kHeight};
  // Beside the pointer, and on the screen whatever corner it rests in.
  Vector2 p = at + kOffset;
  const float w = static_cast<float>(Screen::kWidth), h = static_cast<float>(Screen::kHeight);
  if (p.x + width > w - kEdge) p.x = at.x - kOffset.x - width;
  if (p.y + kHeight > h - kEdge) p.y = at.y - kOffset.y - kHeight;
  p.x = std::clamp(p.x, kEdge, w - kEdge - width);
  p.y = std::clamp(p.y, kEdge, h - kEdge - kHeight);
  rt->pivot = {0, 0};
  rt->anchoredPosition = p;
  panel->SetActive(true);
}

void AmountTooltip::LateUpdate() {
  if (!panel || !label) return;
  Engine& engine = Engine::Current();
  // Nobody sees the frames of a headless run: the tip stays down, and the pointer's rest counts
  // afresh once frames are seen.
  if (!engine.framesSeen) {
    restingAt_ = {-1, -1};
    restedFor_ = 0;
    panel->SetActive(false);
    return;
  }
  const InputState& in = engine.input();
  // From the keyboard: Tab held shows the cash in full beside its bar.
  if (in.KeyHeld(KeyCode::Tab)) {
    GameObject* cash = GameObject::Find(kCashText);
    Text* text = cash && cash->activeInHierarchy() ? cash->GetComponent<Text>() : nullptr;
    const std::string full = text ? ExactAmount::FullFor(*text) : std::string();
    if (full.empty()) {
      panel->SetActive(false);
      return;
    }
    Vector3 c[4];
    text->rectTransform()->GetWorldCorners(c);
    if (!Shown() || label->text != full) Place({(c[0].x + c[2].x) / 2, c[0].y}, full);
    restingAt_ = {-1, -1};
    return;
  }
  const Vector2 at = in.position();
  if (!in.pointerInside() || in.held() || in.down() || at != restingAt_) {
    restingAt_ = in.pointerInside() ? at : Vector2{-1, -1};
    restedFor_ = 0;
    panel->SetActive(false);
    return;
  }
  restedFor_ += Time::unscaledDeltaTime();
  if (restedFor_ < kRestSeconds) return;
  // Checked while it rests: a count running under the pointer changes what is shown.
  const std::string full = FullUnder(at);
  if (full.empty()) {
    panel->SetActive(false);
    return;
  }
  if (!Shown() || label->text != full) Place(at, full);
}
