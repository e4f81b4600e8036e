/*
 * Converts numbers to and from text with the standard charconv functions, which ignore the locale.
 * The public overloads are thin fronts for two templates, one for writing and one for parsing.
 * Failure to parse comes back as nullopt.
 */
#include "game/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

template <class T>
std::string ShortestFixed(T value) {
  // These tests come first because to_chars would write its own spellings of NaN and infinity.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also turns -0 into "0"
  // Fixed notation can be long: the smallest doubles need over 300 zeros after the point, which
  // still fits.
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (res.ec != std::errc()) return "0";
  return std::string(buf, res.ptr);
}

// Leading/trailing blanks are not part of a number the game wrote.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars rejects a leading plus, so it is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must use up the text: "12a" stops at the a and gives nullopt, not 12.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string NumberFormat::General(double value) { return ShortestFixed(value); }

std::string NumberFormat::General(float value) { return ShortestFixed(value); }

std::string NumberFormat::Fixed2(double value) {
  if (!std::isfinite(value)) return General(value);
  // Rounding happens on the scaled value: 0.125 becomes 12.5, then 13, and prints "0.13".
  double scaled = std::round(value * 100.0);
  // -0.004 rounds to -0, which compares equal to 0 and is replaced by positive zero.
  if (scaled == 0) scaled = 0;  // no "-0.00"
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, scaled / 100.0, std::chars_format::fixed, 2);
  if (res.ec != std::errc()) return "0.00";
  return std::string(buf, res.ptr);
}

std::optional<int64_t> NumberFormat::ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<int32_t> NumberFormat::ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<double> NumberFormat::ParseDouble(std::string_view text) { return ParseWhole<double>(text); }

std::optional<float> NumberFormat::ParseFloat(std::string_view text) { return ParseWhole<float>(text); }
