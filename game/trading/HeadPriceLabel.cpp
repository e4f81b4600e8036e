/*
 * Polls UIManager's current price in LateUpdate and rewrites the text only when it differs from
 * shown_, whose start at -1 lets a first price of 0 appear.
 */
#include "game/trading/HeadPriceLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"

using namespace engine;

void HeadPriceLabel::LateUpdate() {
  if (!text) text = gameObject()->GetComponent<Text>();
  if (!text || !UIManager::instance) return;
  int64_t price = UIManager::instance->currentPrice;
  if (price == shown_) return;
  shown_ = price;
  ExactAmount::ShowDollars(text, price);
}
