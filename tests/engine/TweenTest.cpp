// Value tweens: start values, delay, loops, time kinds, targets, kills and control.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/TweenFixture.h"

namespace engine {
namespace {

// Checks tweens of single values against numbers that can be worked out on paper. A test makes a
// tween from a getter, a setter, an end value and a duration, chains its options, steps the
// fixture's manager and then looks at the value and at counters raised by callbacks. Options must
// be set before the first step that plays the tween. Tables drive the loop, kill and rotation
// cases, while the last two tests work without the fixture because they are about having no
// manager or losing it.
class TweenTest : public TweenFixture {
 protected:
  // A linear float tween on `value` from its current value to end.
  TweenPtr Linear(float end, float duration) {
    // The lambdas go through this, so they always see the fixture's current value. The start is
    // read when the tween starts and not here, which the delay test below depends on.
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)->SetEase(Ease::Linear);
  }
  float value = 0;
};

TEST_F(TweenTest, LinearFloatReachesKnownPointsAndEndsExactly) {
  value = 2;
  int completes = 0;
  TweenPtr t = Linear(0.3f, 1.0f);
  t->OnComplete([&] { ++completes; });
  Frames(1, 0.25f);
  // A tolerance is needed here because 0.3 has no exact float form.
  EXPECT_NEAR(value, 2 + (0.3f - 2) * 0.25f, 1e-6f);
  Frames(2, 0.25f);
  EXPECT_NEAR(value, 2 + (0.3f - 2) * 0.75f, 1e-6f);
  EXPECT_TRUE(t->IsPlaying());
  Frames(1, 0.25f);
  // Exact on purpose: the last step must deliver the end value itself and not a sum that may be
  // off by a rounding error.
  EXPECT_EQ(value, 0.3f);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t->IsComplete());
  // Auto-killed: gone from the manager, the handle still answers.
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(manager.TotalActive(), 0);
  // Further frames must not complete it a second time.
  Frames(3, 0.25f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  // No ease is set. OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time, so 7.5 of 10.
  Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
  Frames(1, 0.5f);
  EXPECT_NEAR(value, 7.5f, 1e-5f);
}

TEST_F(TweenTest, EaseCurveShapesProgressOverItsWholeSpan) {
  // The curve runs over [0, 2]; half the tween evaluates it at 1.
  Linear(10, 1)->SetEase(AnimationCurve{Keyframe{0, 0}, Keyframe{1, 0.2f}, Keyframe{2, 1}});
  // The key at curve time 1 has the value 0.2, and 0.2 of 10 is 2.
  Frames(1, 0.5f);
  EXPECT_NEAR(value, 2.0f, 1e-5f);
  Frames(1, 0.5f);
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, ValueTypesInterpolateAndEndExactly) {
  double d = 1;
  int i = 0;
  Vector2 v2{0, 0};
  Vector3 v3{1, 1, 1};
  Color c = Color::black();
  // Five tweens of different types run side by side in one manager, so two frames cover all of
  // them.
  Tweens::To([&] { return d; }, [&](double x) { d = x; }, 3.0, 1.0f)->SetEase(Ease::Linear);
  Tweens::To([&] { return i; }, [&](int x) { i = x; }, 5, 1.0f)->SetEase(Ease::Linear);
  Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{4, -8}, 1.0f)->SetEase(Ease::Linear);
  Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, Vector3{3, 5, -1}, 1.0f)->SetEase(Ease::Linear);
  Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::white().WithAlpha(0), 1.0f)->SetEase(Ease::Linear);
  Frames(1, 0.5f);
  EXPECT_DOUBLE_EQ(d, 2.0);
  EXPECT_EQ(i, 3);  // 2.5 rounds away from zero
  EXPECT_EQ(v2, (Vector2{2, -4}));
  EXPECT_EQ(v3, (Vector3{2, 3, 0}));
  // Black is (0, 0, 0, 1) and the end is (1, 1, 1, 0), so all four channels meet at 0.5. Alpha
  // takes part like the others.
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  Frames(1, 0.5f);
  EXPECT_EQ(d, 3.0);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(v2, (Vector2{4, -8}));
  EXPECT_EQ(v3, (Vector3{3, 5, -1}));
  EXPECT_EQ(c, Color::white().WithAlpha(0));
}

