#pragma once
// The whole amount behind a shortened money or coin text ("$1.73M" is "$1,734,560"), kept on
// the text by the code that writes it, for the tooltip a resting pointer shows (AmountTooltip).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

class ExactAmount : public engine::Behaviour {
 public:
  std::string shown;  // the text as it was written with this amount
  std::string full;   // the amount written out

  void Awake() override;
  void OnDestroy() override;

  // Writes the shortened dollar text of `amount` into `text` and keeps the whole amount.
  static void ShowDollars(engine::Text* text, int64_t amount);
  static void ShowDollars(const engine::Ref<engine::Text>& text, int64_t amount) { ShowDollars(text.Get(), amount); }
  // Writes `shown` (the coins as the game shortens them) and keeps the coins to two decimals.
  static void ShowCoins(engine::Text* text, double coins, const std::string& shown);
  // Writes `shown`, a text with a shortened amount in it ("持有:+$1.73M"), and keeps `full`, the
  // same text with the amount written out ("持有:+$1,734,560").
  static void Show(engine::Text* text, const std::string& shown, const std::string& full);
  static void Show(const engine::Ref<engine::Text>& text, const std::string& shown, const std::string& full) {
    Show(text.Get(), shown, full);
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
