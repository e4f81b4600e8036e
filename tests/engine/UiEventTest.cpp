/*
 * Feeds simulated pointer and key input to a headless engine and checks which object receives each
 * press, click, hover or edit. The fixture sets up an engine, a driver, a camera and one canvas,
 * and the tests add buttons, fields or colliders. Single pointer events are queued and take effect
 * in the next drv.Frame(), while Tap and Click need no separate frame. UI is served first, and a
 * press reaches a collider only where no UI lies under the pointer. Screen positions are in pixels
 * with y upwards, and (540, 960) is the centre.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class PressRecorder : public Behaviour {
 public:
  int presses = 0;
  void OnPointerDown() override { ++presses; }
};

class UiEventTest : public ::testing::Test {
 protected:
  UiEventTest() : drv(eng) {
    auto* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>()->sortingOrder = 0;
  }
  // A 400 x 200 button centred at `center` on `parent`.
  Button* MakeButton(const std::string& name, Transform* parent, Vector2 center, int* clicks) {
    auto* go = GameObject::CreateUI(name, parent);
    auto* rt = go->transform()->AsRect();
    // Anchoring to the parent's lower left corner makes anchoredPosition an offset from that
    // corner, so on the canvas it equals the screen position. A button at (540, 960) covers x 340
    // to 740 and y 860 to 1060.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {400, 200};
    rt->anchoredPosition = center;
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    // The counter belongs to the caller and must outlive the button; several buttons may share
    // one.
    b->onClick.AddListener([clicks] { ++*clicks; });
    auto* label = GameObject::CreateUI("Label", go->transform());
    label->transform()->AsRect()->Stretch();
    label->AddComponent<Text>()->text = "OK";
    return b;
  }
  // Declared before drv because members are built in this order and drv takes the engine in its
  // constructor.
  Engine eng;
  HeadlessDriver drv;
  GameObject* canvasGo;
};

TEST_F(UiEventTest, ButtonClicksOnReleaseOverItself) {
  int clicks = 0;
  MakeButton("B", canvasGo->transform(), {540, 960}, &clicks);
  drv.PointerDown({540, 960});
  drv.Frame();
  EXPECT_EQ(clicks, 0);
  // Not the spot of the press, but still inside the button: a click needs the release over the
  // same button, not a still pointer.
  drv.PointerUp({560, 970});
  drv.Frame();
  EXPECT_EQ(clicks, 1);
  // Released away from the button: no click.
  drv.PointerDown({540, 960});
  drv.Frame();
  drv.PointerUp({100, 100});
  drv.Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, DisabledButtonIgnoresPressesAndStillBlocksTheWorld) {
  int clicks = 0;
  Button* b = MakeButton("B", canvasGo->transform(), {540, 960}, &clicks);
  b->SetInteractable(false);
  auto* cube = GameObject::Create("Cube");
  // Straight ahead of the camera, so behind the button on screen. It would get the press if the
  // disabled button let it through.
  cube->transform()->SetPosition({0, 0, 10});
  cube->AddComponent<BoxCollider>();
  auto* rec = cube->AddComponent<PressRecorder>();
  drv.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(rec->presses, 0);
  b->SetInteractable(true);
  drv.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, TopmostTargetWinsAcrossCanvasesAndSiblings) {
  int under = 0, over = 0, top = 0;
  MakeButton("Under", canvasGo->transform(), {540, 960}, &under);
  MakeButton("Over", canvasGo->transform(), {540, 960}, &over);  // later sibling draws on top
  drv.Tap({540, 960});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  auto* popup = GameObject::CreateUI("Popup");
  // Above the first canvas, whose order is 0, so its button wins over both siblings there.
  popup->AddComponent<Canvas>()->sortingOrder = 10;
  MakeButton("Top", popup->transform(), {540, 960}, &top);
  drv.Tap({540, 960});
  EXPECT_EQ(top, 1);
  EXPECT_EQ(over, 1);
  // A hidden popup no longer takes presses.
  popup->SetActive(false);
  drv.Tap({540, 960});
  EXPECT_EQ(over, 2);
}

TEST_F(UiEventTest, ARestingPointerHoversTheTopmostButtonUntilItLeavesOrPresses) {
  int clicks = 0;
  // A covers x 100 to 500 and B 580 to 980, so no point lies on both.
  Button* a = MakeButton("A", canvasGo->transform(), {300, 960}, &clicks);
  Button* b = MakeButton("B", canvasGo->transform(), {780, 960}, &clicks);
  drv.Frame();
  EXPECT_FALSE(a->hovered()) << "no pointer yet";
  eng.input().QueuePointerMove({300, 960});
  drv.Frame();
  EXPECT_TRUE(a->hovered());
  EXPECT_FALSE(b->hovered());
  EXPECT_EQ(eng.events().hoveredButton(), a);
  // The label over the face counts as the button.
  eng.input().QueuePointerMove({780, 965});
  drv.Frame();
  EXPECT_FALSE(a->hovered());
  EXPECT_TRUE(b->hovered());
  // Held down, a pointer presses rather than hovers.
  drv.PointerDown({780, 965});
  drv.Frame();
  EXPECT_FALSE(b->hovered());
  drv.PointerUp({780, 965});
  drv.Frame();
  // One frame handles the release; hovering is checked only after another has run.
  drv.Frame();
  EXPECT_TRUE(b->hovered());
  // Off the window, and onto an empty spot: nothing.
  eng.input().QueuePointerLeave();
  drv.Frame();
  EXPECT_FALSE(b->hovered());
  // Below both buttons, which span y 860 to 1060.
  eng.input().QueuePointerMove({540, 300});
  drv.Frame();
  EXPECT_EQ(eng.events().hoveredButton(), nullptr);
  // A button that moves under a still pointer is found within a few frames.
  b->transform()->AsRect()->anchoredPosition = {540, 300};
  for (int i = 0; i < 12; ++i) drv.Frame();
  EXPECT_TRUE(b->hovered());
  // Hidden, it lets go.
  b->gameObject()->SetActive(false);
  // Checked without running a frame: hiding the button must end the hover at once.
  EXPECT_FALSE(b->hovered());
}

TEST_F(UiEventTest, PressWithoutUiGoesToTheColliderUnderThePointer) {
  auto* cube = GameObject::Create("Cube");
  cube->transform()->SetPosition({0, 0, 10});
  cube->AddComponent<BoxCollider>();
  auto* rec = cube->AddComponent<PressRecorder>();
  drv.Tap({540, 960});  // screen centre looks down +Z at the cube
  EXPECT_EQ(rec->presses, 1);
  drv.Tap({50, 50});
  EXPECT_EQ(rec->presses, 1);
}

TEST_F(UiEventTest, ClickByPathAndInputFieldEditing) {
  int clicks = 0;
  MakeButton("B", canvasGo->transform(), {300, 300}, &clicks);
  EXPECT_TRUE(drv.Click("Canvas/B"));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(drv.Click("Canvas/Nope"));

  auto* fieldGo = GameObject::CreateUI("Field", canvasGo->transform());
  fieldGo->transform()->AsRect()->sizeDelta = {600, 120};
  fieldGo->AddComponent<Image>();
  auto* field = fieldGo->AddComponent<InputField>();
  field->contentType = ContentType::DecimalNumber;
  std::string ended;
  field->onEndEdit.AddListener([&](std::string s) { ended = s; });
  EXPECT_TRUE(drv.Click("Canvas/Field"));
  EXPECT_TRUE(field->isFocused());
  // The letter is refused, and so is the second point, which leaves "12.5". Backspace makes that
  // "12.", and Return ends the edit, hands over the text and drops the focus.
  drv.Type("12a.5.");
  drv.Key(KeyCode::Backspace);
  drv.Key(KeyCode::Return);
  EXPECT_EQ(ended, "12.");
  EXPECT_FALSE(field->isFocused());
}

TEST_F(UiEventTest, AnchorsFollowTheParentRect) {
  auto* panel = GameObject::CreateUI("Panel", canvasGo->transform());
  auto* prt = panel->transform()->AsRect();
  prt->sizeDelta = {800, 400};
  auto* child = GameObject::CreateUI("Corner", panel->transform());
  auto* crt = child->transform()->AsRect();
  crt->anchorMin = crt->anchorMax = {1, 1};
  crt->pivot = {1, 1};
  crt->sizeDelta = {100, 50};
  // With pivot and anchors at the top right, this is the gap between the two top right corners:
  // 940 - 10 = 930 and 1160 - 10 = 1150. The left edge is 100 further in, at 830.
  crt->anchoredPosition = {-10, -10};
  Vector3 c[4];
  crt->GetWorldCorners(c);
  // Panel centred on the screen: its top-right corner is at (940, 1160).
  EXPECT_NEAR(c[2].x, 930, 1e-3);
  EXPECT_NEAR(c[2].y, 1150, 1e-3);
  EXPECT_NEAR(c[0].x, 830, 1e-3);
  // The centred panel grows by 100 on each side, so its right edge moves to 1040 and the child's
  // to 1030. No frame runs in between: the corners must follow the new size when asked.
  prt->sizeDelta = {1000, 400};
  crt->GetWorldCorners(c);
  EXPECT_NEAR(c[2].x, 1030, 1e-3);
}

}  // namespace