TEST_F(TweenTest, Int64MoneyCounterKeepsWholeDollarsBeyondFloatPrecision) {
  int64_t money = 9'000'000'000'001;  // more digits than a float holds
  // The whole move is 899'999, yet neighbouring floats near 9e12 lie 2^20 = 1'048'576 apart. Going
  // through float could not show a single step in between.
  const int64_t end = 9'000'000'900'000;
  std::vector<int64_t> seen;
  Tweens::To([&] { return money; },
             [&](int64_t v) {
               money = v;
               seen.push_back(v);
             },
             end, 1.0f)
      ->SetEase(Ease::Linear);
  Frames(1, 0.25f);
  EXPECT_EQ(money, 9'000'000'000'001 + 225'000);  // 899'999 / 4 = 224'999.75 rounds up
  Frames(3, 0.25f);
  EXPECT_EQ(money, end);
  // A counter shown to the player must not jump back, so each value is at least the one before it.
  // Starting at 1 keeps k - 1 in range.
  for (size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);
}

TEST_F(TweenTest, QuaternionSlerpsThroughTheMiddle) {
  Quaternion q = Quaternion::identity();
  Quaternion end = Quaternion::Euler(0, 90, 0);
  Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, end, 1.0f)->SetEase(Ease::Linear);
  Frames(1, 0.5f);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), 45.0f, 0.05f);
  // 45 degrees from both ends means that the rotation lies on the direct arc of 90 degrees. A
  // detour would make the two angles add up to more.
  EXPECT_NEAR(Quaternion::Angle(q, end), 45.0f, 0.05f);
  Frames(1, 0.5f);
  EXPECT_NEAR(Quaternion::Angle(q, end), 0.0f, 0.05f);
}

TEST_F(TweenTest, DelayWaitsThenReadsStartValueWhenItStarts) {
  value = 0;
  int starts = 0;
  Linear(10, 1)->SetDelay(0.5f)->OnStart([&] { ++starts; });
  Frames(1, 0.25f);
  value = 4;  // changed during the delay: the tween must start from here
  // Uses up the delay exactly, with no time left over. The tween starts and reads 4, but has made
  // no progress yet.
  Frames(1, 0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(value, 4);
  Frames(2, 0.25f);
  // Half of the way from 4 to 10, so 7. A start value read at creation would give 5.
  EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-5f);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, DelayLeftoverOfAFrameCountsAsTweenTime) {
  Linear(10, 1)->SetDelay(0.25f);
  // 0.25 s goes to the delay and the other 0.5 s to the tween. Dropping the rest of the frame
  // would leave the value at 0.
  Frames(1, 0.75f);
  EXPECT_NEAR(value, 5, 1e-5f);
}

