// Offscreen frames: size, content where the scene puts it, what must not be drawn, draw order,
// fills, lighting and depth. The PNGs land in the build's screenshots folder to be looked at.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/backend/RenderTestScene.h"
#include "tests/support/LogWatch.h"

namespace engine {
namespace {

using test::RenderTestScene;

// Scenes are drawn offscreen and judged by reading pixels back. A test builds objects in the
// fixture's current engine, Frame steps that engine and draws it, and At, AtWorld and Survey read
// the result, so Frame has to run before them and again after a change. Tests give positions as
// logical points with the origin at the bottom left, and the readers convert these to surface
// pixels counted from the top. The parameterised suites derive from the same fixture and run one
// check over a table of cases.
const std::string kShots = FD_SCREENSHOT_DIR;
constexpr uint32_t kBackground = 0x1B2238;

// The shift binds tighter than the mask, so this is (p >> 16) & 0xFF. The background 0x1B2238
// gives red 0x1B = 27, and Green and Blue give 34 and 56 for it.
int Red(uint32_t p) { return static_cast<int>(p >> 16 & 0xFF); }
int Green(uint32_t p) { return static_cast<int>(p >> 8 & 0xFF); }
int Blue(uint32_t p) { return static_cast<int>(p & 0xFF); }

class RenderTest : public ::testing::Test {
 protected:
  // GoogleTest calls this once per suite, and the derived suites inherit it, so the fonts are
  // loaded once for a whole suite rather than for each test. Teardown nulls the pointer, and the
  // next suite loads its own.
  static void SetUpTestSuite() { fonts_ = new FontLibrary(); }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(fonts_->ok()) << fonts_->error();
    Fresh();
  }
  // A new engine; the old one goes first, as contexts nest.
  void Fresh() {
    // Assigning make_unique's result directly would construct the new engine while the old one is
    // still alive, and destroy the old one afterwards. The explicit reset keeps the two lifetimes
    // apart.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    engine_->SetTextMeasurer(std::make_unique<SdlTextMeasurer>(*fonts_));
  }
  void TearDown() override {
    // The Offscreen goes first, while the engine it last drew is still alive.
    off_.reset();
    engine_.reset();
  }

  // One frame at w x h; the Offscreen (and its text cache) is kept between frames.
  Offscreen& Frame(int w = 540, int h = 960) {
    // The step comes before the drawing, so changes a test has just made pass through the engine's
    // own update before they are judged.
    engine_->Step(1.0f / 60.0f);
    if (!off_ || off_->width() != w || off_->height() != h) off_ = std::make_unique<Offscreen>(w, h);
    // An EXPECT is used because GoogleTest's fatal assertions return without a value and so cannot
    // stand in a function that returns one.
    EXPECT_TRUE(off_->ok()) << off_->error();
    off_->Render(*engine_, *fonts_);
    return *off_;
  }
  // The pixel at a logical screen point (origin bottom left).
  uint32_t At(Vector2 logical) const {
    // The scale comes from the width alone, which holds for frames of the screen's own 9:16 shape.
    // In the default 540 x 960 frame it is 0.5, so the logical point (250, 250) reads pixel (125,
    // 835). A letterboxed frame has to be read through Pixel instead.
    float s = static_cast<float>(off_->width()) / Screen::kWidth;
    return off_->Pixel(static_cast<int>(logical.x * s), static_cast<int>((Screen::kHeight - logical.y) * s));
  }
  uint32_t AtWorld(Vector3 world) const {
    // Only the projected x and y are used, so this returns whatever was drawn frontmost at that
    // place, which need not be the object at the world point.
    Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return At({s.x, s.y});
  }
  // Over a logical rect: pixels unlike `bg`, and distinct colours.
  void Survey(Rect r, uint32_t bg, int& differing, int& distinct) const {
    // The rect's top edge becomes the first row, since rows count downwards; the right column and
    // the bottom row are excluded. At 1080 x 1920 the rect {114, 614, 772, 572} covers columns 114
    // to 885 and rows 734 to 1305. Both results are set afresh, so a caller can reuse its
    // variables. The bg argument affects only `differing`; a caller interested in `distinct` may
    // pass any value.
    float s = static_cast<float>(off_->width()) / Screen::kWidth;
    int x0 = static_cast<int>(r.x * s), x1 = static_cast<int>((r.x + r.width) * s);
    int y0 = static_cast<int>((Screen::kHeight - r.y - r.height) * s),
        y1 = static_cast<int>((Screen::kHeight - r.y) * s);
    std::set<uint32_t> colours;
    differing = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        uint32_t p = off_->Pixel(x, y);
        colours.insert(p);
        differing += p != bg;
      }
    distinct = static_cast<int>(colours.size());
  }

