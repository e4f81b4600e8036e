// Eases against their closed forms and animation curves against Hermite interpolation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float at[5];  // expected at t = 0, 0.25, 0.5, 0.75, 1
  // gtest finds this by argument-dependent lookup and prints the name in failures instead of the
  // raw bytes of the struct.
  friend void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }
};

// Values worked out from the published formulas in double precision.
const EaseCase kEaseCases[] = {
    {Ease::Linear, "Linear", {0.0f, 0.2500000f, 0.5000000f, 0.7500000f, 1.0f}},
    {Ease::InSine, "InSine", {0.0f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, "OutSine", {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, "InOutSine", {0.0f, 0.1464466f, 0.5000000f, 0.8535534f, 1.0f}},
    {Ease::InQuad, "InQuad", {0.0f, 0.0625000f, 0.2500000f, 0.5625000f, 1.0f}},
    {Ease::OutQuad, "OutQuad", {0.0f, 0.4375000f, 0.7500000f, 0.9375000f, 1.0f}},
    {Ease::InOutQuad, "InOutQuad", {0.0f, 0.1250000f, 0.5000000f, 0.8750000f, 1.0f}},
    {Ease::InCubic, "InCubic", {0.0f, 0.0156250f, 0.1250000f, 0.4218750f, 1.0f}},
    {Ease::OutCubic, "OutCubic", {0.0f, 0.5781250f, 0.8750000f, 0.9843750f, 1.0f}},
    {Ease::InOutCubic, "InOutCubic", {0.0f, 0.0625000f, 0.5000000f, 0.9375000f, 1.0f}},
    {Ease::OutBack, "OutBack", {0.0f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0f}},
    {Ease::InBack, "InBack", {0.0f, -0.0641366f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBounce, "OutBounce", {0.0f, 0.4726562f, 0.7656250f, 0.9726562f, 1.0f}},
    {Ease::InBounce, "InBounce", {0.0f, 0.0273438f, 0.2343750f, 0.5273438f, 1.0f}},
    {Ease::OutElastic, "OutElastic", {0.0f, 0.9116117f, 1.0156250f, 1.0055243f, 1.0f}},
};

class EaseFormula : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseFormula, MatchesClosedFormAtQuarterPoints) {
  const EaseCase& c = GetParam();
  const float ts[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (int i = 0; i < 5; ++i) {
    // The table is written to seven decimals, so the tolerance leaves room for little more than
    // float rounding.
    EXPECT_NEAR(EaseEval(c.ease, ts[i]), c.at[i], 2e-6f) << c.name << " at t=" << ts[i];
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Eases, EaseFormula, ::testing::ValuesIn(kEaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
  // Walks the enum by number, which relies on the values running from 0 to Flash without gaps. An
  // ease declared after Flash would not be reached.
  for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
    Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(EaseEval(ease, 0.0f), 0.0f, 1e-5f) << "ease " << e;
    EXPECT_NEAR(EaseEval(ease, 1.0f), 1.0f, 1e-5f) << "ease " << e;
    // Exact equality is right here: input outside 0 to 1 is clamped first, so both calls evaluate
    // the same t.
    EXPECT_EQ(EaseEval(ease, -3.0f), EaseEval(ease, 0.0f)) << "ease " << e;
    EXPECT_EQ(EaseEval(ease, 7.0f), EaseEval(ease, 1.0f)) << "ease " << e;
    float mid = EaseEval(ease, 0.5f);
    // No common value fits every curve at the middle, so this just rules out infinity and NaN.
    EXPECT_TRUE(std::isfinite(mid)) << "ease " << e;
  }
}

TEST(Ease, InOutVariantsAreSymmetricAroundTheMiddle) {
  const Ease symmetric[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,   Ease::InOutQuint,
                            Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce};
  for (Ease ease : symmetric) {
    for (float t : {0.1f, 0.2f, 0.3f, 0.45f}) {
      // A curve symmetric about (0.5, 0.5) has f(t) + f(1 - t) = 1. InOutQuad at 0.25 and 0.75
      // gives 0.125 + 0.875.
      EXPECT_NEAR(EaseEval(ease, t) + EaseEval(ease, 1.0f - t), 1.0f, 1e-4f)
          << "ease " << static_cast<int>(ease) << " t=" << t;
    }
  }
}

TEST(Ease, FlashBlinksBetweenStartAndEnd) {
  // Five half waves: up, down, up, down, up.
  EXPECT_NEAR(EaseEval(Ease::Flash, 0.2f), 1.0f, 1e-5f);
  EXPECT_NEAR(EaseEval(Ease::Flash, 0.4f), 0.0f, 1e-5f);
  // Each half wave is 0.2 long, so 0.5 lies halfway up the third one and 0.9 halfway up the fifth,
  // which ends at 1.
  EXPECT_NEAR(EaseEval(Ease::Flash, 0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(EaseEval(Ease::Flash, 0.6f), 1.0f, 1e-5f);
  EXPECT_NEAR(EaseEval(Ease::Flash, 0.9f), 0.5f, 1e-5f);
}

struct CurveCase {
  const char* name;
  AnimationCurve curve;
  float time;
  float expected;
  friend void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }
};

class CurveEvaluate : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveEvaluate, GivesTheExpectedValue) {
  const CurveCase& c = GetParam();
  // Between two keys the value depends on both key values, the slope leaving the left key and the
  // slope arriving at the right one. Slopes are per unit of time, so they have to be multiplied by
  // the segment's length.
  EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

// Tangents worked out by hand: (0,0) leaving at slope 2, (1,1) arriving -1 leaving 0.5, (3,-2) arriving 1.
const AnimationCurve kThreeKeys{Keyframe{0, 0, 0, 2}, Keyframe{1, 1, -1, 0.5f}, Keyframe{3, -2, 1, 0}};

// LinearMiddle is three quarters of the way: 10 + 0.75 * 10 = 17.5. At 0.3 the first segment adds
// 0.294 from the leaving slope, 0.216 from the end value and 0.063 from the arriving slope, giving
// 0.573. At 2.2 the second segment is at s = 0.6 with length 2: 0.352 - 1.296 + 0.096 - 0.288 =
// -1.136. That case would fail if the slopes were not scaled by the length. An infinite leaving
// slope marks a step, which keeps the left value until the next key.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveEvaluate,
    ::testing::Values(CurveCase{"LinearMiddle", AnimationCurve::Linear(1, 10, 3, 20), 2.5f, 17.5f},
                      CurveCase{"LinearBeforeIsClamped", AnimationCurve::Linear(1, 10, 3, 20), -5, 10},
                      CurveCase{"LinearAfterIsClamped", AnimationCurve::Linear(1, 10, 3, 20), 9, 20},
                      // Flat tangents give smoothstep: 3s^2 - 2s^3.
                      CurveCase{"EaseInOutQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
                      CurveCase{"EaseInOutScaled", AnimationCurve::EaseInOut(2, 4, 4, 8), 3.5f, 4 + 4 * 0.84375f},
                      CurveCase{"FirstSegmentWithTangents", kThreeKeys, 0.3f, 0.573f},
                      CurveCase{"SecondSegmentWithTangents", kThreeKeys, 2.2f, -1.136f},
                      CurveCase{"OnAKey", kThreeKeys, 1.0f, 1.0f},
                      CurveCase{
                          "StepHoldsLeftValue",
                          AnimationCurve{Keyframe{0, 3, 0, std::numeric_limits<float>::infinity()}, Keyframe{1, 7}},
                          0.9f, 3.0f},
                      CurveCase{"EmptyIsZero", AnimationCurve{}, 0.5f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, AddKeyKeepsKeysSortedAndReplacesSameTime) {
  AnimationCurve c;
  // AddKey returns the index at which the key ended up. The key at time 0 goes in front and also
  // returns 0, moving the key at time 2 to index 1.
  EXPECT_EQ(c.AddKey(2, 20), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(1, 10), 1);
  // A key at an existing time overwrites the value and returns the same index, so the length stays
  // 3.
  EXPECT_EQ(c.AddKey(1, 15), 1);
  ASSERT_EQ(c.length(), 3);
  EXPECT_EQ(c.keys()[0].time, 0);
  EXPECT_EQ(c.keys()[1].value, 15);
  EXPECT_EQ(c.keys()[2].time, 2);
  EXPECT_EQ(c.EndTime(), 2);
  // Removes the key at time 0, which leaves those at 1 and 2 and moves the start to 1.
  c.RemoveKey(0);
  EXPECT_EQ(c.StartTime(), 1);
  // With two keys left, index 5 must throw instead of being ignored.
  EXPECT_THROW(c.RemoveKey(5), std::out_of_range);
}

}  // namespace
}  // namespace engine