TEST_F(TweenTest, FrameTimesThatSumJustShortStillEndOnTheFrame) {
  int completes = 0;
  Linear(10, 1)->SetDelay(0.5f)->OnComplete([&] { ++completes; });
  // Delay and duration are 1.5 s, which is 90 frames. 1/60 is not exact in float, so the sum may
  // fall a hair short on frame 90, and the tween must end there anyway. The check after 89 frames
  // makes sure the allowance stays below a whole frame.
  Frames(89, 1.0f / 60);
  EXPECT_EQ(completes, 0);
  Frames(1, 1.0f / 60);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  value = 2;
  // The end is 2 + 3 = 5. Without SetRelative the value would stop at 3.
  Linear(3, 1)->SetRelative();
  Frames(2, 0.5f);
  EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndReturnsToTheCurrent) {
  value = 10;
  // From swaps the ends: 3 becomes the start and the present value, 10, the end. So 10 has to be
  // read before the setter writes 3.
  Linear(3, 1)->From();
  EXPECT_EQ(value, 3);  // at once, before any update
  Frames(1, 0.5f);
  // Half way from 3 to 10.
  EXPECT_NEAR(value, 6.5f, 1e-5f);
  Frames(1, 0.5f);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, SnappingGivesWholeNumbersOnly) {
  std::vector<float> seen;
  Tweens::To([this] { return value; },
             [&](float v) {
               value = v;
               seen.push_back(v);
             },
             10.0f, 1.0f)
      ->SetEase(Ease::InOutSine)
      ->SetSnapping();
  Frames(16, 1.0f / 16);
  // Ends the test if samples are missing, because the checks below index into seen and call
  // back().
  ASSERT_EQ(seen.size(), 16u);
  for (float v : seen) EXPECT_EQ(v, std::round(v));
  EXPECT_EQ(seen.back(), 10);
  EXPECT_EQ(seen[7], 5);  // 4.51 before snapping
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  int completes = 0;
  Linear(7, 0)->OnComplete([&] { ++completes; });
  // Neither the frame nor the tween has any length. Progress as elapsed / duration would be 0 / 0
  // here, so this case has to count as finished.
  Frames(1, 0.0f);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(completes, 1);
}

// One row: how the tween from 0 to 10 loops, how long it is played, and the value it must then
// have. at must be a multiple of 0.125, the frame length of the test.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  Ease ease;
  float at;  // seconds played, tween of 0 -> 10 over 1 s
  float expected;
  friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

// Combining the fixture with WithParamInterface gives table tests the same fresh, current manager.
class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAtTime) {
  const LoopCase& c = GetParam();
  float value = 0;
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
      ->SetEase(c.ease)
      ->SetLoops(c.loops, c.type);
  // Rounds to the nearest whole number, so a quotient slightly below it does not lose a frame.
  // 1.25 s gives 10 frames.
  int frames = static_cast<int>(std::lround(c.at / 0.125f));
  Frames(frames, 0.125f);
  EXPECT_NEAR(value, c.expected, 1e-4f);
}