  static GameObject* Overlay(int order = 0) {
    GameObject* c = GameObject::CreateUI("Overlay" + std::to_string(order));
    c->AddComponent<Canvas>()->sortingOrder = order;
    return c;
  }
  // An element at a logical rect (x, y of its bottom-left corner) of an overlay canvas.
  static Image* Box(GameObject* parent, Rect r, Color c, SpriteKind kind = SpriteKind::None) {
    GameObject* go = GameObject::CreateUI("Box", parent->transform());
    RectTransform* rt = go->transform()->AsRect();
    // With the anchors on the parent's bottom-left corner and the pivot in the middle, the
    // position is the rect's centre: {100, 100, 300, 300} is placed at (250, 250). The parent must
    // span the whole screen for these to be logical points. Rotation and scale then act about the
    // centre, which the transform test relies on.
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = r.center();
    rt->sizeDelta = r.size();
    auto* img = go->AddComponent<Image>();
    img->color = c;
    img->sprite.kind = kind;
    return img;
  }

  static FontLibrary* fonts_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Offscreen> off_;
};

FontLibrary* RenderTest::fonts_ = nullptr;

TEST_F(RenderTest, SavesPngOfTheRequestedSize) {
  RenderTestScene::Build();
  // The second size makes Frame replace its Offscreen, so a size kept from the first round would
  // show up here.
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    std::string path = kShots + "/render_scene_" + std::to_string(w) + ".png";
    // A picture left by an earlier run would otherwise load and hide a save that wrote nothing.
    std::remove(path.c_str());
    Frame(w, h);
    ASSERT_TRUE(off_->SavePng(path)) << off_->error();
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, w);
    EXPECT_EQ(png->h, h);
    SDL_FreeSurface(png);
  }
}

