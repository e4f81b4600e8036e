#pragma once
// The floating "持有:" text that shows the profit or loss of each sale: rises 300 px over 1 s
// from where it rests, then hides and goes back.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Translations.h"

namespace engine {
class Text;
}  // namespace engine

class TradeResultText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;
  engine::Vector2 startPos;

  static constexpr float kRise = 300;

  void Start() override;
  void SetText(int64_t value);
  void GreatTrade();
  void DisableText();

  // "持有:+$250" / "持有:-$250".
  static engine::ComposedText ResultText(int64_t value);

 private:
  void Float();
  bool started_ = false;
};