// Worked rows: at 1.25 s a restarting tween is 0.25 into its second loop, so 2.5. A yoyo with
// InQuad is then at 0.75 on its way back, so 0.75^2 * 10 = 5.625. Incremental at 2.5 s has two
// full changes and a half one, so 25. Rows played past their last loop check that the final value
// holds, such as 30 after 9 s.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondLoopStartsAgain", LoopType::Restart, 3, Ease::Linear, 1.25f, 2.5f},
                      LoopCase{"RestartEndsAtEnd", LoopType::Restart, 3, Ease::Linear, 3.5f, 10},
                      // Going back mirrors the ease: InQuad at 0.75 on the return.
                      LoopCase{"YoyoReturnMirrorsEase", LoopType::Yoyo, 2, Ease::InQuad, 1.25f, 5.625f},
                      LoopCase{"YoyoEvenLoopsEndAtStart", LoopType::Yoyo, 2, Ease::Linear, 2.5f, 0},
                      LoopCase{"YoyoOddLoopsEndAtEnd", LoopType::Yoyo, 3, Ease::Linear, 3.5f, 10},
                      LoopCase{"YoyoThirdLoopForwardAgain", LoopType::Yoyo, 3, Ease::Linear, 2.25f, 2.5f},
                      LoopCase{"IncrementalAddsTheChange", LoopType::Incremental, 3, Ease::Linear, 2.5f, 25},
                      LoopCase{"IncrementalEnd", LoopType::Incremental, 3, Ease::Linear, 9, 30},
                      LoopCase{"EndlessRestartKeepsGoing", LoopType::Restart, -1, Ease::Linear, 100.5f, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, RestartLoopsCountStepsAndCompleteOnce) {
  int steps = 0, completes = 0;
  Linear(10, 1)->SetLoops(3)->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++completes; });
  // 2.75 s is past the ends of the first and second loops but not of the third.
  Frames(11, 0.25f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 0);
  Frames(1, 0.25f);
  // The last loop reports its own end as well as the completion of the tween.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(completes, 1);
  Frames(8, 0.25f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
  bool completed = false;
  TweenPtr t = Linear(10, 1)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { completed = true; });
  // Start outside the range of 0 to 10, so the first sample replaces both.
  float lo = 100, hi = -100;
  for (int f = 0; f < 4000; ++f) {
    Frames(1, 0.25f);
    lo = std::min(lo, value);
    hi = std::max(hi, value);
    // f counts from 0, so this is after 3998 frames. Loop 1000 runs backward and is half done.
    if (f == 3997) {
      EXPECT_NEAR(value, 5, 1e-4f) << "999.5 s: half way back";
    }
  }
  // The turning points fall on whole seconds, which the frames hit exactly. Even after 1000 loops
  // no drift may push the value past them.
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 10);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(t->IsPlaying());
  // Endless tweens cannot be completed; kill with complete just stops them.
  t->Complete();
  EXPECT_FALSE(completed);
  t->Kill(true);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, UnscaledTweenRunsWhileScaledTimeStandsStill) {
  float scaled = 0, unscaled = 0;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 10.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
      ->SetEase(Ease::Linear)
      ->SetUpdate(true);
  // The first argument is scaled time, the second unscaled. The later call swaps which one stands
  // still, so each tween is shown to follow its own clock and ignore the other.
  manager.Update(0, 0.5f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 5);
  manager.Update(0.25f, 0);
  EXPECT_EQ(scaled, 2.5f);
  EXPECT_EQ(unscaled, 5);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  Object a, b;
  float va = 0, vb = 0, va2 = 0;
  int killed = 0, completes = 0;
  // Builds the same tween for different floats and targets. All of them share the two counters, so
  // the numbers below are sums over a and b.
  auto make = [&](float& v, const Object& target) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetTarget(&target)
        ->OnKill([&] { ++killed; })
        ->OnComplete([&] { ++completes; });
  };
  make(va, a);
  make(va2, a);
  make(vb, b);
  Frames(1, 0.25f);
  EXPECT_TRUE(manager.IsTweening(&a));
  // Returns how many tweens were stopped, here the two on a.
  EXPECT_EQ(manager.Kill(&a), 2);
  EXPECT_FALSE(manager.IsTweening(&a));
  EXPECT_TRUE(manager.IsTweening(&b));
  Frames(1, 0.25f);
  EXPECT_EQ(va, 2.5f);
  EXPECT_EQ(va2, 2.5f);
  // b has played both frames, 0.5 s, and va and va2 kept the 2.5 of the first.
  EXPECT_EQ(vb, 5);
  EXPECT_EQ(killed, 2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(manager.TotalPlaying(), 1);
}

TEST_F(TweenTest, KillByIdAndKillWithComplete) {
  int completes = 0;
  Linear(10, 1)->SetId("counter")->OnComplete([&] { ++completes; });
  Frames(1, 0.25f);
  EXPECT_TRUE(manager.IsTweening("counter"));
  // An unknown id is not an error: nothing is stopped and the count is 0.
  EXPECT_EQ(manager.Kill("other"), 0);
  // The value jumps from 2.5 to 10 and OnComplete runs before the tween is dropped.
  EXPECT_EQ(manager.Kill("counter", true), 1);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(manager.IsTweening("counter"));
}

// expectedValue is for x, which is already running at the kill, while y is still waiting.
// expectedCompletes counts both.
struct KillAllCase {
  const char* name;
  bool complete;
  float expectedValue;
  int expectedCompletes;
  friend void PrintTo(const KillAllCase& c, std::ostream* os) { *os << c.name; }
};

class TweenKillAll : public TweenFixture, public ::testing::WithParamInterface<KillAllCase> {};

