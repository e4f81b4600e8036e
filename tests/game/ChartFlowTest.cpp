// The price chart: its ceiling, the step rejection, stop and continue, and the right edge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/game/TradingFixture.h"

namespace {

using engine::RandomSource;

class ChartFlow : public TradingDay {
 protected:
  // Day 2 with a target of 20: the ceiling is 100, prices stay in [0, 90], steps come from
  // [-50, 50) and the chart draws at a scale of 120.
  void StartDay(const std::vector<RandomSource::Draw>& draws) {
    Boot(2, 100);
    ui().targetProfit = 20;
    ASSERT_EQ(gm().GetMaxY(), 100);
    h.random().Script(draws);
    ui().PlayGame();
    ASSERT_TRUE(h.RunUntil([&] { return chart().FlowRunning(); }, 2));
  }
};

TEST_F(ChartFlow, CeilingFollowsLevelAndTarget) {
  Boot(2, 100);
  struct Case {
    int32_t level;
    int64_t target;
    int32_t maxY;
  };
  const Case cases[] = {{4, 40, 100},   {12, 1000, 1800}, {25, 1000, 1600}, {1, 35, 100}, {9, 100, 200},
                        {10, 100, 180}, {19, 100, 180},   {20, 100, 160},   {9, 51, 102}, {20, 63, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " target " << c.target);
    ui().level = c.level;
    ui().targetProfit = c.target;
    EXPECT_EQ(gm().GetMaxY(), c.maxY);
  }
}

// Each step is drawn from [-maxY / 2, maxY / 2), the opening from [10, maxY / 8).
TEST_F(ChartFlow, StepsAreDrawnFromHalfTheCeilingEitherWay) {
  StartDay({10, 30});
  h.random().ClearAsked();
  ASSERT_TRUE(h.RunUntil([&] { return chart().valueList.size() >= 4; }, 30));
  size_t steps = 0;
  for (const RandomSource::Asked& a : h.random().AskedDraws()) {
    if (a.kind != RandomSource::Asked::Kind::Int) continue;
    ++steps;
    EXPECT_EQ(a.low, -50) << "draw " << a.index;
    EXPECT_EQ(a.high, 50) << "draw " << a.index;
  }
  EXPECT_GE(steps, 2u);
}

struct RejectionCase {
  std::vector<RandomSource::Draw> steps;  // after the opening price 10
  int32_t target;                         // where the segment of the last step heads
};

class ChartRejection : public ChartFlow, public testing::WithParamInterface<RejectionCase> {};

// maxY - 10 = 90 is the highest price a step may reach; 91 (maxY - 9) and -1 are drawn again.
// A single step from the opening cannot reach the top, so the upper cases climb first: +49
// heads for 59, and the next step starts from 58 (the head writes whole prices dropping the
// fraction, so a rising segment ends a unit short).
TEST_P(ChartRejection, StepsOutsideTheRangeAreDrawnAgain) {
  std::vector<RandomSource::Draw> draws{10};
  draws.insert(draws.end(), GetParam().steps.begin(), GetParam().steps.end());
  StartDay(draws);
  ASSERT_TRUE(h.RunUntil([&] { return h.random().ScriptedLeft() == 0; }, 30))
      << "every rejected step is a draw of its own";
  // The head's slot holds the head price; the segment heads for the accepted target.
  EXPECT_EQ(chart().savedTarget, GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartRejection,
                         testing::Values(RejectionCase{{49, 32}, 90}, RejectionCase{{49, 33, 32}, 90},
                                         RejectionCase{{49, 33, 40, 22}, 80}, RejectionCase{{-11, 5}, 15},
                                         RejectionCase{{-10}, 0}));

TEST_F(ChartFlow, StopAndContinueRestartTheSegmentFromItsStart) {
  StartDay({10, 49});
  h.Advance(2.0f);
  const auto seriesBefore = chart().valueList.size();
  ASSERT_EQ(seriesBefore, 2u);
  ASSERT_GT(ui().currentPrice, 20) << "the head should be well on its way to 59";
  chart().StopFlow();
  EXPECT_FALSE(chart().IsFlowing());
  h.Frames(10);
  EXPECT_GT(ui().currentPrice, 20) << "a stopped flow leaves the head where it was";
  chart().ContinueFlow();
  EXPECT_TRUE(chart().IsFlowing());
  EXPECT_EQ(ui().currentPrice, 10) << "continuing starts the segment again from its start price";
  EXPECT_EQ(chart().valueList.size(), seriesBefore);
  EXPECT_EQ(chart().valueList.back(), 10);
  h.Advance(1.0f);
  EXPECT_GT(ui().currentPrice, 10);
  EXPECT_EQ(chart().savedTarget, 59);
}

TEST_F(ChartFlow, ContinueWhileFlowingKeepsThePace) {
  StartDay({10, 49});
  h.Advance(1.0f);
  const int64_t price = ui().currentPrice;
  chart().ContinueFlow();
  chart().ContinueFlow();
  EXPECT_EQ(ui().currentPrice, price);
  h.Advance(1.0f);
  const int64_t climbed = ui().currentPrice - price;
  h.Advance(1.0f);
  // The same climb per second as before: one flow, not three.
  EXPECT_NEAR(static_cast<double>(ui().currentPrice - price - climbed), static_cast<double>(climbed), 2.0);
}

TEST_F(ChartFlow, RightEdgeSellsTheHeldUnitBeforeJudgingTheTrade) {
  // Flat at 10, a rise to 80 in two steps (+49 ends at 58, +23 at 80), then flat to the edge: a
  // unit bought at 10 is worth about 70 there, enough for the target of 20 only if it is sold
  // before the trade is judged.
  std::vector<RandomSource::Draw> draws{10, 0, 49, 23};
  for (int i = 0; i < 30; ++i) draws.push_back(0);
  StartDay(draws);
  ASSERT_TRUE(h.RunUntil([&] { return ui().tradeScreenReady; }, 2));
  ASSERT_TRUE(ui().ClickButton(0));
  ASSERT_TRUE(ui().isBought);
  EXPECT_EQ(ui().bidMoney, 90);

  const float width = chart().graphContainer->size().x;
  ASSERT_TRUE(h.RunUntil([&] { return !chart().IsFlowing(); }, 60));
  const float headX = gm().particle->anchoredPosition.x;
  EXPECT_GT(headX, width - 30);
  EXPECT_LT(headX, width - 30 + 2) << "the edge must end the trade on the frame the head passes it";
  EXPECT_FALSE(ui().isBought);
  EXPECT_GE(ui().totalProfit, 69);
  ASSERT_TRUE(RunToResult(5));
  EXPECT_TRUE(MenuIs(UIManager::MenuSelect::endWin));
}

TEST_F(ChartFlow, RightEdgeWithoutTheTargetLosesTheDay) {
  std::vector<RandomSource::Draw> draws{10};
  for (int i = 0; i < 30; ++i) draws.push_back(0);
  StartDay(draws);
  ASSERT_TRUE(RunToResult(60));
  EXPECT_TRUE(MenuIs(UIManager::MenuSelect::endLose));
  EXPECT_FALSE(chart().IsFlowing());
}

}  // namespace