TEST_F(RenderTest, RenderToPngWritesAFile) {
  RenderTestScene::Build();
  // RenderToPng is called without the fixture's Frame, so the engine has to be stepped here.
  engine_->Step(1.0f / 60.0f);
  std::string path = kShots + "/render_to_png.png";
  std::remove(path.c_str());
  ASSERT_TRUE(Offscreen::RenderToPng(*engine_, *fonts_, 270, 480, path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 270);
  SDL_FreeSurface(png);
  // The log line is announced before the call that should produce it; the failure also has to come
  // back as false.
  fdtest::ExpectErrorLine("cannot write /nonexistent-dir/x.png");
  EXPECT_FALSE(Offscreen::RenderToPng(*engine_, *fonts_, 270, 480, "/nonexistent-dir/x.png"));
}

TEST_F(RenderTest, SceneContentDiffersFromTheBackground) {
  RenderTestScene s = RenderTestScene::Build();
  Frame();
  uint32_t cube = AtWorld(s.cube->transform()->position());
  EXPECT_NE(cube, kBackground);
  EXPECT_GT(Red(cube), Blue(cube) + 40) << std::hex << cube;  // gold, lit
  // A point on the world canvas's panel, clear of its label: the panel colour, seen through
  // the canvas texture.
  Vector3 panel = s.worldCanvas->transform()->TransformPoint({-170, -120, 0});
  uint32_t p = AtWorld(panel);
  Color want = Color::Hex(0x2A3350);
  // The panel's red is 0x2A = 42 and its blue 0x50 = 80, against 27 and 56 in the background. A
  // tolerance of 12 allows for filtering and still tells the panel from bare background.
  EXPECT_NEAR(Red(p), want.r * 255, 12) << std::hex << p;
  EXPECT_NEAR(Blue(p), want.b * 255, 12) << std::hex << p;
  EXPECT_EQ(off_->PixelColor(0, 0), Color::Hex(kBackground));
}

TEST_F(RenderTest, OverlayTextIsAntiAliased) {
  RenderTestScene s = RenderTestScene::Build();
  Frame();
  Vector3 corners[4];
  s.overlayText->rectTransform()->GetWorldCorners(corners);
  // Corner 0 is the bottom left and corner 2 the top right. For an overlay these world corners are
  // already logical points, so they can be surveyed without a camera.
  Rect r{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  int differing = 0, distinct = 0;
  Survey(r, kBackground, differing, distinct);
  EXPECT_GT(differing, 2000);
  // Hard-edged glyphs would leave only the text colour and the background; more than 20 colours
  // means that the edges are blended.
  EXPECT_GT(distinct, 20);
  // The empty band below the title stays clear.
  Survey({r.x, r.y - 30, r.width, 25}, kBackground, differing, distinct);
  EXPECT_EQ(differing, 0);
}

// Text drawn in a rect: the bounds of its pixels on a plain background.
struct Ink {
  // The limits start inside out, so the first inked pixel sets all four. If there is no ink, left
  // stays at 1 << 30 and right at -1. A check such as left >= 288 would then pass, so the test
  // also demands a minimum width.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, dark = 0;
};

TEST_F(RenderTest, BestFitShrinksTextIntoItsRectAndOutlinesDarkenAroundGlyphs) {
  GameObject* canvas = Overlay();
  // The grey backdrop has a red of 128, well above the limit of 40 under which ink counts a pixel
  // as dark. The bare background has a red of 27 and would be counted as outline.
  Box(canvas, {0, 0, 1080, 1920}, Color::Hex(0x808080));
  auto label = [&](Rect r, bool bestFit, bool outline) {
    // The box is made only for its rect. Its image is disabled below, so the text alone leaves
    // ink.
    Image* holder = Box(canvas, r, Color::clear());
    auto* t = holder->gameObject()->AddComponent<Text>();
    holder->SetEnabled(false);
    t->text = RenderTestScene::kOverlayText;
    t->fontSize = 80;
    t->bestFit = bestFit;
    t->bestFitMinSize = 20;
    // Without wrapping, a line that is too long must either shrink or run past its rect; it cannot
    // escape into a second row.
    t->wrap = false;
    t->outline = outline;
    t->outlineColor = Color::black();
    return t;
  };
  label({290, 1500, 500, 100}, true, false);
  label({290, 1100, 500, 100}, false, false);
  label({40, 500, 1000, 140}, false, true);
  Frame(1080, 1920);
  off_->SavePng(kShots + "/render_text.png");
  auto ink = [&](int y0, int y1) {
    Ink k;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 1080; ++x) {
        uint32_t p = off_->Pixel(x, y);
        if (p == 0x808080) continue;
        k.left = std::min(k.left, x);
        k.right = std::max(k.right, x);
        k.top = std::min(k.top, y);
        k.bottom = std::max(k.bottom, y);
        k.dark += Red(p) < 40;
      }
    return k;
  };
  // Ink takes rows from the top, so the logical band 1400 to 1700 becomes rows 220 to 519. That
  // leaves 100 points of room above and below the label at 1500 to 1600, and keeps the other
  // labels out of the count.
  Ink fitted = ink(1920 - 1700, 1920 - 1400);
  // The rect runs from 290 to 790; the limits allow two pixels of slack on either side.
  EXPECT_GE(fitted.left, 288);
  EXPECT_LE(fitted.right, 792);
  EXPECT_GT(fitted.right - fitted.left, 400);  // shrunk, not vanished
  Ink overflowing = ink(1920 - 1300, 1920 - 1000);
  EXPECT_LT(overflowing.left, 280);  // at 80 px the line is wider than its 500 px rect
  // The same text without an outline has no dark pixel at all, so the dark ones counted for the
  // third label come from its outline.
  EXPECT_EQ(fitted.dark, 0);
  Ink outlined = ink(1920 - 700, 1920 - 440);
  EXPECT_GT(outlined.dark, 500);
}

// Things that must not show, each next to a control that does.
struct HiddenCase {
  const char* name;
  // Receives the box to hide. It must leave the parent alone, since the control shares that parent
  // and has to stay visible.
  std::function<void(GameObject* box)> hide;
};
void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

class RenderHiddenTest : public RenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(RenderHiddenTest, HiddenUiIsNotDrawn) {
  GameObject* canvas = Overlay();
  GameObject* group = GameObject::CreateUI("Group", canvas->transform());
  // Stretched over the canvas, the group has the same bottom-left corner, so the boxes inside it
  // can still be placed in logical points.
  group->transform()->AsRect()->Stretch();
  Image* box = Box(group, {100, 100, 300, 300}, Color::red());
  Image* control = Box(group, {600, 100, 300, 300}, Color::red());
  GetParam().hide(box->gameObject());
  Frame();
  // The centres of the two boxes are read. The control proves that the frame was drawn at all, so
  // a blank picture cannot pass.
  EXPECT_EQ(At({250, 250}), kBackground);
  EXPECT_EQ(At({750, 250}), 0xFF0000u);
  (void)control;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderHiddenTest,
    ::testing::Values(
        HiddenCase{"InactiveObject", [](GameObject* b) { b->SetActive(false); }},
        HiddenCase{"DisabledImage", [](GameObject* b) { b->GetComponent<Image>()->SetEnabled(false); }},
        HiddenCase{"TransparentColour", [](GameObject* b) { b->GetComponent<Image>()->color = Color(1, 0, 0, 0); }},
        HiddenCase{"CanvasGroupAlphaZero", [](GameObject* b) { b->AddComponent<CanvasGroup>()->alpha = 0; }},
        HiddenCase{"EmptyFill",
                   [](GameObject* b) {
                     auto* img = b->GetComponent<Image>();
                     img->type = ImageType::Filled;
                     // The colour stays opaque here; the fill amount alone has to leave the box
                     // without pixels.
                     img->fillAmount = 0;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, InactiveObjectsInTheWorldAreNotDrawn) {
  RenderTestScene s = RenderTestScene::Build();
  Frame();
  // The pixel is kept for the end of the test, where a disabled renderer on an active object must
  // give exactly the same picture as the inactive object did.
  uint32_t hidden = AtWorld(s.hiddenCube->transform()->position());
  EXPECT_LT(Red(hidden), 200) << std::hex << hidden;
  s.hiddenCube->SetActive(true);
  Frame();
  uint32_t shown = AtWorld(s.hiddenCube->transform()->position());
  EXPECT_GT(Red(shown), Green(shown) + 60) << std::hex << shown;
  s.hiddenCube->GetComponent<MeshRenderer>()->SetEnabled(false);
  Frame();
  EXPECT_EQ(AtWorld(s.hiddenCube->transform()->position()), hidden);
}

TEST_F(RenderTest, CanvasGroupAlphaAndDisabledButtonsBlend) {
  GameObject* canvas = Overlay();
  Image* half = Box(canvas, {100, 100, 300, 300}, Color::white());
  half->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* disabled = Box(canvas, {600, 100, 300, 300}, Color::white());
  // A button that cannot be used draws its image at 0.4 of its alpha, which the second expectation
  // below checks without any CanvasGroup.
  disabled->gameObject()->AddComponent<Button>()->SetInteractable(false);
  Frame();
  auto expect = [](uint32_t p, float alpha) {
    Color bg = Color::Hex(kBackground);
    // White laid over the background moves each channel towards 255 by alpha. Red starts at 27, so
    // it reaches 27 + 228 * 0.5 = 141 for the group and 27 + 228 * 0.4 = 118 for the button.
    EXPECT_NEAR(Red(p), (bg.r + (1 - bg.r) * alpha) * 255, 3) << std::hex << p;
    EXPECT_NEAR(Blue(p), (bg.b + (1 - bg.b) * alpha) * 255, 3) << std::hex << p;
  };
  expect(At({250, 250}), 0.5f);
  expect(At({750, 250}), 0.4f);
}

TEST_F(RenderTest, TranslucentPanelsBlendEvenlyAcrossTheirPieces) {
  GameObject* canvas = Overlay();
  Image* panel = Box(canvas, {100, 600, 800, 600}, Color(1, 1, 1, 0.5f), SpriteKind::Rounded);
  panel->sprite.radius = 40;
  Image* framed = Box(canvas, {100, 100, 800, 400}, Color(1, 1, 1, 0.5f), SpriteKind::Rounded);
  framed->sprite.radius = 40;
  framed->sprite.border = 6;
  framed->sprite.borderColor = Color::red();
  // The half-size frame puts the edges of the pieces at other pixel positions, where a gap or a
  // doubled row could appear that the full size does not show.
  for (int w : {1080, 540}) {
    Frame(w, w * 16 / 9);
    int differing = 0, distinct = 0;
    // Inside the anti-aliased rim every pixel is the same blend: no seam where pieces meet.
    Survey({114, 614, 772, 572}, 0, differing, distinct);
    // The surveyed rect starts 14 points in from both sides. With a radius of 40 its corner lies
    // 26 * 1.414 = 36.8 from the arc's centre, so it is just inside the curve and no rim pixel
    // adds a colour.
    EXPECT_EQ(distinct, 1) << w;
    Survey({120, 120, 760, 360}, 0, differing, distinct);
    // Here the survey starts 20 points in, clear of the border of 6 and of its inner curve, so
    // only the fill is counted.
    EXPECT_EQ(distinct, 1) << w;
    EXPECT_EQ(At({100.5f, 600.5f}), kBackground) << w;  // the rounded-off corner
    // Red moves from 27 half way to 255, which is 141. A border blended on top of an already
    // blended white fill would reach about 198.
    EXPECT_NEAR(Red(At({103, 300})), 141, 3) << w;      // the border, red at the panel's half alpha
  }
}

TEST_F(RenderTest, SpritesAreBakedOnceAndReused) {
  GameObject* canvas = Overlay();
  Image* coin = Box(canvas, {100, 100, 200, 200}, Color::white(), SpriteKind::Coin);
  Frame();
  // A separate renderer has caches of its own, so what Frame has already baked does not enter its
  // count.
  SceneRenderer probe(off_->renderer(), *fonts_);
  probe.Render(*engine_);
  int made = probe.shapeCache().made();
  EXPECT_GE(made, 1);
  probe.Render(*engine_);
  EXPECT_EQ(probe.shapeCache().made(), made);
  coin->color = Color::Hex(0xAAB3CF);
  probe.Render(*engine_);
  // The colour is part of the baked picture, so a new one costs exactly one more bake.
  EXPECT_EQ(probe.shapeCache().made(), made + 1);
  coin->color = Color::Hex(0xAAB3CF, 0.5f);  // a fade modulates the same picture
  probe.Render(*engine_);
  EXPECT_EQ(probe.shapeCache().made(), made + 1);
}

TEST_F(RenderTest, OverlaysDrawBySortingOrderAndSiblingsInOrder) {
  // The canvas with the higher order is created first, so creation order and sorting order call
  // for opposite results.
  GameObject* high = Overlay(5);
  Box(high, {100, 100, 300, 300}, Color::red());
  GameObject* low = Overlay(1);
  Box(low, {100, 100, 300, 300}, Color::green());
  Box(low, {600, 100, 300, 300}, Color::green());
  // The blue box overlaps the green one from (700, 200) to (900, 400). The point (850, 350) lies
  // in both, while (650, 150) is in the green one alone.
  Box(low, {700, 200, 300, 300}, Color(0, 0, 1));
  Frame();
  EXPECT_EQ(At({250, 250}), 0xFF0000u);  // the higher sorting order wins, created first or not
  EXPECT_EQ(At({850, 350}), 0x0000FFu);  // the later sibling covers the earlier one
  EXPECT_EQ(At({650, 150}), 0x00FF00u);
}

TEST_F(RenderTest, RotatedAndScaledElementsFollowTheirTransform) {
  GameObject* canvas = Overlay();
  Image* img = Box(canvas, {340, 760, 400, 400}, Color::white());
  // The turn is about the centre (540, 960), and the half diagonal is 200 * 1.414 = 283. The point
  // (350, 770) is 190 away on both axes; 190 + 190 exceeds 283, so it falls outside the turned
  // square. A point 270 above the centre is reached only because of the turn.
  img->transform()->SetLocalEulerAngles({0, 0, 45});
  Image* scaled = Box(canvas, {440, 200, 200, 200}, Color::white());
  // Halved about its centre (540, 300), the box spans 490 to 590 across and 250 to 350 up, so
  // (455, 215) is left bare although the unscaled box would cover it.
  scaled->transform()->SetLocalScale({0.5f, 0.5f, 1});
  Frame(1080, 1920);
  EXPECT_EQ(At({540, 960}), 0xFFFFFFu);
  EXPECT_EQ(At({350, 770}), kBackground);      // the unrotated corner is empty
  EXPECT_EQ(At({540, 960 + 270}), 0xFFFFFFu);  // the rotated corner reaches 283 px up
  EXPECT_EQ(At({540, 300}), 0xFFFFFFu);
  EXPECT_EQ(At({455, 215}), kBackground);  // half size: 100 px across
}

TEST_F(RenderTest, LetterboxesAnotherAspect) {
  Box(Overlay(), {0, 0, 1080, 1920}, Color::white());
  // A 9:16 picture fitted into 1000 x 1000 is about 562 pixels wide, which leaves bars of nearly
  // 219 at the left and right. Columns 10 and 990 lie in the bars, and row 2 shows that the full
  // height is used.
  Frame(1000, 1000);
  EXPECT_EQ(off_->Pixel(10, 500), 0u);
  EXPECT_EQ(off_->Pixel(990, 500), 0u);
  EXPECT_EQ(off_->Pixel(500, 500), 0xFFFFFFu);
  EXPECT_EQ(off_->Pixel(500, 2), 0xFFFFFFu);
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  // As in logical space, y runs upwards, so a rect starting at y 0.05 lies near the bottom of the
  // box.
  Rect filled;  // a part of the 400 x 400 box (0..1 of it) that must be covered
  Rect empty;   // and one that must not
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class RenderFillTest : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RenderFillTest, CoversItsShare) {
  const FillCase& c = GetParam();
  const Rect box{340, 760, 400, 400};
  for (SpriteKind kind : {SpriteKind::None, SpriteKind::Rounded}) {
    // A fresh engine removes the previous kind's box, which would otherwise stay on screen under
    // the new one and falsify the count.
    Fresh();
    Image* img = Box(Overlay(), box, Color::white(), kind);
    // So small a radius keeps the sprite rounded while its corners cost almost none of the area
    // measured below.
    img->sprite.radius = 1;
    img->type = ImageType::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->fillAmount = c.amount;
    Frame(1080, 1920);
    int differing = 0, distinct = 0;
    Survey(box, kBackground, differing, distinct);
    // The box has 160000 pixels at this size, so an amount of 0.25 should cover 40000, give or
    // take 3200.
    EXPECT_NEAR(differing / (box.width * box.height), c.amount, 0.02) << c.name;
    auto part = [&](Rect f) {
      // Scales a part of the box to logical points: {0.05, 0.05, 0.4, 0.4} becomes {360, 780, 160,
      // 160}.
      return Rect{box.x + f.x * box.width, box.y + f.y * box.height, f.width * box.width, f.height * box.height};
    };
    // White is passed as the background here, so `differing` counts the pixels that were not
    // covered, and zero means a complete fill.
    Survey(part(c.filled), 0xFFFFFF, differing, distinct);
    EXPECT_EQ(differing, 0) << c.name << " filled part";
    Survey(part(c.empty), kBackground, differing, distinct);
    EXPECT_EQ(differing, 0) << c.name << " empty part";
  }
}

// The sample parts stay a little away from the fill's edge, where pixels may be blended. A
// horizontal fill of 0.3 from the left is checked as full up to 0.27 and as empty from 0.33.
INSTANTIATE_TEST_SUITE_P(Cases, RenderFillTest,
                         ::testing::Values(
                             // Radial from the bottom, clockwise: a quarter is the bottom-left quadrant.
                             FillCase{"RadialQuarter",
                                      FillMethod::Radial360,
                                      0,
                                      true,
                                      0.25f,
                                      {0.05f, 0.05f, 0.4f, 0.4f},
                                      {0.55f, 0.05f, 0.4f, 0.9f}},
                             FillCase{"RadialQuarterCounter",
                                      FillMethod::Radial360,
                                      0,
                                      false,
                                      0.25f,
                                      {0.55f, 0.05f, 0.4f, 0.4f},
                                      {0.05f, 0.05f, 0.4f, 0.9f}},
                             // From the top, clockwise, three quarters: all but the top-left quadrant.
                             FillCase{"RadialThreeQuarters",
                                      FillMethod::Radial360,
                                      2,
                                      true,
                                      0.75f,
                                      {0.55f, 0.05f, 0.4f, 0.9f},
                                      {0.05f, 0.55f, 0.4f, 0.4f}},
                             FillCase{"HorizontalLeft",
                                      FillMethod::Horizontal,
                                      0,
                                      true,
                                      0.3f,
                                      {0.02f, 0.02f, 0.25f, 0.96f},
                                      {0.33f, 0.02f, 0.65f, 0.96f}},
                             FillCase{"HorizontalRight",
                                      FillMethod::Horizontal,
                                      1,
                                      true,
                                      0.3f,
                                      {0.73f, 0.02f, 0.25f, 0.96f},
                                      {0.02f, 0.02f, 0.65f, 0.96f}},
                             FillCase{"VerticalBottom",
                                      FillMethod::Vertical,
                                      0,
                                      true,
                                      0.6f,
                                      {0.02f, 0.02f, 0.96f, 0.55f},
                                      {0.02f, 0.63f, 0.96f, 0.35f}},
                             FillCase{"VerticalTop",
                                      FillMethod::Vertical,
                                      1,
                                      true,
                                      0.6f,
                                      {0.02f, 0.43f, 0.96f, 0.55f},
                                      {0.02f, 0.02f, 0.96f, 0.35f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, UnchangedTextIsNotRasterisedAgain) {
  RenderTestScene s = RenderTestScene::Build();
  Offscreen& off = Frame();
  // A scene renderer of our own on the Offscreen's renderer, to read its cache's count.
  SceneRenderer probe(off.renderer(), *fonts_);
  probe.Render(*engine_);
  int first = probe.textCache().rasterised();
  EXPECT_GE(first, 3);
  probe.Render(*engine_);
  // Drawing the unchanged world again must find all its texts in the cache.
  EXPECT_EQ(probe.textCache().rasterised(), first);
  s.overlayText->text = "第13天";
  probe.Render(*engine_);
  // One string changed, so one new rasterisation is due; the other texts keep their cached
  // pictures.
  EXPECT_EQ(probe.textCache().rasterised(), first + 1);
  s.overlayText->color = Color::Hex(0xF5B841);  // a tint, not a new rasterisation
  probe.Render(*engine_);
  EXPECT_EQ(probe.textCache().rasterised(), first + 1);
}

// World-space kinds of drawing: each shows at its position.
struct WorldCase {
  // Also becomes the object's name, the test's name and part of the PNG's file name, so it has to
  // be unique and made of letters or digits.
  const char* name;
  std::function<void(GameObject*)> add;
};
void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.name; }

class RenderWorldTest : public RenderTest, public ::testing::WithParamInterface<WorldCase> {};

TEST_P(RenderWorldTest, DrawsAtItsPosition) {
  GameObject* cam = GameObject::Create("Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  // The camera looks along +z from here and the thing stays at the origin, so it projects to the
  // screen's centre at (540, 960), the point read below.
  cam->transform()->SetPosition({0, 0, -5});
  GameObject* thing = GameObject::Create(GetParam().name);
  GetParam().add(thing);
  Frame();
  uint32_t centre = At({540, 960});
  EXPECT_NE(centre, kBackground) << GetParam().name;
  EXPECT_EQ(At({100, 200}), kBackground) << GetParam().name;  // and only there
  off_->SavePng(kShots + "/render_world_" + GetParam().name + ".png");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderWorldTest,
    ::testing::Values(
        WorldCase{"Sphere", [](GameObject* g) { g->AddComponent<MeshRenderer>()->mesh = PrimitiveType::Sphere; }},
        WorldCase{"Capsule", [](GameObject* g) { g->AddComponent<MeshRenderer>()->mesh = PrimitiveType::Capsule; }},
        WorldCase{"Cylinder", [](GameObject* g) { g->AddComponent<MeshRenderer>()->mesh = PrimitiveType::Cylinder; }},
        WorldCase{"Quad", [](GameObject* g) { g->AddComponent<MeshRenderer>()->mesh = PrimitiveType::Quad; }},
        WorldCase{"Sprite",
                  [](GameObject* g) {
                    auto* s = g->AddComponent<SpriteRenderer>();
                    s->sprite.kind = SpriteKind::Coin;
                  }},
        WorldCase{"TextMesh",
                  [](GameObject* g) {
                    auto* t = g->AddComponent<TextMesh>();
                    // A solid block has ink in its middle; a letter might have a gap just where
                    // the pixel is read.
                    t->text = "■";
                    t->characterSize = 0.01f;
                  }},
        WorldCase{"Line",
                  [](GameObject* g) {
                    auto* l = g->AddComponent<LineRenderer>();
                    // The middle point is the origin, so the line passes through the pixel that is
                    // read.
                    l->positions = {{-1, -0.2f, 0}, {0, 0, 0}, {1, 0.3f, 0}};
                    l->startWidth = l->endWidth = 0.1f;
                  }},
        WorldCase{"Particles",
                  [](GameObject* g) {
                    auto* p = g->AddComponent<ParticleSystem>();
                    // Without speed or gravity the particles stay at the emitter and cover the
                    // centre.
                    p->startSpeed = 0;
                    p->gravity = 0;
                    p->startSize = 0.4f;
                    p->Play();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, NearerGeometryCoversFartherAndBackFacesAreCulled) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -6});
  GameObject* nearCube = CreatePrimitive(PrimitiveType::Cube, "Near", nullptr, Color::green());
  GameObject* farCube = CreatePrimitive(PrimitiveType::Cube, "Far", nullptr, Color::red());
  farCube->transform()->SetLocalScale({3, 3, 3});
  // Three units deep around z = 2, the far cube spans 0.5 to 3.5, right behind the near cube,
  // which ends at 0.5.
  farCube->transform()->SetPosition({0, 0, 2});
  // The near cube was created first: only depth decides.
  Frame();
  EXPECT_GT(Green(At({540, 960})), Red(At({540, 960})) + 40);
  // 300 points above the centre is beyond the near cube's edge but still on the larger far cube.
  EXPECT_GT(Red(At({540, 1260})), Green(At({540, 1260})) + 40);
  // At z = 6 the small cube is behind the whole of the far one, so the centre must turn red
  // although the creation order is unchanged.
  nearCube->transform()->SetPosition({0, 0, 6});
  Frame();
  EXPECT_GT(Red(At({540, 960})), Green(At({540, 960})) + 40);
  // A quad seen from behind is culled.
  nearCube->SetActive(false);
  // Both cubes are switched off so that only the quad can colour the centre.
  farCube->SetActive(false);
  GameObject* quad = CreatePrimitive(PrimitiveType::Quad, "Quad", nullptr, Color::white());
  Frame();
  // Seeing the front first shows that the quad is in view, so the bare centre after the half turn
  // is down to culling.
  EXPECT_NE(At({540, 960}), kBackground);
  quad->transform()->SetEulerAngles({0, 180, 0});
  Frame();
  EXPECT_EQ(At({540, 960}), kBackground);
}

// Two quads crossing each other, each too small to be split: no order of whole polygons is
// right, only depth per pixel.
TEST_F(RenderTest, CrossingSurfacesEachShowWhereTheyAreNearer) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -1.5f});
  GameObject* a = CreatePrimitive(PrimitiveType::Quad, "A", nullptr, Color::red());
  GameObject* b = CreatePrimitive(PrimitiveType::Quad, "B", nullptr, Color::green());
  for (GameObject* q : {a, b}) {
    // Unlit material keeps the two colours pure, so the quads' angles to a light cannot blur the
    // comparison.
    q->GetComponent<MeshRenderer>()->material().unlit = true;
    q->transform()->SetLocalScale({0.6f, 0.5f, 1});
  }
  // Right of the crossing A is nearer, left of it B.
  a->transform()->SetEulerAngles({0, 35, 0});
  b->transform()->SetEulerAngles({0, -35, 0});
  Frame();
  for (float y : {810.0f, 960.0f, 1110.0f})
    for (float dx : {30.0f, 80.0f, 160.0f}) {
      // Points on both sides of the crossing are compared at three heights. Painting either quad
      // wholly over the other would fail on one of the sides.
      uint32_t right = At({540 + dx, y}), left = At({540 - dx, y});
      EXPECT_GT(Red(right), Green(right) + 100) << dx << ", " << y;
      EXPECT_GT(Green(left), Red(left) + 100) << dx << ", " << y;
    }
}

// Sprites are not solids, but a solid in front of them hides the part it covers, whether we fill
// them ourselves (a flat rectangle) or the renderer does (a textured disc).
TEST_F(RenderTest, SolidsHideThePartOfASpriteBehindThem) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -6});
  GameObject* cube = CreatePrimitive(PrimitiveType::Cube, "Cube", nullptr, Color(0, 0, 1, 1));
  cube->GetComponent<MeshRenderer>()->material().unlit = true;
  // The cube spans x from -1.5 to -0.5 and has its front face at z = -0.5.
  cube->transform()->SetPosition({-1, 0, 0});
  for (SpriteKind kind : {SpriteKind::None, SpriteKind::Circle}) {
    GameObject* g = GameObject::Create("Sprite");
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite.kind = kind;
    // Yellow has no blue and the cube has nothing but blue, so one pixel tells which of them is in
    // front.
    s->color = Color(1, 1, 0, 1);
    s->size = {2, 2};
    // Behind the cube's front face, its left half behind the cube.
    g->transform()->SetPosition({-0.5f, 0, 1});
    Frame();
    // The first point is on the cube's front face with the sprite behind it. The second is on the
    // sprite, half a unit right of its centre, and so is inside the disc of radius 1 as well.
    uint32_t hidden = AtWorld({-1.0f, 0, -0.5f}), shown = AtWorld({0.0f, 0, 1});
    EXPECT_GT(Blue(hidden), Red(hidden) + 100) << static_cast<int>(kind);
    EXPECT_GT(Red(shown), Blue(shown) + 100) << static_cast<int>(kind);
    EXPECT_GT(Green(shown), Blue(shown) + 100) << static_cast<int>(kind);
    // Hidden before the next kind is added at the same place, so only one sprite is tested at a
    // time.
    g->SetActive(false);
  }
}

TEST_F(RenderTest, GeometryCrossingTheNearPlaneIsClipped) {
  GameObject* cam = GameObject::Create("Camera");
  // The camera stays at the origin, so part of the floor has zero or negative depth. Dividing by
  // such a depth would mirror those corners to the wrong side of the horizon; the sky check below
  // would notice it.
  cam->AddComponent<Camera>();
  // A floor running from behind the camera into the distance.
  CreatePrimitive(PrimitiveType::Plane, "Floor", nullptr, Color::white())->transform()->SetPosition({0, -1, 0});
  Frame();
  EXPECT_NE(At({540, 100}), kBackground);   // the floor below the horizon
  EXPECT_EQ(At({540, 1800}), kBackground);  // the sky above it
}

struct LightCase {
  const char* name;
  Vector3 lightEuler;  // the light's rotation: its forward is the way light travels
  bool unlit;
  Color emission;
  int expected;  // red channel of a white quad facing the camera
};
void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }

