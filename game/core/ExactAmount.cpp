/*
 * Writes shortened amounts into labels and keeps the short and the written-out version, as
 * composed texts, in a component on the label's own object. The Show variants all end in Show,
 * which attaches that component on first use. FullFor later compares what the label reads now with
 * the kept short version and gives out the long one only when they match. Components enter a
 * shared registry in Awake and leave it in OnDestroy, so the tooltip can walk them.
 */
#include "game/core/ExactAmount.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/NumberFormat.h"
#include "game/core/Tr.h"

using namespace engine;

namespace {

std::vector<ExactAmount*>& Registry() {
  static std::vector<ExactAmount*> all;
  return all;
}

// "1234567" -> "1,234,567".
std::string GroupDigits(std::string digits) {
  // Works from the right, so a comma put in never shifts the places still to come: "1234567" gets
  // one at 4, then at 1. With three digits or fewer `at` starts at 0 or below and nothing is
  // inserted.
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
  // Without a '.', `dot` is npos and substr takes the whole string.
  const std::string whole = GroupDigits(fixed.substr(0, dot));
  return (coins < 0 ? "-" : "") + whole + (dot == std::string::npos ? "" : fixed.substr(dot));
}

void ExactAmount::ShowDollars(Text* text, int64_t amount) {
  ShowPlain(text, AbbrevationUtility::Dollars(amount), FullDollars(amount));
}

void ExactAmount::Show(Text* text, ComposedText shown, ComposedText full) {
  if (!text) return;
  // Copied into the label before the moves below empty `shown`.
  text->text = shown;
  ExactAmount* a = On(text);
  a->shown = std::move(shown);
  a->full = std::move(full);
}

void ExactAmount::ShowDollarsIn(Text* text, const char* pattern, int64_t amount) {
  Show(text, tr(pattern, AbbrevationUtility::Dollars(amount)), tr(pattern, FullDollars(amount)));
}

void ExactAmount::ShowNumberIn(Text* text, const char* pattern, int64_t amount) {
  Show(text, tr(pattern, AbbrevationUtility::AbbreviateNumber(static_cast<double>(amount))),
       tr(pattern, (amount < 0 ? "-" : "") + Grouped(Magnitude(amount))));
}

void ExactAmount::ShowCoins(Text* text, double coins, const std::string& shown) {
  ShowPlain(text, shown, FullCoins(coins));
}

std::string ExactAmount::FullFor(const Text& text) {
  const ExactAmount* a = text.gameObject()->GetComponent<ExactAmount>();
  if (!a) return {};
  const std::string shown = a->shown.str();
  // A label rewritten since with another text no longer matches, so the old amount is not offered
  // for it.
  if (shown != text.text) return {};
  std::string full = a->full.str();
  return full == shown ? std::string() : full;
}
