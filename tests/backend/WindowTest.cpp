/*
 * Checks how the SDL window turns window pixels, keys and window events into engine input, and how
 * it gets drawn frames onto the screen. The pure mappings are tested from tables with no window
 * open. The event tests share a fixture that opens a window, pushes hand-made SDL events and runs
 * them through Poll and the input's BeginFrame before asking the engine what it saw. The drawing
 * tests go through Step, DrawFrame and Present in that order, then read the window's pixels back.
 * Both halves rest on one 1080x1920 logical screen, fitted and centred in the window, whose y axis
 * points up while the window's points down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A point in a window of the given size, counted from the top left, and the logical point it must
// give, counted from the bottom left. A point on the bars is clamped to the nearest screen edge: x
// 100 in a 1000x960 window is (100 - 230) / 0.5 = -260, so lx is 0 and inside is false.
struct MapCase {
  const char* what;
  int windowW, windowH;
  float x, y;
  float lx, ly;
  bool inside;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// MapCase; without it a failing case is printed as raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.what; }

class WindowToLogical : public ::testing::TestWithParam<MapCase> {};

TEST_P(WindowToLogical, MapsThroughTheLetterbox) {
  const MapCase& c = GetParam();
  // Starts as the opposite of the expected answer, so a WindowToLogical that returned without
  // setting it would fail every case, the empty window included.
  bool inside = !c.inside;
  Vector2 p = SdlWindow::WindowToLogical(c.windowW, c.windowH, c.x, c.y, inside);
  EXPECT_NEAR(p.x, c.lx, 0.01f);
  EXPECT_NEAR(p.y, c.ly, 0.01f);
  EXPECT_EQ(inside, c.inside);
}

// 540x960 fits exactly (scale 0.5). 1000x960 is wide: the screen is 540 wide with 230-pixel bars
// left and right. 540x1200 is tall: 960 high with 120-pixel bars above and below.
INSTANTIATE_TEST_SUITE_P(Windows, WindowToLogical,
                         ::testing::Values(MapCase{"exact_top_left", 540, 960, 0, 0, 0, 1920, true},
                                           MapCase{"exact_bottom_left", 540, 960, 0, 960, 0, 0, true},
                                           MapCase{"exact_top_right", 540, 960, 540, 0, 1080, 1920, true},
                                           MapCase{"exact_bottom_right", 540, 960, 540, 960, 1080, 0, true},
                                           MapCase{"exact_centre", 540, 960, 270, 480, 540, 960, true},
                                           MapCase{"exact_upper_quarter", 540, 960, 135, 240, 270, 1440, true},
                                           MapCase{"full_size", 1080, 1920, 100, 1820, 100, 100, true},
                                           MapCase{"wide_screen_left_edge", 1000, 960, 230, 480, 0, 960, true},
                                           MapCase{"wide_screen_right_edge", 1000, 960, 770, 0, 1080, 1920, true},
                                           MapCase{"wide_centre", 1000, 960, 500, 480, 540, 960, true},
                                           MapCase{"wide_left_bar", 1000, 960, 100, 480, 0, 960, false},
                                           MapCase{"wide_right_bar", 1000, 960, 900, 240, 1080, 1440, false},
                                           MapCase{"tall_screen_top", 540, 1200, 0, 120, 0, 1920, true},
                                           MapCase{"tall_screen_bottom", 540, 1200, 540, 1080, 1080, 0, true},
                                           MapCase{"tall_centre", 540, 1200, 270, 600, 540, 960, true},
                                           MapCase{"tall_top_bar", 540, 1200, 270, 50, 540, 1920, false},
                                           MapCase{"tall_bottom_bar", 540, 1200, 135, 1190, 270, 0, false},
                                           MapCase{"outside_window", 540, 960, -10, 1000, 0, 0, false},
                                           MapCase{"empty_window", 0, 0, 10, 10, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// One SDL keycode and the engine key it must become. Several SDL keys may share one engine key, so
// only the sdl column has to be free of repeats.
struct KeyCase {
  int sdl;
  KeyCode key;
};

// Every key the game reacts to, with each SDL key that stands for it (keypad twins, the back
// key, "?" and "/" for the help); a key dropped from the map fails here.
const KeyCase kGameKeys[] = {{SDLK_ESCAPE, KeyCode::Escape},
                             {SDLK_AC_BACK, KeyCode::Escape},
                             {SDLK_SPACE, KeyCode::Space},
                             {SDLK_RETURN, KeyCode::Return},
                             {SDLK_KP_ENTER, KeyCode::Return},
                             {SDLK_BACKSPACE, KeyCode::Backspace},
                             {SDLK_F11, KeyCode::F11},
                             {SDLK_F12, KeyCode::F12},
                             {SDLK_1, KeyCode::Num1},
                             {SDLK_KP_1, KeyCode::Num1},
                             {SDLK_2, KeyCode::Num2},
                             {SDLK_KP_2, KeyCode::Num2},
                             {SDLK_3, KeyCode::Num3},
                             {SDLK_KP_3, KeyCode::Num3},
                             {SDLK_m, KeyCode::M},
                             {SDLK_a, KeyCode::A},
                             {SDLK_n, KeyCode::N},
                             {SDLK_TAB, KeyCode::Tab},
                             {SDLK_SLASH, KeyCode::Question},
                             {SDLK_QUESTION, KeyCode::Question},
                             {SDLK_LEFT, KeyCode::Left},
                             {SDLK_RIGHT, KeyCode::Right},
                             {SDLK_UP, KeyCode::Up},
                             {SDLK_DOWN, KeyCode::Down}};

TEST(SdlWindowKeys, MapsTheKeysTheGameUses) {
  for (const KeyCase& c : kGameKeys) EXPECT_EQ(SdlWindow::MapKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

// Guards the table rather than MapKey: together with the test above, a KeyCode that no SDL key
// reaches is caught. It counts through the enumeration's integer values, so a key added after
// Question would be passed over unless the loop's end moves with it.
TEST(SdlWindowKeys, EveryKeyCodeHasAKeyInTheTable) {
  // KeyCode::Question is the last of the enumeration.
  for (int k = static_cast<int>(KeyCode::None) + 1; k <= static_cast<int>(KeyCode::Question); ++k) {
    bool found = false;
    for (const KeyCase& c : kGameKeys) found |= static_cast<int>(c.key) == k;
    EXPECT_TRUE(found) << "KeyCode " << k << " has no SDL key in the table above";
  }
}

// Near neighbours of mapped keys: digits stop at 3 on both the main row and the keypad, so 4 and
// keypad 4 must give None, as must letters and function keys the game has no use for.
TEST(SdlWindowKeys, OtherKeysMapToNothing) {
  for (int sdl : {SDLK_b, SDLK_z, SDLK_4, SDLK_KP_4, SDLK_CAPSLOCK, SDLK_F1, SDLK_LSHIFT, SDLK_DELETE})
    EXPECT_EQ(SdlWindow::MapKey(sdl), KeyCode::None) << SDL_GetKeyName(sdl);
}

// Records both callbacks in one list, so a test can check their order relative to each other as
// well as how often each came.
class LifecycleSpy : public Behaviour {
 public:
  std::vector<std::string> calls;
  void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};

// A real window on SDL's dummy video driver: events take the same path through SDL (which scales
// mouse positions to the logical size) as on a desktop.
class SdlWindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before Create, since SDL reads the variable when its video part starts. The last
    // argument, 0, keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SdlWindow::Options o;
    o.software = true;
    std::string error;
    window = SdlWindow::Create(o, error);
    ASSERT_NE(window, nullptr) << error;
    // The dummy driver sends its own window events at creation; start from a clean queue.
    window->Poll(engine);
  }

  // SDL runs its event watchers inside SDL_PushEvent, and the renderer's watcher is what rescales
  // mouse positions. The window size and logical size must therefore be right when the event is
  // pushed, not merely when it is polled. A failed ASSERT here leaves Push alone; the calling test
  // carries on.
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Takes window pixels from the top left, as SDL reports them. Motion and button events live in
  // different members of the SDL_Event union, hence the two branches.
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      // The renderer rescales only mouse events that carry its own window's ID; with the ID left
      // at 0 the position would stay in window pixels.
      e.motion.windowID = SDL_GetWindowID(window->window());
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(window->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(window->window());
    e.key.keysym.sym = k;
    Push(e);
  }
  void WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->window());
    e.window.event = what;
    Push(e);
  }
  // Polls first and begins the input frame second, so events pushed just before the call are what
  // down(), up(), KeyDown() and text() answer when it returns. The requests come from that one
  // Poll. Tests that call Poll on its own are just draining window events such as a resize.
  SdlWindow::Requests Frame() {
    SdlWindow::Requests r = window->Poll(engine);
    engine.input().BeginFrame();
    return r;
  }

  // Declared before the window, so it is destroyed after it. GoogleTest builds a new fixture for
  // each test, so no input state is carried from one to the next.
  Engine engine;
  std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowEvents, OpensAtTheRequestedSize) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window->window(), &w, &h);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
}

// An output size in pixels and the rectangle the 1080x1920 screen must fill in it.
struct BoxCase {
  int outW, outH;
  SDL_Rect box;
};

TEST(SdlWindowLetterbox, IsTheLargestScreenShapedRectangleCentred) {
  // 900x1100 shows the rounding: the height limits the scale, the width is 1080 * 1100 / 1920 =
  // 618.75, so 619, and the left bar is (900 - 619) / 2 = 140 with the half dropped. In a 1x1
  // output the width of 0.5625 still comes to one pixel. An output with no width gives an all-zero
  // box, not one centred at y 480.
  const BoxCase cases[] = {
      {540, 960, {0, 0, 540, 960}},    {1080, 1920, {0, 0, 1080, 1920}}, {1000, 960, {230, 0, 540, 960}},
      {540, 1200, {0, 120, 540, 960}}, {900, 1100, {140, 0, 619, 1100}}, {1, 1, {0, 0, 1, 1}},
      {0, 960, {0, 0, 0, 0}}};
  for (const BoxCase& c : cases) {
    SDL_Rect b = SdlWindow::Letterbox(c.outW, c.outH);
    EXPECT_TRUE(b.x == c.box.x && b.y == c.box.y && b.w == c.box.w && b.h == c.box.h)
        << c.outW << "x" << c.outH << ": " << b.x << "," << b.y << " " << b.w << "x" << b.h;
  }
}

// Window pixel (135, 720) at scale 0.5 is (270, 1440) from the top, so y is 1920 - 1440 = 480 from
// the bottom. The tolerance of 2 is one window pixel, the finest step a mouse can make at this
// scale.
TEST_F(SdlWindowEvents, MouseIsPointerZeroOnTheLogicalScreen) {
  Mouse(SDL_MOUSEBUTTONDOWN, 135, 720);
  Frame();
  EXPECT_TRUE(engine.input().down());
  EXPECT_NEAR(engine.input().position().x, 270, 2);
  EXPECT_NEAR(engine.input().position().y, 480, 2);
  Mouse(SDL_MOUSEMOTION, 270, 240);
  Frame();
  // The motion event was pushed with an empty button mask, so held() has to come from the earlier
  // press and last until the release.
  EXPECT_TRUE(engine.input().held());
  EXPECT_NEAR(engine.input().position().x, 540, 2);
  EXPECT_NEAR(engine.input().position().y, 1440, 2);
  Mouse(SDL_MOUSEBUTTONUP, 270, 240);
  Frame();
  EXPECT_TRUE(engine.input().up());
}

TEST_F(SdlWindowEvents, AMouseMovingWithNoButtonHeldHoversAndLeaves) {
  Frame();
  // Before any mouse event the pointer counts as outside, so nothing is hovered at the start.
  EXPECT_FALSE(engine.input().pointerInside());
  Mouse(SDL_MOUSEMOTION, 135, 720);
  Frame();
  EXPECT_TRUE(engine.input().pointerInside());
  EXPECT_FALSE(engine.input().held());
  EXPECT_NEAR(engine.input().position().x, 270, 2);
  EXPECT_NEAR(engine.input().position().y, 480, 2);
  WindowEvent(SDL_WINDOWEVENT_LEAVE);
  Frame();
  EXPECT_FALSE(engine.input().pointerInside());
  Mouse(SDL_MOUSEMOTION, 270, 240);
  Frame();
  EXPECT_TRUE(engine.input().pointerInside());
  // Onto the bars beside the screen.
  SDL_SetWindowSize(window->window(), 1000, 960);
  // The new size and logical size are both in place before the motion is pushed. The screen then
  // starts at x 230, so x 50 lies on the left bar although it is still within the window.
  SDL_RenderSetLogicalSize(window->renderer(), 1080, 1920);
  window->Poll(engine);
  Mouse(SDL_MOUSEMOTION, 50, 480);
  Frame();
  EXPECT_FALSE(engine.input().pointerInside());
}

// A drag that ends beside the screen must still end, or the engine would go on seeing the button
// held. A press there must not start one. The press at x 500 lands on (500 - 230) * 2 = 540, the
// middle of the screen.
TEST_F(SdlWindowEvents, PressOnTheBarsIsIgnoredButAReleaseAnywhereEndsADrag) {
  SDL_SetWindowSize(window->window(), 1000, 960);
  window->Poll(engine);
  Mouse(SDL_MOUSEBUTTONDOWN, 50, 480);  // left bar
  Frame();
  EXPECT_FALSE(engine.input().down());
  Mouse(SDL_MOUSEBUTTONDOWN, 500, 480);
  Frame();
  ASSERT_TRUE(engine.input().down());
  EXPECT_NEAR(engine.input().position().x, 540, 3);
  Mouse(SDL_MOUSEBUTTONUP, 990, 10);  // right bar
  Frame();
  EXPECT_TRUE(engine.input().up());
  EXPECT_FALSE(engine.input().held());
}

TEST_F(SdlWindowEvents, KeysAndTextReachTheEngine) {
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  t.text.windowID = SDL_GetWindowID(window->window());
  // SDL keeps the text in a fixed array within the event, so the copy is bounded and terminated.
  // The character takes three bytes in UTF-8 and has to arrive whole.
  SDL_strlcpy(t.text.text, "天", sizeof t.text.text);
  Push(t);
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  // Two key presses and a text event are handled in a single frame; none may push out another.
  SdlWindow::Requests r = Frame();
  EXPECT_TRUE(engine.input().KeyDown(KeyCode::Escape));
  EXPECT_TRUE(engine.input().KeyDown(KeyCode::Backspace));
  EXPECT_EQ(engine.input().text(), "天");
  EXPECT_FALSE(r.screenshot);
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Frame();
  EXPECT_TRUE(engine.input().KeyUp(KeyCode::Escape));
}

TEST_F(SdlWindowEvents, F12AsksForAScreenshotAndCloseForQuit) {
  Key(SDL_KEYDOWN, SDLK_F12);
  EXPECT_TRUE(Frame().screenshot);
  SDL_Event q{};
  q.type = SDL_QUIT;
  Push(q);
  EXPECT_TRUE(Frame().quit);
}

// All five events are handled by one Poll, so opposite ones must not cancel out: pause and resume
// both have to arrive, in order. The second loss of focus changes nothing and must not give a
// second blur. No Step runs, so the calls cannot depend on the game loop.
TEST_F(SdlWindowEvents, FocusAndMinimiseDriveTheApplicationLifecycleOnce) {
  LifecycleSpy* spy = GameObject::Create("spy")->AddComponent<LifecycleSpy>();
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  EXPECT_EQ(spy->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(SdlWindowEvents, DrawnScreenAndBarsAreWhereInputMapsThem) {
  constexpr int kW = 1000, kH = 960;
  SDL_SetWindowSize(window->window(), kW, kH);
  window->Poll(engine);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2ECC71);
  engine.Step(1.0f / 60);
  FontLibrary fonts;
  EXPECT_TRUE(window->DrawFrame(engine, fonts));
  EXPECT_TRUE(window->Present());
  std::vector<Uint32> px(static_cast<size_t>(kW * kH));
  // This format is 32 bits a pixel, hence the row length of kW * 4; its top byte carries no
  // colour, so it is masked off before comparing.
  ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_RGB888, px.data(), kW * 4), 0)
      << SDL_GetError();
  // The screen spans x 230 to 770 here, so 227 and 233, and 767 and 773, lie three pixels either
  // side of each edge. The expected colour comes from WindowToLogical itself, which ties what is
  // drawn to what a click would hit.
  for (int x : {10, 227, 233, 500, 767, 773, 990})
    for (int y : {5, 480, 955}) {
      bool inside = false;
      SdlWindow::WindowToLogical(kW, kH, static_cast<float>(x), static_cast<float>(y), inside);
      Uint32 rgb = px[static_cast<size_t>(y * kW + x)] & 0xFFFFFF;
      EXPECT_EQ(rgb, inside ? 0x2ECC71u : 0u) << "window pixel " << x << "," << y;
    }
}

// The window's pixels are lost (covered, unmapped, a compositor's whim) while the game stands
// still: the frame is not drawn again, but the window is told to expose and must show it again.
TEST_F(SdlWindowEvents, AStillFrameIsPresentedAgainWhenTheWindowLosesItsPixels) {
  constexpr int kW = 540, kH = 960;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2ECC71);
  engine.Step(1.0f / 60);
  FontLibrary fonts;
  // Reads the middle pixel of what the window shows, through the renderer, without drawing or
  // presenting anything.
  auto centre = [&] {
    std::vector<Uint32> px(static_cast<size_t>(kW * kH));
    EXPECT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_RGB888, px.data(), kW * 4), 0);
    return px[static_cast<size_t>(kH / 2 * kW + kW / 2)] & 0xFFFFFFu;
  };
  ASSERT_TRUE(window->DrawFrame(engine, fonts));
  ASSERT_TRUE(window->Present());
  EXPECT_EQ(centre(), 0x2ECC71u);
  // Nothing changed and nothing asked for it: neither drawn nor presented.
  EXPECT_FALSE(window->DrawFrame(engine, fonts));
  EXPECT_FALSE(window->Present());
  // Painting the window's surface black stands in for the lost pixels. The check that centre()
  // then reads 0 proves the read-back sees this surface; without it the last check could pass on
  // old pixels.
  SDL_Surface* shown = SDL_GetWindowSurface(window->window());
  ASSERT_NE(shown, nullptr);
  SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
  EXPECT_EQ(centre(), 0u);
  WindowEvent(SDL_WINDOWEVENT_EXPOSED);
  Frame();
  // Drawing and presenting are decided apart: the expose event leaves the frame up to date, so
  // DrawFrame has nothing to do, yet Present must send it once more.
  EXPECT_FALSE(window->DrawFrame(engine, fonts));
  EXPECT_TRUE(window->Present());
  EXPECT_EQ(centre(), 0x2ECC71u);
}

// A frame drawn again in part reaches the window as those rectangles only: the window then shows
// the new frame, and the pixels outside what changed are not sent again.
TEST_F(SdlWindowEvents, AFrameDrawnInPartSendsOnlyWhatChanged) {
  constexpr int kW = 540, kH = 960;
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x2ECC71);
  GameObject* canvas = GameObject::CreateUI("Overlay");
  canvas->AddComponent<Canvas>();
  GameObject* box = GameObject::CreateUI("Box", canvas->transform());
  RectTransform* rt = box->transform()->AsRect();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = {200, 1500};
  rt->sizeDelta = {100, 100};
  box->AddComponent<Image>()->color = Color::Hex(0xE74C3C);
  engine.Step(1.0f / 60);
  FontLibrary fonts;
  auto shown = [&] {
    std::vector<Uint32> px(static_cast<size_t>(kW * kH));
    EXPECT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_RGB888, px.data(), kW * 4), 0);
    // Clears the unused top byte so that whole values can be compared with the frame's pixels.
    for (Uint32& p : px) p &= 0xFFFFFFu;
    return px;
  };
  ASSERT_TRUE(window->DrawFrame(engine, fonts));
  ASSERT_TRUE(window->Present());
  // A mark far from the box, in the window only: a whole present would paint it over.
  SDL_Surface* surface = SDL_GetWindowSurface(window->window());
  ASSERT_NE(surface, nullptr);
  SDL_Rect mark{10, 10, 20, 20};
  SDL_FillRect(surface, &mark, SDL_MapRGB(surface->format, 0, 0, 255));
  // The move, 60 across and 50 down, is less than the box's own size, so the old and new places
  // overlap. The place it left has to be sent too, or its red would remain in the window and be
  // counted below.
  rt->anchoredPosition = {260, 1450};
  engine.Step(1.0f / 60);
  ASSERT_TRUE(window->DrawFrame(engine, fonts));
  // Makes sure the frame really was drawn in part; had it been drawn whole, the rest of the test
  // would say nothing about partial sending.
  ASSERT_FALSE(window->frame()->scene()->drawList().drewWhole());
  ASSERT_TRUE(window->Present());
  const std::vector<Uint32> px = shown();
  const SDL_Surface* frame = window->frame()->surface();
  int differ = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const bool marked = x >= mark.x && x < mark.x + mark.w && y >= mark.y && y < mark.y + mark.h;
      // The mark exists in the window but not in the frame, so its 400 pixels are bound to differ
      // and are left out.
      if (marked) continue;
      const Uint32 want = window->frame()->Pixel(x, y);
      // Counts differences rather than checking each pixel, so a bad frame gives one failure
      // instead of up to 518,000.
      differ += px[static_cast<size_t>(y * kW + x)] != want;
    }
  EXPECT_EQ(differ, 0) << "window pixels that are not the frame's";
  // Pixel (15, 15) lies within the mark, which covers 10 to 29 both ways. Still blue means nothing
  // was sent there; the background's green would mean the whole frame was.
  EXPECT_EQ(px[static_cast<size_t>(15 * kW + 15)], 0x0000FFu) << "the whole frame was sent again";
  EXPECT_EQ(frame->w, kW);
}

}  // namespace
}  // namespace engine
