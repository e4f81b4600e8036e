#pragma once
// Short texts for amounts: 1234 -> "1.23K", 12345678 -> "12.3M". Callers put "$" in front.
#include <map>
#include <string>

class AbbrevationUtility {
 public:
  // Thresholds and their suffixes, ascending.
  static const std::map<double, std::string>& abbrevations();

  static std::string AbbreviateNumber(double number);
  // `value` rounded to `digits` decimal places, halves to even.
  static double Round(double value, double digits);
};
