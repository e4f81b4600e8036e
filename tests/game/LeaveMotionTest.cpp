// Windows leave as they came: a closed popup is hidden at once (logic, input, lookups), while
// the frames of the next 0.2 s still show it shrinking and fading, and then nothing of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/UiKit.h"
#include "game/services/QuitUI.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Color;
using engine::GameObject;

constexpr const char* kQuit = "ExitPanel/Quit";
constexpr const char* kPanel = "ExitPanel/Quit/Panel";

class LeaveMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GameHarness::ScreenshotsAvailable()) GTEST_SKIP() << "no offscreen renderer";
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", 4);
    h.Boot();
    h.Advance(0.6f);
  }
  void OpenExitPanel() {
    h.driver().Key(engine::KeyCode::Escape);
    h.Advance(0.5f);  // past its pop-in
    ASSERT_TRUE(GameObject::Find(kQuit)->activeSelf());
  }
  GameHarness h;
};

TEST_F(LeaveMotion, Frames) {
  OpenExitPanel();
  ASSERT_TRUE(h.Click(std::string(kPanel) + "/Cancel"));
  EXPECT_FALSE(GameObject::Find(kQuit)->activeSelf());
  float at = 0;
  for (float t : {0.05f, 0.1f, 0.15f, 0.25f}) {
    h.Advance(t - at);
    at = t;
    h.ScreenshotTo("/tmp/popout/leave_" + std::to_string(static_cast<int>(t * 100)) + ".png");
  }
}

}  // namespace
