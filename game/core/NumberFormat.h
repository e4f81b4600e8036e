#pragma once
// Number texts in the forms the game writes: the general decimal form (the shortest text that
// reads back as the same value, no trailing zeros, "." as separator, no exponent) and the
// two-decimal pattern "0.00". Independent of the process locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class NumberFormat {
 public:
  static std::string General(double value);
  static std::string General(float value);
  // "0.00": rounded half away from zero, as the pattern does.
  static std::string Fixed2(double value);
  // Whole-string parses; nullopt for empty text, stray characters or out-of-range values.
  static std::optional<int64_t> ParseInt64(std::string_view text);
  static std::optional<int32_t> ParseInt32(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
};
