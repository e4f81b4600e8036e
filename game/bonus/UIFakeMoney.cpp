/*
 * Counts the score up in a routine that writes the text before testing the limit, so a first
 * number always appears.
 */
#include "game/bonus/UIFakeMoney.h"

#include <string>

#include "engine/ui/Text.h"

using namespace engine;

void UIFakeMoney::SetScore(int32_t score) { StartRoutine(CountScore(score)); }

Routine UIFakeMoney::CountScore(int32_t score) {
  int32_t shown = 1;
  do {
    if (Text* t = scoreText.Get()) t->text = std::to_string(shown) + "/" + std::to_string(kOutOf);
    co_await WaitSeconds{kCountStep};
  } while (++shown <= score);
}
