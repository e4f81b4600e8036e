/*
 * Checks the seeded generator RandomSource and the static Random calls that forward to whichever
 * source is current. Parameterised cases draw many ints or floats and compare them with bounds
 * written out per case, while the other tests use fixed seeds and scripted values to pin results.
 * Scripted values queue up on a source and are handed out before its generator is used again.
 * MixedDraws is the shared probe for whether two sources stand at the same point of the same
 * sequence. The last test swaps the current source and has to put the previous one back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"

using namespace engine;

namespace {

// At 20 values, the widest span whose counts are compared, this leaves 1000 expected draws per
// value and a tolerance of 100 either way.
constexpr int kDraws = 20000;

// The result bounds are written by hand instead of derived from a and b, so that odd arguments can
// state what they give: {7, 3} expects 7 and nothing else.
struct IntRangeCase {
  int a, b;
  int lowest, highest;  // what may come out, inclusive
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, StaysInRangeAndReachesEveryValue) {
  const auto c = GetParam();
  // The fixed seed repeats the same counts on every run, so the 10% tolerance below cannot fail
  // now and then by chance.
  RandomSource random(1234);
  std::map<int, int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const int v = random.Range(c.a, c.b);
    // ASSERT stops at the first bad draw instead of reporting up to 20000 of them.
    ASSERT_GE(v, c.lowest) << "Range(" << c.a << ", " << c.b << ")";
    ASSERT_LE(v, c.highest) << "Range(" << c.a << ", " << c.b << ")";
    ++seen[v];
  }
  // Widened before subtracting: for {INT_MIN, INT_MAX} the span is 4294967295, which overflows an
  // int.
  const int64_t span = int64_t{c.highest} - c.lowest + 1;
  if (span <= 20) {
    // The keys have already passed the bounds, so a map as large as the span means no value was
    // missed.
    EXPECT_EQ(static_cast<int64_t>(seen.size()), span);
    const double expected = static_cast<double>(kDraws) / static_cast<double>(span);
    // For {0, 10} there are 10 values with 2000 draws expected, so counts from 1800 to 2200 pass.
    for (const auto& [value, count] : seen) EXPECT_NEAR(count, expected, expected * 0.1) << "value " << value;
  }
}

// The upper argument is exclusive, so {0, 1} gives only 0. Equal or reversed arguments give the
// first one. The cases at INT_MIN and INT_MAX would expose overflow in working out the width.
INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 1, 0, 0}, IntRangeCase{0, 10, 0, 9},
                                           IntRangeCase{-5, 5, -5, 4}, IntRangeCase{-3, -1, -3, -2},
                                           IntRangeCase{5, 5, 5, 5}, IntRangeCase{7, 3, 7, 7},
                                           IntRangeCase{INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
                                           IntRangeCase{INT_MIN, INT_MIN + 3, INT_MIN, INT_MIN + 2},
                                           IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

// Unlike the int cases, both ends are inclusive here.
struct FloatRangeCase {
  float a, b;
  float lowest, highest;
};

class RandomFloatRangeTest : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRangeTest, StaysWithinBoundsAndSpansThem) {
  const auto c = GetParam();
  RandomSource random(99);
  // Starts inverted, so the first draw replaces both unless it sits on a bound.
  float low = c.highest, high = c.lowest;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Range(c.a, c.b);
    ASSERT_GE(v, c.lowest);
    ASSERT_LE(v, c.highest);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // One percent of the width: for -2.5 to 2.5 the draws must get down to -2.45 and up to 2.45.
  // Equal bounds leave no slack, and both ends must be that value.
  const float slack = (c.highest - c.lowest) * 0.01f;
  EXPECT_LE(low, c.lowest + slack);
  EXPECT_GE(high, c.highest - slack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomFloatRangeTest,
    ::testing::Values(FloatRangeCase{0.0f, 1.0f, 0.0f, 1.0f}, FloatRangeCase{-2.5f, 2.5f, -2.5f, 2.5f},
                      FloatRangeCase{0.1f, 0.7f, 0.1f, 0.7f}, FloatRangeCase{5.0f, 1.0f, 1.0f, 5.0f},
                      FloatRangeCase{3.0f, 3.0f, 3.0f, 3.0f}, FloatRangeCase{1e6f, 1e6f + 1.0f, 1e6f, 1e6f + 1.0f}));

TEST(RandomSourceTest, UnitMappingReachesBothEnds) {
  EXPECT_EQ(RandomSource::UnitFromBits(0), 0.0f);
  EXPECT_EQ(RandomSource::UnitFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_NEAR(RandomSource::UnitFromBits(0x80000000u), 0.5f, 1e-6f);
  float previous = -1.0f;
  // The counter is 64 bits wide because a 32-bit one would wrap and never pass the limit. The step
  // is far larger than 256, so dropping the low 8 bits still leaves each result strictly above the
  // last.
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 0x01000193u) {
    const float v = RandomSource::UnitFromBits(static_cast<uint32_t>(bits));
    EXPECT_GT(v, previous);
    previous = v;
  }
}

TEST(RandomSourceTest, ValueStaysInUnitInterval) {
  RandomSource random(7);
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

// Interleaves three kinds of draw, so sources that use up generator output differently fall out of
// step. Ints up to 999 are exact as floats, which keeps the equality checks exact. Returns 3 * n
// values.
std::vector<float> MixedDraws(RandomSource& random, int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) {
    out.push_back(static_cast<float>(random.Range(0, 1000)));
    out.push_back(random.Range(-1.0f, 1.0f));
    out.push_back(random.Value());
  }
  return out;
}

TEST(RandomSourceTest, SameSeedReplaysTheSameDraws) {
  RandomSource first(2024), second(2024), other(2025);
  const auto draws = MixedDraws(first, 50);
  EXPECT_EQ(MixedDraws(second, 50), draws);
  EXPECT_NE(MixedDraws(other, 50), draws);
  // Reseeding has to rewind past the 150 values already drawn.
  first.InitState(2024);
  EXPECT_EQ(MixedDraws(first, 50), draws);
  EXPECT_EQ(first.Seed(), 2024u);
}

TEST(RandomSourceTest, DrawsDoNotDependOnTheStandardLibrary) {
  // mt19937's first output for seed 5489 is fixed by the C++ standard: 3499211612.
  RandomSource random(5489);
  // Added in 64 bits: -2147483648 + 3499211612 = 1351727964, which fits an int again.
  EXPECT_EQ(random.Range(INT_MIN, INT_MAX), static_cast<int>(int64_t{INT_MIN} + 3499211612));
  random.InitState(5489);
  // The top 24 bits, 13668795, are divided by 2^24 - 1, so all ones give exactly 1.
  EXPECT_EQ(random.Value(), static_cast<float>(3499211612u >> 8) / 16777215.0f);
}

TEST(RandomSourceTest, ScriptedDrawsComeFirstInOrderThenTheSeedContinues) {
  RandomSource scripted(31), plain(31);
  scripted.Script({3, 0.5f});
  // A second Script call appends to the queue instead of replacing it.
  scripted.Script({7, 42});
  EXPECT_EQ(scripted.ScriptedLeft(), 4u);
  EXPECT_EQ(scripted.Range(0, 10), 3);
  EXPECT_EQ(scripted.Value(), 0.5f);
  EXPECT_EQ(scripted.Range(0, 10), 7);
  EXPECT_EQ(scripted.Range(0, 10), 42);  // as scripted, not clamped
  EXPECT_EQ(scripted.ScriptedLeft(), 0u);
  // Equal only if the four scripted draws used up no generator output.
  EXPECT_EQ(MixedDraws(scripted, 20), MixedDraws(plain, 20));
}

TEST(RandomSourceTest, ScriptedDrawOfTheOtherKindIsConverted) {
  RandomSource random(1);
  random.Script({2.7f, -2.7f, 4, 0.25});
  EXPECT_EQ(random.Range(0, 10), 2);
  // Conversion to int truncates toward zero; rounding down would give -3.
  EXPECT_EQ(random.Range(-10, 10), -2);
  EXPECT_EQ(random.Value(), 4.0f);
  EXPECT_EQ(random.Range(5.0f, 6.0f), 0.25f);
}

TEST(RandomSourceTest, ScriptWinsOverEmptyRangeAndSurvivesReseed) {
  RandomSource random(1);
  random.Script({9, 8});
  EXPECT_EQ(random.Range(5, 5), 9);
  random.InitState(77);
  EXPECT_EQ(random.Range(0, 3), 8);
  random.Script({1});
  random.ClearScript();
  // The 8 drawn after the reseed came from the script, so the generator still stands at the start
  // of seed 77.
  EXPECT_EQ(MixedDraws(random, 5), [] {
    RandomSource fresh(77);
    return MixedDraws(fresh, 5);
  }());
}

TEST(RandomSourceTest, InsideUnitCircleStaysInsideAndUsesAngleThenRadius) {
  RandomSource random(5);
  for (int i = 0; i < kDraws; ++i) ASSERT_LE(random.InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);

  // Values are taken in pairs. The first is a fraction of a full turn, the second the square of
  // the radius, so 0.25 and 0.25 give a quarter turn at distance 0.5.
  random.Script({0.0f, 1.0f, 0.25f, 0.25f});
  const Vector2 east = random.InsideUnitCircle();
  EXPECT_NEAR(east.x, 1.0f, 1e-6f);
  EXPECT_NEAR(east.y, 0.0f, 1e-6f);
  const Vector2 north = random.InsideUnitCircle();
  EXPECT_NEAR(north.x, 0.0f, 1e-6f);
  EXPECT_NEAR(north.y, 0.5f, 1e-6f);
}

// One floating argument is enough to make the result float; an int result would lose the fraction.
static_assert(std::is_same_v<decltype(Random::Range(0, 1)), int>);
static_assert(std::is_same_v<decltype(Random::Range(0, 1.5)), float>);
static_assert(std::is_same_v<decltype(Random::Range(0.5f, 2)), float>);

// A scripted value outside the range asked is reported with the draw's index, its value and
// the range; Unchecked opts one draw out.
TEST(RandomTest, ScriptedDrawOutsideTheAskedRangeIsReported) {
  RandomSource source(3);
  source.Range(0, 10);  // draw 0, from the generator
  source.Script({4, 10, 1.5f, RandomSource::Unchecked(99), 0.25f, -0.5f});
  source.Range(0, 10);       // 1: inside
  source.Range(0, 10);       // 2: 10 is past [0, 10)
  source.Range(0.0f, 1.0f);  // 3: 1.5 is past [0, 1]
  source.Range(0, 10);       // 4: opted out
  source.Range(1.0f, 0.0f);  // 5: a reversed range holds 0.25
  source.Value();            // 6: -0.5 is below [0, 1]
  ASSERT_EQ(source.OutOfRange().size(), 3u);
  EXPECT_NE(source.OutOfRange()[0].find("draw 2 (int) is 10, outside the asked range [0, 10)"), std::string::npos)
      << source.OutOfRange()[0];
  EXPECT_NE(source.OutOfRange()[1].find("draw 3 (float) is 1.5, outside the asked range [0, 1]"), std::string::npos)
      << source.OutOfRange()[1];
  EXPECT_NE(source.OutOfRange()[2].find("draw 6 (float) is -0.5"), std::string::npos) << source.OutOfRange()[2];
  // Generator draws are recorded too, so the six scripted ones have indexes 1 to 6.
  ASSERT_EQ(source.AskedDraws().size(), 7u);
  EXPECT_EQ(source.AskedDraws()[4].index, 4u);
  EXPECT_TRUE(source.AskedDraws()[4].scripted);
  EXPECT_FALSE(source.AskedDraws()[0].scripted);
}

TEST(RandomTest, ForwardsToTheCurrentSource) {
  RandomSource source(11);
  RandomSource* previous = Random::SetCurrent(&source);
  source.Script({4, 2.9f, 0.75f, 0.125f});
  EXPECT_EQ(Random::Range(0, 10), 4);
  EXPECT_EQ(Random::Range(1, 3), 2);
  EXPECT_EQ(Random::Range(0, 2.5), 0.75f);
  EXPECT_EQ(Random::value(), 0.125f);

  // The script is used up by now, so the next draws come from the reseeded generator and must
  // match a fresh source call for call.
  Random::InitState(11);
  RandomSource fresh(11);
  EXPECT_EQ(Random::Range(0, 1000), fresh.Range(0, 1000));
  EXPECT_EQ(Random::insideUnitCircle(), fresh.InsideUnitCircle());

  EXPECT_EQ(Random::SetCurrent(nullptr), &source);
  const int v = Random::Range(0, 3);  // the process-wide source
  EXPECT_TRUE(v >= 0 && v < 3);
  // Restored so that later tests find the source that was current before.
  Random::SetCurrent(previous);
}

}  // namespace
