// The vertical layout group: children stacked from the top with padding and spacing; inactive
// children take no room; a fitter sizes the group to its children.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ApplyLayouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// One layout and its expected result. `heights` and `active` run in parallel, one entry per child,
// while `tops` has entries for the active children only.
struct LayoutCase {
  float spacing, top, bottom;
  std::vector<float> heights;
  std::vector<bool> active;
  std::vector<float> tops;  // expected distance of each active child's top from the group's top
  float preferred;
};

class VerticalLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(VerticalLayout, StacksActiveChildrenWithPaddingAndSpacing) {
  Engine eng;
  const LayoutCase& c = GetParam();
  auto* group = GameObject::CreateUI("Group");
  auto* rt = group->transform()->AsRect();
  rt->sizeDelta = {400, 1000};
  auto* layout = group->AddComponent<VerticalLayoutGroup>();
  layout->spacing = c.spacing;
  layout->padding.top = c.top;
  layout->padding.bottom = c.bottom;
  std::vector<RectTransform*> kids;
  for (size_t i = 0; i < c.heights.size(); ++i) {
    auto* ch = GameObject::CreateUI("Child" + std::to_string(i), group->transform());
    ch->transform()->AsRect()->sizeDelta = {100, c.heights[i]};
    ch->SetActive(c.active[i]);
    if (c.active[i]) kids.push_back(ch->transform()->AsRect());
  }
  // No frame is stepped here, so the layout has to be applied by hand before positions are read.
  ApplyLayouts();
  ASSERT_EQ(kids.size(), c.tops.size());
  // Positions grow upwards, so a child below the group's top has a negative y, and the sign is
  // turned to compare distances.
  for (size_t i = 0; i < kids.size(); ++i) EXPECT_FLOAT_EQ(-kids[i]->anchoredPosition.y, c.tops[i]) << "child " << i;
  EXPECT_FLOAT_EQ(layout->PreferredHeight(), c.preferred);
}

// In the third case the second child starts at 5 + 40 + 12 = 57 and the preferred height is 5 + 40
// + 12 + 40 + 7 = 104. In the fourth the inactive child takes neither its height nor a gap, giving
// 50 + 10 + 20 = 80. A single child uses no spacing, so the last gives 3 + 10 = 13.
INSTANTIATE_TEST_SUITE_P(Cases, VerticalLayout,
                         ::testing::Values(LayoutCase{0, 0, 0, {50, 30}, {true, true}, {0, 50}, 80},
                                           LayoutCase{10, 0, 0, {50, 30, 20}, {true, true, true}, {0, 60, 100}, 120},
                                           LayoutCase{12, 5, 7, {40, 40}, {true, true}, {5, 57}, 104},
                                           LayoutCase{10, 0, 0, {50, 30, 20}, {true, false, true}, {0, 60}, 80},
                                           LayoutCase{25, 3, 0, {10}, {true}, {3}, 13}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
