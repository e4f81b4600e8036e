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

struct RejectionCase {
  std::vector<RandomSource::Draw> steps;  // after the opening price 10
  int32_t firstTarget;
};

class ChartRejection : public ChartFlow, public testing::WithParamInterface<RejectionCase> {};

// maxY - 10 = 90 is the highest price a step may reach; 91 (maxY - 9) and -1 are drawn again.
TEST_P(ChartRejection, StepsOutsideTheRangeAreDrawnAgain) {
  std::vector<RandomSource::Draw> draws{10};
  draws.insert(draws.end(), GetParam().steps.begin(), GetParam().steps.end());
  StartDay(draws);
  EXPECT_EQ(h.random().ScriptedLeft(), 0u) << "every rejected step is a draw of its own";
  ASSERT_EQ(chart().valueList.size(), 2u);
  // The head's slot holds the head price; the segment heads for the accepted target.
  EXPECT_EQ(chart().savedTarget, GetParam().firstTarget);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartRejection,
                         testing::Values(RejectionCase{{80}, 90}, RejectionCase{{81, 80}, 90},
                                         RejectionCase{{81, 81, 30}, 40}, RejectionCase{{-11, 5}, 15},
                                         RejectionCase{{-10}, 0}));

TEST_F(ChartFlow, StopAndContinueRestartTheSegmentFromItsStart) {
  StartDay({10, 70});
  h.Advance(2.0f);
  const auto seriesBefore = chart().valueList.size();
  ASSERT_EQ(seriesBefore, 2u);
  ASSERT_GT(ui().currentPrice, 20) << "the head should be well on its way to 80";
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
  EXPECT_EQ(chart().savedTarget, 80);
}

TEST_F(ChartFlow, ContinueWhileFlowingKeepsThePace) {
  StartDay({10, 70});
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
  // Flat at 10, a rise to 80, then flat to the edge: a unit bought at 10 is worth about 70 there,
  // enough for the target of 20 only if it is sold before the trade is judged.
  std::vector<RandomSource::Draw> draws{10, 0, 70};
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
