/*
 * Shows one sale's result, or "Great!", as a text that rises from its resting place and then
 * hides. SetText and GreatTrade both run Start first, fill in the text and hand over to Float,
 * whose tween ends in DisableText.
 */
#include "game/trading/TradeResultText.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/Tr.h"

using namespace engine;

engine::ComposedText TradeResultText::ResultText(int64_t value) {
  // Magnitude as unsigned so the most negative amount still has one.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return tr("持有:{}${}", value < 0 ? "-" : "+", AbbrevationUtility::AbbreviateNumber(static_cast<double>(magnitude)));
}

void TradeResultText::Start() {
  // Both the engine and the first message can get here; a second pass would hide the text and
  // could store a mid-rise position as startPos.
  if (started_) return;
  started_ = true;
  text = gameObject()->GetComponent<Text>();
  if (RectTransform* rt = transform()->AsRect()) startPos = rt->anchoredPosition;
  DisableText();
}

void TradeResultText::SetText(int64_t value) {
  Start();
  if (!text) return;
  text->SetEnabled(true);
  text->color = value < 0 ? Color::red() : Color::green();
  ExactAmount::Show(text, ResultText(value),
                    tr("持有:{}${}", value < 0 ? "-" : "+", ExactAmount::Grouped(ExactAmount::Magnitude(value))));
  Float();
}

void TradeResultText::GreatTrade() {
  Start();
  if (!text) return;
  text->SetEnabled(true);
  text->text = "Great!";
  Float();
}

void TradeResultText::Float() {
  RectTransform* rt = transform()->AsRect();
  if (!rt) return;
  // A message that comes during a rise replaces it, so two tweens never move the same rect.
  context().Get<TweenManager>().Kill(rt);
  rt->anchoredPosition = startPos;
  DOAnchorPosY(*rt, startPos.y + kRise, 1)->OnComplete([this] { DisableText(); });
}

void TradeResultText::DisableText() {
  if (text) text->SetEnabled(false);
  if (RectTransform* rt = transform()->AsRect()) rt->anchoredPosition = startPos;
}
