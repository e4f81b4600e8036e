// Gamepads reach the engine's input through SDL's game controller API: a virtual pad, attached
// to SDL as a real one would be plugged in, is opened through SDL's mapping, its buttons come
// through the window's event pump, and pulling it out releases what it held.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl/SdlGamepad.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// The button table is checked on its own first; the later tests drive a real window with a virtual
// joystick. A test changes the pad's state, Frame carries the change through the window into the
// engine's input, and the test then queries that input. A change is not seen until a Frame has run
// after it. The fixture keeps the pad as a device index and an open handle, which a test must
// reset if it unplugs the pad itself.
TEST(SdlGamepadButtons, MapsTheStandardLayout) {
  struct Case {
    int sdl;
    PadButton button;
  };
  const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, PadButton::A},
                        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
                        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
                        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
                        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
                        {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Guide},
                        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
                        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
                        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
                        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
                        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
                        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPadUp},
                        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPadDown},
                        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft},
                        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight},
                        {SDL_CONTROLLER_BUTTON_MISC1, PadButton::None},
                        {SDL_CONTROLLER_BUTTON_PADDLE1, PadButton::None},
                        {SDL_CONTROLLER_BUTTON_TOUCHPAD, PadButton::None},
                        {SDL_CONTROLLER_BUTTON_INVALID, PadButton::None}};
  for (const Case& c : cases) EXPECT_EQ(SdlGamepad::MapButton(c.sdl), c.button) << c.sdl;
}

class SdlGamepadEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The dummy window never has the focus; SDL would hold the pad's events back without this.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlWindow::Options o;
    o.software = true;
    std::string error;
    window = SdlWindow::Create(o, error);
    ASSERT_NE(window, nullptr) << error;
    // One frame runs here so that whatever opening the window queued is polled before a test plugs
    // its pad in.
    Frame();
  }
  // The pad is closed and detached while the window still exists. The two guards skip what was not
  // set up or is already gone.
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    window.reset();
  }
  void Frame() {
    window->Poll(engine);
    // BeginFrame follows Poll so that a press polled just now counts as PadDown in this same
    // frame.
    engine.input().BeginFrame();
  }
  // Plugs in a virtual pad of the standard layout (SDL maps its buttons in SDL's button order).
  void Plug() {
    // The pad has no hats (the last 0), so its d-pad consists of plain buttons.
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
  }
  void Button(SDL_GameControllerButton b, bool down) {
    // This only stores the new state; SDL turns it into an event when the next Frame pumps it.
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0), 0) << SDL_GetError();
  }

  Engine engine;
  std::unique_ptr<SdlWindow> window;
  // The index 0 is a valid device, so -1 stands for no device.
  int device = -1;
  SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlGamepadEvents, APluggedPadIsCountedAndItsButtonsReachTheInput) {
  Plug();
  Frame();
  ASSERT_EQ(engine.input().pads(), 1);
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  EXPECT_TRUE(engine.input().PadDown(PadButton::A));
  // A release and a press fall into one frame, and both edges must be seen in it.
  Button(SDL_CONTROLLER_BUTTON_A, false);
  Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  Frame();
  EXPECT_TRUE(engine.input().PadUp(PadButton::A));
  EXPECT_TRUE(engine.input().PadDown(PadButton::RightShoulder));
  EXPECT_FALSE(engine.input().PadDown(PadButton::LeftShoulder));
}

TEST_F(SdlGamepadEvents, PullingThePadOutReleasesWhatItHeld) {
  // The bound key must be let go along with the button, so both are checked after the unplugging.
  engine.input().BindPad(PadButton::A, KeyCode::Space);
  Plug();
  Frame();
  Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  // This second frame brings no new event, so the button has to count as held without a fresh
  // press.
  Frame();
  ASSERT_TRUE(engine.input().PadHeld(PadButton::A));
  ASSERT_TRUE(engine.input().KeyHeld(KeyCode::Space));
  SDL_JoystickClose(joystick);
  // Cleared so that TearDown does not close the handle a second time; the device index below is
  // reset for the same reason.
  joystick = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  device = -1;
  Frame();
  EXPECT_EQ(engine.input().pads(), 0);
  EXPECT_FALSE(engine.input().PadHeld(PadButton::A));
  EXPECT_FALSE(engine.input().KeyHeld(KeyCode::Space));
}

}  // namespace
}  // namespace engine
