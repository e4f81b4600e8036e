#pragma once
// Short texts for amounts: 1234 -> "1.23K", 12345678 -> "12.3M". Callers put "$" in front.
#include <cstdint>
#include <map>
#include <string>

class AbbrevationUtility {
 public:
  // Thresholds and their suffixes, ascending.
  static const std::map<double, std::string>& abbrevations();

  static std::string AbbreviateNumber(double number);
  // The dollar text of an amount: "$" and the abbreviation.
  static std::string Dollars(int64_t amount) { return "$" + AbbreviateNumber(static_cast<double>(amount)); }
  // `value` rounded to `digits` decimal places, halves to even.
  static double Round(double value, double digits);
};