class RenderLightTest : public RenderTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(RenderLightTest, ShadesFlat) {
  const LightCase& c = GetParam();
  // The expected values are built on this ambient level, so the test sets it instead of relying on
  // a default.
  RenderSettings::SetAmbientLight({0.35f, 0.35f, 0.35f, 1});
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 0, -3});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->intensity = 0.5f;
  // Without rotation the light travels along +z, the way the camera looks, and strikes the visible
  // face of the quad head on.
  sun->transform()->SetEulerAngles(c.lightEuler);
  GameObject* quad = CreatePrimitive(PrimitiveType::Quad, "Quad", nullptr, Color::white());
  Material& m = quad->GetComponent<MeshRenderer>()->material();
  m.unlit = c.unlit;
  m.emission = c.emission;
  Frame();
  // The sums are scaled by 255: 0.85 gives 216.75 and 0.35 gives 89.25. The tolerance of 2 covers
  // the rounding.
  EXPECT_NEAR(Red(At({540, 960})), c.expected, 2) << c.name;
}

// Emission is added to the light: 0.35 + 0.2 = 0.55, which is 140 of 255. The unlit case keeps its
// full 255 with the light behind it, since neither light nor ambient dims it.
INSTANTIATE_TEST_SUITE_P(Cases, RenderLightTest,
                         ::testing::Values(LightCase{"Facing", {0, 0, 0}, false, Color::clear(), 217},   // 0.35 + 0.5
                                           LightCase{"Behind", {0, 180, 0}, false, Color::clear(), 89},  // ambient only
                                           LightCase{
                                               "Grazing", {0, 60, 0}, false, Color::clear(), 153},  // 0.35 + 0.5 cos 60
                                           LightCase{"Unlit", {0, 180, 0}, true, Color::clear(), 255},
                                           LightCase{"Emissive", {0, 180, 0}, false, Color(0.2f, 0, 0, 1), 140}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