TEST_P(TweenKillAll, StopsEveryTween) {
  const KillAllCase& c = GetParam();
  float x = 0, y = 0;
  int completes = 0, kills = 0;
  // Each lambda copies the pointer v, because the loop variable is gone when the tweens run. x and
  // y themselves live until the end of the test.
  for (float* v : {&x, &y}) {
    Tweens::To([v] { return *v; }, [v](float n) { *v = n; }, 8.0f, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetDelay(v == &y ? 0.5f : 0.0f)
        ->OnComplete([&] { ++completes; })
        ->OnKill([&] { ++kills; });
  }
  // Brings x to 8 * 0.25 = 2 while y has used only half of its 0.5 s delay.
  Frames(1, 0.25f);
  // Counts tweens that are still in their delay too.
  EXPECT_EQ(manager.KillAll(c.complete), 2);
  EXPECT_EQ(x, c.expectedValue);
  EXPECT_EQ(y, c.complete ? 8.0f : 0.0f);  // y was still in its delay
  EXPECT_EQ(completes, c.expectedCompletes);
  // OnKill runs once per tween whether or not the kill completes it.
  EXPECT_EQ(kills, 2);
  Frames(4, 0.25f);
  EXPECT_EQ(x, c.expectedValue);
  EXPECT_EQ(manager.TotalActive(), 0);
}

// Without completing, x stays at 2 and nothing completes. With it, both floats jump to 8 and both
// tweens complete, even the one that had not started.
INSTANTIATE_TEST_SUITE_P(KillAll, TweenKillAll,
                         ::testing::Values(KillAllCase{"WithoutComplete", false, 2.0f, 0},
                                           KillAllCase{"WithComplete", true, 8.0f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, DestroyedTargetStopsQuietly) {
  auto target = std::make_unique<Object>();
  int calls = 0, setterCalls = 0;
  TweenPtr t = Tweens::To([this] { return value; },
                          [&](float v) {
                            value = v;
                            ++setterCalls;
                          },
                          10.0f, 1.0f)
                   ->SetTarget(target.get())
                   ->OnComplete([&] { ++calls; })
                   ->OnKill([&] { ++calls; })
                   ->OnUpdate([&] { ++calls; });
  Frames(1, 0.25f);
  EXPECT_EQ(setterCalls, 1);
  // Drops the OnUpdate call of the first frame, so from here on any count means a callback after
  // the target was gone.
  calls = 0;
  target.reset();
  EXPECT_EQ(manager.TotalActive(), 0);  // counted out before its next step
  // 2 s would be enough for the 1 s tween to finish if it were still running.
  Frames(8, 0.25f);
  EXPECT_EQ(setterCalls, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(manager.TotalActive(), 0);
}

TEST_F(TweenTest, CompletionCallbackMayKillAll) {
  float other = 0;
  int completes = 0, kills = 0;
  // Lasts 2 s, so it is only a quarter done when the other one completes at 0.5 s.
  Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 2.0f)->SetEase(Ease::Linear);
  Linear(1, 0.5f)
      ->OnComplete([&] {
        ++completes;
        // Called from inside a completion, while the manager is in the middle of its update. The
        // calling tween must not be completed again, or this callback would call itself without
        // end.
        manager.KillAll(true);
      })
      ->OnKill([&] { ++kills; });
  Frames(2, 0.25f);
  EXPECT_EQ(completes, 1);
  // The tween ends by itself and is also covered by the KillAll, but it may report only one kill.
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(other, 10);  // completed by the KillAll
  EXPECT_EQ(manager.TotalActive(), 0);
  Frames(2, 0.25f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsNextUpdate) {
  float second = 0;
  TweenPtr made;
  Linear(1, 0.25f)->OnComplete([&] {
    // Adds a tween while the manager is going through its tweens, so the update must cope with a
    // list that grows under it.
    made = Tweens::To([&] { return second; }, [&](float v) { second = v; }, 4.0f, 1.0f)->SetEase(Ease::Linear);
  });
  Frames(1, 0.25f);
  ASSERT_TRUE(made);
  EXPECT_EQ(second, 0);
  // The new tween gets no share of the frame it was made in.
  EXPECT_EQ(made->Elapsed(), 0);
  // Only the new tween counts, as the one that made it has finished.
  EXPECT_EQ(manager.TotalPlaying(), 1);
  Frames(1, 0.25f);
  EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, CallbackMayKillItsOwnTweenAndOthersMidUpdate) {
  float a = 0, b = 0;
  // Declared before the first tween because the callback below refers to it. It is filled in
  // before any frame runs, so the callback never finds it empty.
  TweenPtr tb;
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 4.0f, 1.0f)->SetEase(Ease::Linear)->OnUpdate([&] {
    if (a >= 2) tb->Kill();
  });
  tb = Tweens::To([&] { return b; }, [&](float v) { b = v; }, 4.0f, 1.0f)->SetEase(Ease::Linear);
  Frames(2, 0.25f);  // a reaches 2 and kills b before b's step in the same update
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  // b stays at the 1 of its first step. The second step was cut off by the kill.
  Frames(1, 0.25f);
  EXPECT_EQ(b, 1);
}

TEST_F(TweenTest, PausePlayRewindRestartAndGoto) {
  value = 1;
  int starts = 0;
  // Auto-kill is off so the tween can be replayed after it completes. From 1 to 9, each quarter
  // second adds 2.
  TweenPtr t = Linear(9, 1)->SetAutoKill(false)->OnStart([&] { ++starts; });
  Frames(1, 0.25f);
  EXPECT_EQ(value, 3);
  t->Pause();
  Frames(2, 0.25f);
  EXPECT_EQ(value, 3);
  // A paused tween does not count as playing.
  EXPECT_EQ(manager.TotalPlaying(), 0);
  t->TogglePause();
  Frames(1, 0.25f);
  EXPECT_EQ(value, 5);
  // Goes back to the recorded start value at once and leaves the tween paused.
  t->Rewind();
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(t->IsPlaying());
  // Jumps to 1 + 8 * 0.75 = 7 without resuming playback.
  t->Goto(0.75f);
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(t->IsPlaying());
  // Unlike Goto, this also starts playing again, so the next frame moves the value.
  t->Restart();
  EXPECT_EQ(value, 1);
  Frames(1, 0.5f);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(starts, 3);  // first play, the Goto after the rewind, the restart
  // The first frame reaches 1 s and completes the tween, and the second must change nothing.
  Frames(2, 0.5f);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_TRUE(t->IsActive());  // no auto-kill: can be played again
  t->Restart();
  Frames(1, 0.25f);
  EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, CompleteJumpsToEndAndSkipsDelay) {
  int starts = 0, completes = 0;
  TweenPtr t = Linear(6, 1)->SetDelay(5)->OnStart([&] { ++starts; })->OnComplete([&] { ++completes; });
  // Called before any frame and inside the 5 s delay. The tween still has to start first, so
  // OnStart runs before OnComplete.
  t->Complete();
  EXPECT_EQ(value, 6);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(t->IsActive());
  // The tween is no longer active, so a second call must do nothing.
  t->Complete();
  EXPECT_EQ(completes, 1);
}

// One row: the angles before and after, the rotate mode, and what the angles must be after at
// seconds of a 1 s tween. As with the loops, at must be a multiple of 0.125.
struct RotateCase {
  const char* name;
  RotateMode mode;
  Vector3 from;
  Vector3 to;
  float at;
  Vector3 expected;
  friend void PrintTo(const RotateCase& c, std::ostream* os) { *os << c.name; }
};

class TweenRotate : public TweenFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(TweenRotate, EulerAnglesAtTime) {
  const RotateCase& c = GetParam();
  // A plain vector and not a transform, so angles are not wrapped and 360 can be told from 0.
  Vector3 euler = c.from;
  Tweens::RotateEuler([&] { return euler; }, [&](Vector3 e) { euler = e; }, c.to, 1.0f, c.mode)->SetEase(Ease::Linear);
  Frames(static_cast<int>(std::lround(c.at / 0.125f)), 0.125f);
  EXPECT_NEAR(euler.x, c.expected.x, 1e-3f);
  EXPECT_NEAR(euler.y, c.expected.y, 1e-3f);
  EXPECT_NEAR(euler.z, c.expected.z, 1e-3f);
}

// FastBeyond360 plays the angles as given, so 720 passes 360 half way. Fast takes the short way on
// each axis: 350 to 10 is +20 and passes 360, while 10 to 350 is -20 and passes 0. Whole turns are
// dropped, so 720 does not move y at all. From 90 to -80 is -170, already the short way, and it
// ends at -80.
INSTANTIATE_TEST_SUITE_P(
    Rotate, TweenRotate,
    ::testing::Values(
        RotateCase{"FullAngleQuarter", RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 0.25f, {0, 180, 0}},
        RotateCase{"FullAngleHalfIsOneTurn", RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 0.5f, {0, 360, 0}},
        RotateCase{"FullAngleEndsTwoTurns", RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 1, {0, 720, 0}},
        RotateCase{"FastTakesShortWayAcrossZero", RotateMode::Fast, {350, 0, 10}, {10, 0, 350}, 0.5f, {360, 0, 0}},
        RotateCase{"FastIgnoresWholeTurns", RotateMode::Fast, {0, 0, 0}, {0, 720, 90}, 0.5f, {0, 0, 45}},
        RotateCase{"FastNegativeWay", RotateMode::Fast, {0, 90, 0}, {0, -80, 0}, 1, {0, -80, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, PunchOscillatesAroundStartAndEndsExactlyThere) {
  const Vector3 start{1, 2, 3};
  Vector3 p = start;
  std::vector<float> offsets;
  Tweens::Punch([&] { return p; },
                [&](Vector3 v) {
                  p = v;
                  offsets.push_back(v.y - start.y);
                },
                {0, 2, 0}, 1.0f, 4, 1)
      ->SetEase(Ease::Linear);
  Frames(199, 1.0f / 200);  // samples off the zero crossings at multiples of 1/8
  // Overshoots the end by far, so the punch completes and writes the start value back exactly.
  Frames(1, 0.5f);
  EXPECT_EQ(p, start);
  float hi = 0, lo = 0;
  int signChanges = 0;
  for (size_t i = 1; i < offsets.size(); ++i) {
    hi = std::max(hi, offsets[i]);
    lo = std::min(lo, offsets[i]);
    // A sample of exactly 0, like the last one, has no side and does not count as a change.
    if ((offsets[i] > 0) != (offsets[i - 1] > 0) && offsets[i] != 0) ++signChanges;
  }
  EXPECT_GT(hi, 1.5f);  // close to the full punch first
  EXPECT_LE(hi, 2.0f);
  EXPECT_LT(lo, -1.0f);       // full elasticity swings back past the start
  // Four oscillations are eight half waves, with seven changes of side between them.
  EXPECT_EQ(signChanges, 7);  // four oscillations
  // The punch has only a y part, so the other axes must not move.
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.z, 3);
}

TEST_F(TweenTest, PunchWithoutElasticityNeverGoesPastStart) {
  Vector3 s{0, 0, 0};
  float lo = 0, hi = 0;
  Tweens::Punch([&] { return s; },
                [&](Vector3 v) {
                  s = v;
                  // Tracked in the setter so that each written value is covered and not just the
                  // last.
                  lo = std::min(lo, v.x);
                  hi = std::max(hi, v.x);
                },
                {1, 0, 0}, 1.0f, 6, 0.0f);
  // 1/128 is exact in float, so the frames add up to exactly 1 s and the punch ends on the last
  // one.
  Frames(128, 1.0f / 128);
  EXPECT_GE(lo, 0.0f);
  // Guards against passing with no movement at all.
  EXPECT_GT(hi, 0.5f);
  EXPECT_EQ(s.x, 0);
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndEndsOnStart) {
  const Vector3 start{5, 5, 5};
  const Vector3 strength{1, 2, 0};
  // Plays one complete shake and returns each position it wrote. The lambdas refer to the local p
  // and path, which works because the tween ends before run returns.
  auto run = [&](uint32_t seed) {
    Vector3 p = start;
    std::vector<Vector3> path;
    Tweens::Shake([&] { return p; },
                  [&](Vector3 v) {
                    p = v;
                    path.push_back(v);
                  },
                  strength, 1.0f, 20, 90, true, seed)
        ->SetEase(Ease::Linear);
    Frames(128, 1.0f / 128);
    EXPECT_EQ(p, start);
    return path;
  };
  std::vector<Vector3> a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 128u);
  float early = 0, late = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    Vector3 d = a[i] - start;
    // Each axis is bound by its own strength, with a little room for float rounding. z has
    // strength 0 and must not move.
    EXPECT_LE(std::abs(d.x), strength.x + 1e-5f);
    EXPECT_LE(std::abs(d.y), strength.y + 1e-5f);
    EXPECT_EQ(d.z, 0);
    // Picks which of the two peaks this sample may raise. The first 40 of 128 samples are about
    // the first 0.3 s.
    float& part = i < 40 ? early : late;
    part = std::max(part, d.Magnitude());
  }
  EXPECT_GT(early, 0.5f);
  // The largest swing of the later part must be smaller, which shows the fade.
  EXPECT_LT(late, early);
  EXPECT_EQ(a, b);  // same seed, same jitter
  EXPECT_NE(a, c);
}

TEST_F(TweenTest, FloatAndDelayedCallHelpers) {
  std::vector<float> seen;
  int called = 0;
  // Has no getter, since both ends are given. The setter just records what it receives.
  Tweens::Float(10, 20, 1, [&](float v) { seen.push_back(v); })->SetEase(Ease::Linear);
  Tweens::DelayedCall(0.5f, [&] { ++called; });
  Tweens::DelayedCall(
      0.25f, [&] { called += 10; }, true);
  // Scaled time stands still, so the Float tween has no progress and first writes its start value,
  // 10. The checks on seen at the end depend on this frame.
  manager.Update(0, 0.25f);  // only the unscaled call is due
  EXPECT_EQ(called, 10);
  Frames(1, 0.25f);
  EXPECT_EQ(called, 10);
  Frames(1, 0.25f);
  // The two calls add 1 and 10, so 11 means that each has run exactly once.
  EXPECT_EQ(called, 11);
  Frames(4, 0.25f);
  EXPECT_EQ(called, 11);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 10);
  EXPECT_EQ(seen.back(), 20);
}

TEST(TweenNoManager, MakingATweenWithoutACurrentManagerThrows) {
  // A plain TEST has no SetUp, so the state without a current manager is made here and not taken
  // for granted.
  TweenManager::SetCurrent(nullptr);
  float v = 0;
  EXPECT_THROW(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f), std::logic_error);
}

TEST(TweenManagerLifetime, DestroyingTheManagerClearsCurrentAndKillsQuietly) {
  float v = 0;
  int kills = 0;
  // Declared outside the block, like v and kills, so the handle can still be asked after the
  // manager is gone.
  TweenPtr t;
  {
    TweenManager m;
    TweenManager::SetCurrent(&m);
    t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)->OnKill([&] { ++kills; });
  }
  EXPECT_EQ(TweenManager::Current(), nullptr);
  EXPECT_FALSE(t->IsActive());
  // Tearing the manager down ends the tween without calling OnKill, unlike an explicit kill.
  EXPECT_EQ(kills, 0);
}

}  // namespace
}  // namespace engine
