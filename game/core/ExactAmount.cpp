#include "game/core/ExactAmount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/NumberFormat.h"

using namespace engine;

namespace {

std::vector<ExactAmount*>& Registry() {
  static std::vector<ExactAmount*> all;
  return all;
}

// "1234567" -> "1,234,567".
std::string GroupDigits(std::string digits) {
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

ExactAmount* On(Text* text) {
  ExactAmount* a = text->gameObject()->GetComponent<ExactAmount>();
  return a ? a : text->gameObject()->AddComponent<ExactAmount>();
}

}  // namespace

void ExactAmount::Awake() { Registry().push_back(this); }

void ExactAmount::OnDestroy() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<ExactAmount*>& ExactAmount::All() { return Registry(); }

std::string ExactAmount::FullDollars(int64_t amount) {
  // The magnitude as unsigned: the lowest amount has no positive counterpart.
  return (amount < 0 ? "-$" : "$") + GroupDigits(std::to_string(Magnitude(amount)));
}

std::string ExactAmount::Grouped(uint64_t magnitude) { return GroupDigits(std::to_string(magnitude)); }

std::string ExactAmount::FullCoins(double coins) {
  const std::string fixed = NumberFormat::Fixed2(std::fabs(coins));
  const size_t dot = fixed.find('.');
  const std::string whole = GroupDigits(fixed.substr(0, dot));
  return (coins < 0 ? "-" : "") + whole + (dot == std::string::npos ? "" : fixed.substr(dot));
}

void ExactAmount::ShowDollars(Text* text, int64_t amount) {
  if (!text) return;
  text->text = AbbrevationUtility::Dollars(amount);
  ExactAmount* a = On(text);
  a->shown = text->text;
  a->full = FullDollars(amount);
}

void ExactAmount::Show(Text* text, const std::string& shown, const std::string& full) {
  if (!text) return;
  text->text = shown;
  ExactAmount* a = On(text);
  a->shown = shown;
  a->full = full;
}

void ExactAmount::ShowCoins(Text* text, double coins, const std::string& shown) {
  if (!text) return;
  text->text = shown;
  ExactAmount* a = On(text);
  a->shown = shown;
  a->full = FullCoins(coins);
}

std::string ExactAmount::FullFor(const Text& text) {
  const ExactAmount* a = text.gameObject()->GetComponent<ExactAmount>();
  if (!a || a->shown != text.text || a->full == text.text) return {};
  return a->full;
}
