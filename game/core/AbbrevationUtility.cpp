/*
 * Shortens amounts by choosing the decimals from the size, dividing by the largest fitting
 * threshold and adding its suffix. Dollars and WholeDollars then put the currency sign in place.
 */
#include "game/core/AbbrevationUtility.h"

#include <cmath>

#include "game/core/NumberFormat.h"

const std::map<double, std::string>& AbbrevationUtility::abbrevations() {
  static const std::map<double, std::string> table{
      {1e3, "K"},   {1e6, "M"},   {1e9, "B"},   {1e12, "T"},  {1e15, "Qd"}, {1e18, "Qt"},
      {1e21, "Sx"}, {1e24, "Sp"}, {1e27, "Oc"}, {1e30, "No"}, {1e33, "De"}, {1e36, "Un"},
  };
  return table;
}

double AbbrevationUtility::Round(double value, double digits) {
  const double scale = std::pow(10.0, digits);
  const double v = value * scale;
  const double below = std::floor(v);
  double rounded;
  // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  if (v - below == 0.5) {
    rounded = std::fmod(below, 2.0) == 0 ? below : below + 1;
  } else {
    rounded = v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
  }
  return rounded / scale;
}

std::string AbbrevationUtility::AbbreviateNumber(double number) {
  // Decimals follow the signed number, so every negative amount shows whole.
  int decimals = 0;
  // The bounds are strict and leave gaps: exactly 10000 and the whole range from 1e5 to 1e6 get no
  // decimals, so 123456 becomes "123K" while 12345 becomes "12.3K".
  if (number > 1e3 && number < 1e4)
    decimals = 2;
  else if (number > 1e4 && number < 1e5)
    decimals = 1;
  else if (number > 1e6 && number < 1e7)
    decimals = 2;
  else if (number > 1e7)
    decimals = 1;

  const double magnitude = std::fabs(number);
  const auto& table = abbrevations();
  // Walks from the largest threshold down, so the first match is the right one. The signed number
  // is divided, which keeps the minus.
  for (auto it = table.rbegin(); it != table.rend(); ++it) {
    if (magnitude >= it->first) return NumberFormat::General(Round(number / it->first, decimals)) + it->second;
  }
  return NumberFormat::General(Round(number, 0));
}

namespace {

// A minus belongs in front of the currency sign.
std::string WithDollarSign(const std::string& digits) {
  if (!digits.empty() && digits[0] == '-') return "-$" + digits.substr(1);
  return "$" + digits;
}

}  // namespace

std::string AbbrevationUtility::Dollars(int64_t amount) {
  return WithDollarSign(AbbreviateNumber(static_cast<double>(amount)));
}

// Works on the integer directly, so large amounts keep all their digits.
std::string AbbrevationUtility::WholeDollars(int64_t amount) { return WithDollarSign(std::to_string(amount)); }
