// The hint toast: grows and shrinks on unscaled time, restarts on a new message.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/services/HintPanel.h"
#include "game/ui/HintPanelPaths.h"
#include "tests/support/GameHarness.h"

namespace {

// Shows messages through the HintPanel singleton, steps the harness clock and reads the toast's
// scale and active flag at chosen moments. SetUp only boots the game; the toast itself is built on
// first use, so a test that wants to see it absent has to look before touching
// HintPanel::Instance, which Toast and Scale also go through.
class HintPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.prefs().SetInt("firstrun", 1);
    h.Boot();
  }
  engine::GameObject* Toast() { return HintPanel::Instance()->ImageToast.Get(); }
  float Scale() { return Toast()->transform()->localScale().x; }
  GameHarness h;
};

TEST_F(HintPanelTest, BuildsItsOwnCanvasOnFirstUse) {
  EXPECT_EQ(engine::GameObject::Find(HintPanelPaths::kHolder), nullptr);
  HintPanel::Instance()->Show("钞票添加完成");
  engine::GameObject* holder = engine::GameObject::Find(HintPanelPaths::kHolder);
  ASSERT_NE(holder, nullptr);
  auto* canvas = engine::GameObject::Find(HintPanelPaths::kCanvas)->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // Canvases with a lower sorting order are drawn beneath the toast.
  EXPECT_EQ(canvas->sortingOrder, 20000);
  EXPECT_EQ(HintPanel::Instance()->text->text, "钞票添加完成");
  EXPECT_EQ(HintPanel::Instance()->text->fontSize, 40);
  EXPECT_EQ(h.toasts(), std::vector<std::string>{"钞票添加完成"});
  // It is kept across scene loads.
  h.ui().SelectScene(UIManager::Scenes::Home);
  h.Advance(0.7f);
  EXPECT_NE(engine::GameObject::Find(HintPanelPaths::kHolder), nullptr);
}

// What the toast exports is what it builds: every exported path names the object it drives.
TEST_F(HintPanelTest, EveryExportedPathNamesAnObjectOfTheToast) {
  HintPanel* hint = HintPanel::Instance();
  hint->Show("钞票添加完成");
  EXPECT_EQ(engine::GameObject::Find(HintPanelPaths::kHolder), hint->gameObject());
  EXPECT_NE(engine::GameObject::Find(HintPanelPaths::kCanvas), nullptr);
  EXPECT_EQ(engine::GameObject::Find(HintPanelPaths::kToast), hint->ImageToast.Get());
  EXPECT_EQ(engine::GameObject::Find(HintPanelPaths::kText), hint->text->gameObject());
}

TEST_F(HintPanelTest, AnimatesWhileTheTimeScaleIsZero) {
  // Set before Show, so the whole animation runs with scaled time standing still.
  engine::Time::SetTimeScale(0);
  HintPanel::Instance()->Show("广告观看失败");
  EXPECT_TRUE(Toast()->activeSelf());
  EXPECT_FLOAT_EQ(Scale(), 0.8f);
  h.Advance(0.5f);
  EXPECT_GT(Scale(), 0.8f);
  EXPECT_LT(Scale(), 1.0f);
  // 1.05 s in all, just past the peak; the next step makes it 1.85 s, beyond the toast's 1.8 s
  // life.
  h.Advance(0.55f);
  EXPECT_LT(Scale(), 1.0f);  // shrinking
  EXPECT_TRUE(Toast()->activeSelf());
  h.Advance(0.8f);
  EXPECT_FALSE(Toast()->activeSelf());
}

TEST_F(HintPanelTest, ANewMessageRestartsTheAnimation) {
  HintPanel::Instance()->Show("first");
  h.Advance(0.3f);
  HintPanel::Instance()->Show("second");
  EXPECT_FLOAT_EQ(Scale(), 0.8f);
  EXPECT_EQ(HintPanel::Instance()->text->text, "second");
  // The first message's end (1.8 s after it) does not cut the second one short.
  h.Advance(1.6f);
  EXPECT_TRUE(Toast()->activeSelf());
  h.Advance(0.3f);
  EXPECT_FALSE(Toast()->activeSelf());
  EXPECT_EQ(h.toasts(), (std::vector<std::string>{"first", "second"}));
}

}  // namespace
