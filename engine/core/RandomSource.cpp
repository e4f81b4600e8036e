/*
 * Produces repeatable random numbers from a seeded Mersenne Twister, with scripted values taking
 * precedence. Each public draw first tries TakeScripted, logs the request through Record, and only
 * then consumes generator bits. Scripted values are returned as given, and Record merely notes
 * those outside the asked range.
 */
#include "engine/core/RandomSource.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace engine {

RandomSource::RandomSource() : RandomSource(std::random_device{}()) {}

RandomSource::RandomSource(uint32_t seed) : seed_(seed), engine_(seed) {}

// Restarts the seed and generator only; the log and the draw count carry on.
void RandomSource::InitState(uint32_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

void RandomSource::Record(Asked::Kind kind, float low, float high, const std::optional<Draw>& draw, float value) {
  const uint64_t index = draws_++;
  const bool scripted = draw.has_value();
  if (asked_.size() == kMaxAsked) asked_.pop_front();
  asked_.push_back({kind, low, high, scripted, value, index});
  if (!scripted || !draw->RangeChecked()) return;
  // An int range excludes its upper end and a float range includes it: a scripted 3 is outside
  // Range(0, 3) but inside Range(0.0f, 3.0f). An empty int range accepts just its low bound.
  bool inside = true;
  if (kind == Asked::Kind::Int)
    inside = high <= low ? value == low : value >= low && value < high;
  else
    inside = value >= std::min(low, high) && value <= std::max(low, high);
  if (inside || outOfRange_.size() >= kMaxAsked) return;
  const bool isInt = kind == Asked::Kind::Int;
  auto number = [isInt](float v) {
    if (isInt) return std::to_string(static_cast<int64_t>(v));
    std::ostringstream out;
    out << v;
    return out.str();
  };
  outOfRange_.push_back("scripted draw " + std::to_string(index) + " (" + (isInt ? "int" : "float") + ") is " +
                        number(value) + ", outside the asked range [" + number(low) + ", " + number(high) +
                        (isInt ? ")" : "]") +
                        "; script a value inside it, or RandomSource::Unchecked(value) if the test needs it raw");
}

int RandomSource::Range(int a, int b) {
  if (auto draw = TakeScripted()) {
    Record(Asked::Kind::Int, static_cast<float>(a), static_cast<float>(b), draw, static_cast<float>(draw->AsInt()));
    return draw->AsInt();
  }
  // Generated draws are logged with value 0, since the result is not known yet.
  Record(Asked::Kind::Int, static_cast<float>(a), static_cast<float>(b), std::nullopt, 0);
  // An empty range consumes no generator bits, though it still counts as a draw.
  if (b <= a) return a;
  // Our own mapping rather than std::uniform_int_distribution, whose output differs between
  // standard libraries: a seed must replay the same game everywhere.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
  constexpr uint64_t kBitsRange = uint64_t{1} << 32;
  // Draws at or above the last whole multiple of span are rejected to avoid modulo bias.
  const uint64_t limit = kBitsRange - kBitsRange % span;
  // For Range(0, 3) span is 3 and 2^32 % 3 is 1, so limit is 4294967295 and only that one value is
  // redrawn; bits of 10 then give 10 % 3 = 1.
  uint64_t bits = NextBits();
  while (bits >= limit) bits = NextBits();
  // Adding in 64 bits keeps wide ranges with a negative start from overflowing.
  return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(bits % span));
}

float RandomSource::Range(float a, float b) {
  if (auto draw = TakeScripted()) {
    Record(Asked::Kind::Float, a, b, draw, draw->AsFloat());
    return draw->AsFloat();
  }
  Record(Asked::Kind::Float, a, b, std::nullopt, 0);
  // std::lerp is exact at both ends and never leaves [min(a, b), max(a, b)].
  return std::lerp(a, b, UnitFromBits(NextBits()));
}

float RandomSource::Value() {
  if (auto draw = TakeScripted()) {
    Record(Asked::Kind::Value, 0, 1, draw, draw->AsFloat());
    return draw->AsFloat();
  }
  Record(Asked::Kind::Value, 0, 1, std::nullopt, 0);
  return UnitFromBits(NextBits());
}

Vector2 RandomSource::InsideUnitCircle() {
  const float angle = Value() * 2.0f * kPi;
  // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, and that inner
  // circle holds a quarter of the area.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

void RandomSource::Script(std::initializer_list<Draw> draws) { script_.insert(script_.end(), draws); }

void RandomSource::Script(const std::vector<Draw>& draws) { script_.insert(script_.end(), draws.begin(), draws.end()); }

float RandomSource::UnitFromBits(uint32_t bits) {
  // 24 bits fill a float's mantissa exactly, so every step is evenly spaced and 1 is exact.
  constexpr float kMax = static_cast<float>((1u << 24) - 1);
  // Dropping the low 8 bits leaves 0 to 16777215, so all bits set gives exactly 1.
  return static_cast<float>(bits >> 8) / kMax;
}

std::optional<RandomSource::Draw> RandomSource::TakeScripted() {
  if (script_.empty()) return std::nullopt;
  Draw draw = script_.front();
  script_.pop_front();
  return draw;
}

}  // namespace engine
