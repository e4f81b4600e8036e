#pragma once
// A currency of the two currency mini-games: its name, its country, how much one unit is worth
// (higher is more valuable) and what its banknote looks like.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct Currency {
  enum class Countries { USA = 0, Canada = 1, Europe = 2, UK = 3, Russia = 4, India = 5, Brazil = 6, Japan = 7 };
  static constexpr int kCountryCount = 8;

  std::string currency;
  Countries country = Countries::USA;
  double valueOrder = 0;
  std::string symbol;  // printed on the banknote
  engine::Color noteColor;

  // One of each country, in country order.
  static const std::vector<Currency>& Catalogue();
};
