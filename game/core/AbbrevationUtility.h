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
  // The dollar text of an amount: the sign, "$" and the abbreviation ("-$6", "$1.23K").
  static std::string Dollars(int64_t amount);
  // The same sign placement for a whole number written out in full ("-$84", "$120").
  static std::string WholeDollars(int64_t amount);
  // `value` rounded to `digits` decimal places, halves to even.
  static double Round(double value, double digits);
};
