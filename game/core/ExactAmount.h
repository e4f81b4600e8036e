#pragma once
// The whole amount behind a shortened money or coin text ("$1.73M" is "$1,734,560"), kept on
// the text by the code that writes it, for the tooltip a resting pointer shows (AmountTooltip).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Translations.h"

namespace engine {
class Text;
}  // namespace engine

class ExactAmount : public engine::Behaviour {
 public:
  // The text as it was written with this amount, and the same with the amount written out; as
  // patterns, so both read in the language in use.
  engine::ComposedText shown{"", {}};
  engine::ComposedText full{"", {}};

  void Awake() override;
  void OnDestroy() override;

  // Writes the shortened dollar text of `amount` into `text` and keeps the whole amount.
  static void ShowDollars(engine::Text* text, int64_t amount);
  static void ShowDollars(const engine::Ref<engine::Text>& text, int64_t amount) { ShowDollars(text.Get(), amount); }
  // Writes `shown` (the coins as the game shortens them) and keeps the coins to two decimals.
  static void ShowCoins(engine::Text* text, double coins, const std::string& shown);
  // Writes `shown`, a text with a shortened amount in it (tr("持有:{}${}", "+", "1.73M")), and
  // keeps `full`, the same text with the amount written out (tr("持有:{}${}", "+", "1,734,560")).
  // The label keeps the pattern, so a change of language shows both anew.
  static void Show(engine::Text* text, engine::ComposedText shown, engine::ComposedText full);
  static void Show(const engine::Ref<engine::Text>& text, engine::ComposedText shown, engine::ComposedText full) {
    Show(text.Get(), std::move(shown), std::move(full));
  }
  // The same for a text in no language, put together already ("€1.2K"). A name of its own, so a
  // composed text is never passed here by mistake and loses its pattern.
  static void ShowPlain(engine::Text* text, const std::string& shown, const std::string& full) {
    Show(text, engine::ComposedText(shown, {}), engine::ComposedText(full, {}));
  }
  static void ShowPlain(const engine::Ref<engine::Text>& text, const std::string& shown, const std::string& full) {
    ShowPlain(text.Get(), shown, full);
  }
  // `pattern`'s "{}" as the shortened dollars ("赚取 {} 收益!": "$4.99K"), and written out ("$4,990").
  static void ShowDollarsIn(engine::Text* text, const char* pattern, int64_t amount);
  static void ShowDollarsIn(const engine::Ref<engine::Text>& text, const char* pattern, int64_t amount) {
    ShowDollarsIn(text.Get(), pattern, amount);
  }
  // `pattern`'s "{}" as the shortened number, for patterns that place the "$" themselves
  // ("交易限额 ${}": "5K"), and written out ("5,000").
  static void ShowNumberIn(engine::Text* text, const char* pattern, int64_t amount);
  static void ShowNumberIn(const engine::Ref<engine::Text>& text, const char* pattern, int64_t amount) {
    ShowNumberIn(text.Get(), pattern, amount);
  }
  // "$1,734,560", "-$12,000", "$0".
  static std::string FullDollars(int64_t amount);
  // "1,734,560": a magnitude's digits grouped, for texts that place the sign and "$" themselves.
  static std::string Grouped(uint64_t magnitude);
  // The magnitude of an amount, the lowest included.
  static uint64_t Magnitude(int64_t amount) {
    return amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  }
  // "12,345.67".
  static std::string FullCoins(double coins);
  // The whole amount of what `text` shows now, or "" when that is not a shortened amount
  // written with one (it was rewritten since, or nothing was shortened).
  static std::string FullFor(const engine::Text& text);

  static const std::vector<ExactAmount*>& All();
};
