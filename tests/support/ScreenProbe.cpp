/*
 * Renders one frame off screen, keeps its pixels, and checks that named objects show in it with
 * their own colours. The checks look up the object in the live scene, work out its rectangle in
 * frame pixels and compare the colours there with those its component states. Because the pixels
 * are a copy and the objects are not, checks belong before the scene moves on. Shows picks the
 * check by component, and ShowsButton builds on ShowsPanel and the text measuring. Boxes are
 * half-open and count from the frame's top left, while logical coordinates count from the bottom
 * left.
 */
#include "tests/support/ScreenProbe.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/ApplyLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kLogicalW = static_cast<float>(Screen::kWidth);
constexpr float kLogicalH = static_cast<float>(Screen::kHeight);

std::string Describe(Color c) {
  // Rounds to the nearest level and clamps, so a colour beyond 0..1 still prints as two digits a
  // channel: 0.5 gives 127.5, rounded to 128, printed as 80.
  auto byte = [](float v) { return std::clamp(static_cast<int>(std::lround(v * 255)), 0, 255); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

std::string Describe(const ScreenProbe::Box& b) {
  // The closing round bracket marks the right and bottom edges as outside the box.
  std::ostringstream s;
  s << "[" << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1 << ")";
  return s.str();
}

// The largest difference of a single channel, not a sum; alpha is ignored. (1, 0.5, 0) against
// (0.9, 0.5, 0.05) gives 0.1.
float Diff(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

Canvas* RootCanvasOf(GameObject* go) {
  Canvas* root = nullptr;
  // The walk goes on to the top of the hierarchy and keeps the last canvas met, so nested canvases
  // yield the outermost one; null when there is none.
  for (Transform* t = go->transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return root;
}

// Local bounds of each primitive, as the mesh library builds them.
void PrimitiveBounds(PrimitiveType type, Vector3& lo, Vector3& hi) {
  switch (type) {
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule:
      lo = {-0.5f, -1, -0.5f};
      hi = {0.5f, 1, 0.5f};
      return;
    case PrimitiveType::Quad:
      lo = {-0.5f, -0.5f, 0};
      hi = {0.5f, 0.5f, 0};
      return;
    case PrimitiveType::Plane:
      lo = {-5, 0, -5};
      hi = {5, 0, 5};
      return;
    default:
      // Every type not named above is measured as a unit cube.
      lo = {-0.5f, -0.5f, -0.5f};
      hi = {0.5f, 0.5f, 0.5f};
      return;
  }
}

float WorldVolume(MeshRenderer* mr) {
  Vector3 lo, hi;
  PrimitiveBounds(mr->mesh, lo, hi);
  Matrix4x4 m = mr->transform()->localToWorldMatrix();
  // Each edge is transformed as a vector and measured by length, so position and rotation do not
  // change the result, only scale does.
  float sx = m.MultiplyVector({hi.x - lo.x, 0, 0}).Magnitude();
  float sy = m.MultiplyVector({0, hi.y - lo.y, 0}).Magnitude();
  float sz = m.MultiplyVector({0, 0, hi.z - lo.z}).Magnitude();
  // Flat meshes count by their area.
  return std::max(sx, 1e-3f) * std::max(sy, 1e-3f) * std::max(sz, 1e-3f);
}

// How much the scene's lights may scale a material colour: from the dimmest channel of the
// ambient alone to the brightest channel of the ambient plus every light at full strength.
void LightRange(float& lo, float& hi) {
  Color ambient = RenderSettings::ambientLight();
  Vector3 all{ambient.r, ambient.g, ambient.b};
  // Direction and distance are ignored, so the range is wide on purpose. With ambient (0.4, 0.5,
  // 0.6) and one white light of intensity 1, the limits are 0.4 * 0.9 = 0.36 and 1.6 * 1.1 = 1.76.
  for (Light* l : FindObjectsOfType<Light>())
    if (l->isActiveAndEnabled()) all += Vector3{l->color.r, l->color.g, l->color.b} * l->intensity;
  lo = std::min({ambient.r, ambient.g, ambient.b}) * 0.9f;
  hi = std::max({all.x, all.y, all.z}) * 1.1f;
}

// Whether `pixel` is `base` scaled by a light level in [lo, hi] plus `glow`.
bool LitMatch(Color pixel, Color base, Color glow, float lo, float hi, float tolerance) {
  Vector3 p{pixel.r - glow.r, pixel.g - glow.g, pixel.b - glow.b};
  Vector3 b{base.r, base.g, base.b};
  float bb = Vector3::Dot(b, b);
  // The light level that brings the base closest to the pixel, by projecting one on the other.
  // Base (0.8, 0.4, 0) and pixel (0.4, 0.2, 0) give 0.4 / 0.8 = 0.5. A black base has no direction
  // to project on and would divide by zero, so it takes the lower limit.
  float k = bb > 1e-6f ? Vector3::Dot(p, b) / bb : lo;
  k = std::clamp(k, lo, hi);
  // A lit channel cannot pass full brightness: compare with what the frame can hold.
  auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  Vector3 shown{clamp01(b.x * k + glow.r), clamp01(b.y * k + glow.g), clamp01(b.z * k + glow.b)};
  Vector3 rest = Vector3{pixel.r, pixel.g, pixel.b} - shown;
  return std::max({std::abs(rest.x), std::abs(rest.y), std::abs(rest.z)}) <= tolerance;
}

// The part of a graphic's own colour a probe can judge: inset from the edges (rounded corners,
// the lighter border, anti-aliasing) by a sixth of each side, at least two pixels.
ScreenProbe::Box Trimmed(ScreenProbe::Box b) {
  // A thin line keeps its middle row or column.
  int ix = std::min(std::max(2, b.width() / 6), (b.width() - 1) / 2);
  // A box 60 x 5 loses 10 columns a side but only 2 rows, which leaves row 3 of 5. Without the
  // second limit a line under 5 pixels high would be trimmed to nothing.
  int iy = std::min(std::max(2, b.height() / 6), (b.height() - 1) / 2);
  return {b.x0 + ix, b.y0 + iy, b.x1 - ix, b.y1 - iy};
}

// Whether a graphic is drawn at all this frame (alpha and an empty fill included).
bool Drawn(Graphic* g) {
  if (!g || !g->isActiveAndEnabled() || g->EffectiveAlpha() <= 0.002f) return false;
  // A graphic that is not an Image, such as a Text, has no fill and passes on the first test
  // alone.
  auto* img = dynamic_cast<Image*>(g);
  return !img || img->type != ImageType::Filled || img->fillAmount > 0;
}

}  // namespace

ScreenProbe::ScreenProbe(Engine& engine, FontLibrary& fonts, int width, int height) : width_(width), height_(height) {
  Offscreen frame(width, height);
  // On failure the reason is kept and the pixels stay empty; the checks put this reason in their
  // message.
  if (!frame.ok()) {
    error_ = "no offscreen frame: " + frame.error();
    return;
  }
  if (!fonts.ok()) {
    error_ = "no font for the offscreen frame";
    return;
  }
  frame.Render(engine, fonts);
  // Stored row after row from the top, so pixel (x, y) is at y * width + x everywhere below.
  pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels_[static_cast<size_t>(y * width + x)] = frame.Pixel(x, y);
}

bool ScreenProbe::SavePng(const std::string& path) {
  if (!ok()) return false;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
  if (!s) return false;
  // Copied a row at a time because the surface's pitch, counted in bytes, may be larger than the
  // width times four.
  for (int y = 0; y < height_; ++y)
    std::copy_n(&pixels_[static_cast<size_t>(y * width_)], width_,
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch));
  if (IMG_SavePNG(s.get(), path.c_str()) != 0) return false;
  // Set only after a successful write, so failure messages point to an image that was written.
  savedAs_ = path;
  return true;
}

Color ScreenProbe::At(int x, int y) const {
  // Coordinates outside the frame are allowed and give the clear colour, so callers need no bounds
  // test of their own.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || !ok()) return Color::clear();
  return Color::Hex(pixels_[static_cast<size_t>(y * width_ + x)]);
}

ScreenProbe::Box ScreenProbe::Clip(Box b) const {
  // A box wholly outside comes back with its edges crossed, for example x0 600 and x1 540; loops
  // over it then run zero times.
  return {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width_), std::min(b.y1, height_)};
}

std::optional<ScreenProbe::Dominant> ScreenProbe::DominantIn(const Box& box, const std::vector<Box>& leaveOut) const {
  // Colours fall into bins of 16 levels per channel; the fullest bin's mean is the dominant one.
  std::vector<int> count(4096, 0);
  // Holds the channel sums of each bin, so that the result is the mean of the real colours and not
  // the bin's coarse level.
  std::vector<Vector3> sum(4096);
  const Box b = Clip(box);
  int total = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      bool left = false;
      for (const Box& o : leaveOut) left = left || (x >= o.x0 && x < o.x1 && y >= o.y0 && y < o.y1);
      if (left) continue;
      uint32_t p = pixels_[static_cast<size_t>(y * width_ + x)];
      // The top four bits of each channel form a 12-bit index: pixel FF8040 gives F, 8 and 4,
      // which is bin F84, or 3972 of 4096.
      int bin = static_cast<int>(((p >> 20) & 0xF) << 8 | ((p >> 12) & 0xF) << 4 | ((p >> 4) & 0xF));
      ++count[static_cast<size_t>(bin)];
      sum[static_cast<size_t>(bin)] += Vector3{static_cast<float>((p >> 16) & 0xFF),
                                               static_cast<float>((p >> 8) & 0xFF), static_cast<float>(p & 0xFF)};
      ++total;
    }
  // Nothing was left to judge: the box is off the frame, or the boxes to leave out cover it.
  if (total == 0) return std::nullopt;
  // On a tie the lowest bin wins, as max_element returns the first maximum.
  size_t best = static_cast<size_t>(std::max_element(count.begin(), count.end()) - count.begin());
  // The sums run over 0..255 a channel, so dividing by the count and 255 gives a mean in 0..1.
  Vector3 mean = sum[best] / (static_cast<float>(count[best]) * 255.0f);
  // The share is taken of the pixels counted, not of the whole box with its left-out parts.
  return Dominant{Color(mean.x, mean.y, mean.z), static_cast<float>(count[best]) / static_cast<float>(total), total};
}

int ScreenProbe::CountNear(const Box& box, Color color, float tolerance) const {
  const Box b = Clip(box);
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) n += Diff(At(x, y), color) <= tolerance;
  return n;
}

std::optional<ScreenProbe::Box> ScreenProbe::Project(GameObject* go, const Rect& local) const {
  Canvas* canvas = RootCanvasOf(go);
  if (!canvas) return std::nullopt;
  // All four corners are transformed and then enclosed, so a rotated rectangle yields a larger
  // upright box around it.
  Matrix4x4 m = go->transform()->localToWorldMatrix();
  const Vector3 corners[4] = {m.MultiplyPoint3x4({local.x, local.y, 0}),
                              m.MultiplyPoint3x4({local.x + local.width, local.y, 0}),
                              m.MultiplyPoint3x4({local.x, local.y + local.height, 0}),
                              m.MultiplyPoint3x4({local.x + local.width, local.y + local.height, 0})};
  // Only a world-space canvas needs the camera; on the others the transformed corners already
  // count as logical pixels.
  Camera* cam = canvas->renderMode() == RenderMode::WorldSpace ? Camera::main() : nullptr;
  if (canvas->renderMode() == RenderMode::WorldSpace && !cam) return std::nullopt;
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vector3 c : corners) {
    Vector3 s = c;
    if (cam) {
      s = cam->WorldToScreenPoint(c);
      // A corner at or behind the near plane has no usable projection, so the whole rectangle is
      // given up.
      if (s.z <= cam->nearClipPlane) return std::nullopt;
    }
    x0 = std::min(x0, s.x);
    x1 = std::max(x1, s.x);
    y0 = std::min(y0, s.y);
    y1 = std::max(y1, s.y);
  }
  // Logical pixels from the bottom left to frame pixels from the top left.
  const float kx = static_cast<float>(width_) / kLogicalW, ky = static_cast<float>(height_) / kLogicalH;
  // The flip swaps the vertical edges: the upper logical edge y1 becomes the box's top. On a 1080
  // x 1920 logical screen and a 540 x 960 frame, x 100..300 and y 1800..1900 become [50,10 ..
  // 150,60).
  return Box{
      static_cast<int>(std::lround(x0 * kx)), static_cast<int>(std::lround(static_cast<float>(height_) - y1 * ky)),
      static_cast<int>(std::lround(x1 * kx)), static_cast<int>(std::lround(static_cast<float>(height_) - y0 * ky))};
}

std::optional<ScreenProbe::Box> ScreenProbe::RectOf(const std::string& path) const {
  return RectOf(GameObject::Find(path));
}

std::optional<ScreenProbe::Box> ScreenProbe::RectOf(GameObject* go) const {
  // Also catches a path that found no object, since the overload above passes the result of Find
  // straight on.
  if (!go) return std::nullopt;
  ApplyLayouts();
  // An object with a RectTransform is measured by its rectangle; all others by the meshes on them
  // and below them, seen through the main camera.
  if (RectTransform* rt = go->transform()->AsRect()) return Project(go, rt->rect());
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  std::vector<MeshRenderer*> meshes = go->GetComponentsInChildren<MeshRenderer>();
  if (meshes.empty()) return std::nullopt;
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (MeshRenderer* mr : meshes) {
    if (!mr->isActiveAndEnabled()) continue;
    Vector3 lo, hi;
    PrimitiveBounds(mr->mesh, lo, hi);
    Matrix4x4 m = mr->transform()->localToWorldMatrix();
    // The three bits of i choose low or high for x, y and z, which visits all eight corners: i = 5
    // takes high x, low y and high z.
    for (int i = 0; i < 8; ++i) {
      Vector3 s =
          cam->WorldToScreenPoint(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
      if (s.z <= cam->nearClipPlane) return std::nullopt;
      x0 = std::min(x0, s.x);
      x1 = std::max(x1, s.x);
      y0 = std::min(y0, s.y);
      y1 = std::max(y1, s.y);
    }
  }
  // The limits are still crossed when every mesh was switched off, so there is no box to give.
  if (x0 > x1) return std::nullopt;
  const float kx = static_cast<float>(width_) / kLogicalW, ky = static_cast<float>(height_) / kLogicalH;
  return Box{
      static_cast<int>(std::lround(x0 * kx)), static_cast<int>(std::lround(static_cast<float>(height_) - y1 * ky)),
      static_cast<int>(std::lround(x1 * kx)), static_cast<int>(std::lround(static_cast<float>(height_) - y0 * ky))};
}

std::vector<ScreenProbe::Box> ScreenProbe::PressableRectsOf(GameObject* button) const {
  std::vector<Box> out;
  if (!button) return out;
  for (Graphic* g : button->GetComponentsInChildren<Graphic>()) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    // The event system hands a press to the nearest button above the graphic.
    Transform* t = g->transform();
    while (t && !t->gameObject()->GetComponent<Button>()) t = t->parent();
    // A graphic under a nested button belongs to that button and does not count for the outer one.
    // The button's own graphics count, because the walk starts at the graphic itself.
    if (!t || t->gameObject() != button) continue;
    if (auto box = RectOf(g->gameObject())) out.push_back(*box);
  }
  return out;
}

std::optional<ScreenProbe::Box> ScreenProbe::TextRectOf(Text& text) const {
  RectTransform* rt = text.rectTransform();
  if (!rt || text.text.empty()) return std::nullopt;
  // Layouts are applied before the rectangle is read, since they may still change it and with it
  // the wrap width below.
  ApplyLayouts();
  const Rect r = rt->rect();
  TextMeasurer& measurer = Engine::Current().textMeasurer();
  const float wrap = text.wrap ? r.width : 0;
  int size = text.fontSize;
  auto fits = [&](int s) {
    Vector2 m = measurer.Measure(text.text, s, text.bold, wrap);
    return m.x <= r.width + 0.5f && m.y * text.lineSpacing <= r.height + 0.5f;
  };
  // Shrinks one size at a time until the text fits, and stops at the minimum even if it does not.
  // With size 40 and minimum 20, a text that first fits at 31 is measured at 31. A minimum above
  // the font size leaves the size as it is.
  if (text.bestFit)
    while (size > std::min(text.bestFitMinSize, text.fontSize) && !fits(size)) --size;
  const Vector2 m = measurer.Measure(text.text, size, text.bold, wrap);
  const float w = m.x, h = m.y * text.lineSpacing;
  // The anchor factor is the share of the free width that goes to the left of the text: with a
  // factor of 0.5, a 120 wide text in a 200 wide rectangle starts 40 in.
  const float x = r.x + (r.width - w) * AnchorX(text.alignment);
  // Logical y grows upwards, so a factor of 0 rests the text on the bottom edge and 1 brings its
  // top to the rectangle's top.
  const float top = r.y + h + (r.height - h) * AnchorY(text.alignment);
  return Project(text.gameObject(), Rect{x, top - h, w, h});
}

std::optional<ScreenProbe::Dominant> ScreenProbe::Surround(const Box& box) const {
  // What is behind a text shows in a thin frame around its characters' rectangle.
  const int m = 3;
  // The inner box is left out, so the glyphs cannot be taken for the backdrop. There is no answer
  // when the whole ring lies off the frame.
  return DominantIn({box.x0 - m, box.y0 - m, box.x1 + m, box.y1 + m}, {box});
}

Color ScreenProbe::TextColourAsDrawn(Text& text, const Box& area) const {
  const float alpha = text.EffectiveAlpha();
  if (alpha >= 0.99f) return text.color;
  auto behind = Surround(area);
  const Color bg = behind ? behind->color : Color::black();
  // White text at alpha 0.5 on black is looked for as mid grey, because no pixel would carry the
  // full white. Black is assumed when nothing around the text can be read.
  return Color::Lerp(bg, text.color, alpha);
}

::testing::AssertionResult ScreenProbe::Near(Color got, Color want, float tolerance) {
  if (Diff(got, want) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour " << Describe(got) << " is not near " << Describe(want);
}

::testing::AssertionResult ScreenProbe::Fail(const std::string& path) const {
  auto r = ::testing::AssertionFailure();
  r << path << ": ";
  return r;
}

::testing::AssertionResult ScreenProbe::ShowsPanel(const std::string& path) const {
  // The tests go from the object's state to its pixels, so the message names the first cause and
  // not a mere colour mismatch.
  if (!ok()) return Fail(path) << error_;
  GameObject* go = GameObject::Find(path);
  if (!go) return Fail(path) << "no such object";
  if (!go->activeInHierarchy()) return Fail(path) << "not active";
  auto* img = go->GetComponent<Image>();
  if (!img) return Fail(path) << "has no Image";
  if (!Drawn(img)) return Fail(path) << "its Image is disabled, fully transparent or filled to nothing";
  auto drawn = DrawnBox(*img);
  if (!drawn) return Fail(path) << "not on a canvas the frame shows";
  const Box area = Clip(Trimmed(*drawn));
  if (area.empty()) return Fail(path) << "its rectangle " << Describe(*drawn) << " is off the frame or too small";
  // What the panel carries (icons, rows, inner panels) is not the panel's own colour.
  std::vector<Box> leaveOut;
  // Only images are left out. Texts on the panel stay in the count and matter only if their colour
  // fills the fullest bin.
  for (Image* child : go->GetComponentsInChildren<Image>())
    if (child != img && Drawn(child))
      if (auto b = DrawnBox(*child)) leaveOut.push_back(*b);
  const float alpha = img->EffectiveAlpha();
  const Color want = img->color;
  auto matches = [&](Color got) {
    if (alpha >= 0.99f) return Diff(got, want) <= kPanelTolerance;
    // Over an unknown backdrop: each channel lies between the colour's share and that share
    // plus all a white backdrop could add.
    const float g[3] = {got.r, got.g, got.b};
    // With red 0.8 at alpha 0.5 the panel itself gives 0.4 and a white backdrop adds up to 0.5, so
    // red may lie in 0.4..0.9, widened by the tolerance.
    const float own[3] = {want.r * alpha, want.g * alpha, want.b * alpha};
    for (int i = 0; i < 3; ++i)
      if (g[i] < own[i] - kPanelTolerance || g[i] > own[i] + (1 - alpha) + kPanelTolerance) return false;
    return true;
  };
  const SpriteKind kind = img->sprite.kind;
  // A radial fill that is practically complete covers its shape like a plain image and is judged
  // by its dominant colour.
  const bool radial =
      img->type == ImageType::Filled && img->fillMethod == FillMethod::Radial360 && img->fillAmount < 0.9999f;
  if (radial || (kind != SpriteKind::None && kind != SpriteKind::Rounded && kind != SpriteKind::Circle)) {
    // A drawing (an icon, a coin, a flag) or a wedge covers part of its rectangle: its colour
    // must be there, not everywhere.
    const Box b = Clip(*drawn);
    int found = 0, total = 0;
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        ++total;
        found += matches(At(x, y));
      }
    // Five per cent without fractions: 2000 pixels need 100 matches. An empty box would satisfy 0
    // >= 0, so at least one match is asked for as well.
    if (found * 20 >= total && found > 0) return ::testing::AssertionSuccess();
    auto r = Fail(path);
    r << "its colour " << Describe(want) << " covers " << found << " of " << total << " pixels of " << Describe(b)
      << ", want at least 5 %";
    if (!savedAs_.empty()) r << "; see " << savedAs_;
    return r;
  }
  auto dominant = DominantIn(area, leaveOut);
  // The dominant colour is missing only when the child images hide all of the trimmed area, as
  // that area was found not empty above.
  if (!dominant) return Fail(path) << "the images on it cover all of " << Describe(area);
  if (matches(dominant->color)) return ::testing::AssertionSuccess();
  auto r = Fail(path);
  r << "the dominant colour inside " << Describe(area) << " is " << Describe(dominant->color) << " ("
    << static_cast<int>(dominant->share * 100) << " % of " << dominant->pixels << " pixels), not its colour "
    << Describe(want);
  if (alpha < 0.99f) r << " at " << static_cast<int>(alpha * 100) << " % alpha";
  if (!savedAs_.empty()) r << "; see " << savedAs_;
  return r;
}

std::optional<ScreenProbe::Box> ScreenProbe::DrawnBox(Image& img) const {
  auto box = RectOf(img.gameObject());
  if (!box || img.type != ImageType::Filled || img.fillMethod == FillMethod::Radial360 || img.fillAmount >= 0.9999f)
    return box;
  // A part-filled bar is drawn over the filled part only.
  const float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
  if (img.fillMethod == FillMethod::Horizontal) {
    const int w = static_cast<int>(std::lround(static_cast<float>(box->width()) * f));
    // At a quarter fill a 200 pixel wide bar keeps 50 columns, the last 50 when the origin is 1
    // and the first 50 otherwise.
    return img.fillOrigin == 1 ? Box{box->x1 - w, box->y0, box->x1, box->y1}
                               : Box{box->x0, box->y0, box->x0 + w, box->y1};
  }
  const int h = static_cast<int>(std::lround(static_cast<float>(box->height()) * f));
  // Every remaining fill method is taken as vertical. Frame rows count downwards, so origin 1
  // keeps the rows next to y0, the top, and any other origin those next to y1.
  return img.fillOrigin == 1 ? Box{box->x0, box->y0, box->x1, box->y0 + h}
                             : Box{box->x0, box->y1 - h, box->x1, box->y1};
}

::testing::AssertionResult ScreenProbe::ShowsText(const std::string& path) const {
  if (!ok()) return Fail(path) << error_;
  GameObject* go = GameObject::Find(path);
  if (!go) return Fail(path) << "no such object";
  if (!go->activeInHierarchy()) return Fail(path) << "not active";
  auto* text = go->GetComponent<Text>();
  if (!text) return Fail(path) << "has no Text";
  if (!Drawn(text) || text->text.empty()) return Fail(path) << "its Text is empty, disabled or transparent";
  auto box = TextRectOf(*text);
  if (!box) return Fail(path) << "not on a canvas the frame shows";
  const Box area = Clip(*box);
  if (area.empty()) return Fail(path) << "its text rectangle " << Describe(*box) << " is off the frame";
  // Glyph strokes cover a small part of their box; their cores carry the full colour.
  const Color want = TextColourAsDrawn(*text, area);
  // This comes before counting: if the backdrop had nearly the text's colour, its pixels would be
  // counted as glyphs and an unreadable text would pass.
  if (auto behind = Surround(area); behind && Diff(behind->color, want) <= 0.16f)
    return Fail(path) << "\"" << text->text << "\": its colour " << Describe(want)
                      << " cannot be told from what is behind it, " << Describe(behind->color);
  const int found = CountNear(area, want, 0.16f);
  // One per cent of the area, but no fewer than four pixels: a 120 x 30 text needs 36, a 10 x 10
  // one needs 4 and not 1.
  const int needed = std::max(4, area.width() * area.height() / 100);
  if (found >= needed) return ::testing::AssertionSuccess();
  auto r = Fail(path);
  r << "\"" << text->text << "\": " << found << " pixels of its colour " << Describe(want) << " inside "
    << Describe(area) << ", want at least " << needed;
  if (!savedAs_.empty()) r << "; see " << savedAs_;
  return r;
}

::testing::AssertionResult ScreenProbe::ShowsButton(const std::string& path) const {
  if (!ok()) return Fail(path) << error_;
  GameObject* go = GameObject::Find(path);
  if (!go) return Fail(path) << "no such object";
  if (!go->activeInHierarchy()) return Fail(path) << "not active";
  if (!go->GetComponent<Button>()) return Fail(path) << "has no Button";
  // The face is optional: a button without an Image of its own is judged by its label and
  // pressable area alone.
  if (go->GetComponent<Image>())
    if (auto face = ShowsPanel(path); !face) return face;
  auto box = RectOf(go);
  if (!box) return Fail(path) << "not on a canvas the frame shows";
  Text* label = nullptr;
  // The first text that is drawn and not empty counts as the label; later ones are not checked.
  for (Text* t : go->GetComponentsInChildren<Text>())
    if (Drawn(t) && !t->text.empty()) {
      label = t;
      break;
    }
  if (!label) return Fail(path) << "has no label drawn";
  auto textBox = TextRectOf(*label);
  if (!textBox) return Fail(path) << "its label is not on a canvas the frame shows";
  // Where the label is, a press must reach the button; one pixel of rounding either way.
  const std::vector<Box> pressable = PressableRectsOf(go);
  // The label must lie within a single pressable rectangle; two that cover it only together do not
  // count.
  if (std::none_of(pressable.begin(), pressable.end(), [&](const Box& b) { return b.Contains(*textBox, 1); })) {
    auto r = Fail(path);
    r << "its label \"" << label->text << "\" takes " << Describe(*textBox) << ", outside what presses the button:";
    for (const Box& b : pressable) r << " " << Describe(b);
    if (pressable.empty()) r << " nothing (no raycast target)";
    return r;
  }
  const Box area = Clip(*textBox);
  const Color want = TextColourAsDrawn(*label, area);
  if (auto behind = Surround(area); behind && Diff(behind->color, want) <= 0.16f)
    return Fail(path) << "its label \"" << label->text << "\" in " << Describe(want)
                      << " cannot be told from what is behind it, " << Describe(behind->color);
  // The label is held to the same colour distance and pixel share as a text in ShowsText.
  const int found = CountNear(area, want, 0.16f);
  const int needed = std::max(4, area.width() * area.height() / 100);
  if (found >= needed) return ::testing::AssertionSuccess();
  auto r = Fail(path);
  r << "its label \"" << label->text << "\" shows " << found << " pixels of its colour " << Describe(want) << " inside "
    << Describe(area) << ", want at least " << needed;
  if (!savedAs_.empty()) r << "; see " << savedAs_;
  return r;
}

::testing::AssertionResult ScreenProbe::ShowsWorldObject(const std::string& path) const {
  if (!ok()) return Fail(path) << error_;
  GameObject* go = GameObject::Find(path);
  if (!go) return Fail(path) << "no such object";
  if (!go->activeInHierarchy()) return Fail(path) << "not active";
  Camera* cam = Camera::main();
  if (!cam) return Fail(path) << "no camera";
  // The object's own mesh, or the largest one it is built of (a console's deck).
  MeshRenderer* mesh = go->GetComponent<MeshRenderer>();
  if (!mesh || !mesh->isActiveAndEnabled()) {
    mesh = nullptr;
    float biggest = 0;
    // Comparison is strict, so of equally large meshes the first one found is kept.
    for (MeshRenderer* mr : go->GetComponentsInChildren<MeshRenderer>())
      if (mr->isActiveAndEnabled() && WorldVolume(mr) > biggest) {
        biggest = WorldVolume(mr);
        mesh = mr;
      }
  }
  if (!mesh) return Fail(path) << "has no mesh renderer switched on";
  const Material* mat = mesh->sharedMaterial.get();
  if (!mat) return Fail(path) << "its mesh has no material";
  auto box = RectOf(mesh->gameObject());
  if (!box) return Fail(path) << "behind the camera";
  // The window sits where the mesh's own position projects, which need not be the middle of its
  // box when seen in perspective.
  const Vector3 c = cam->WorldToScreenPoint(mesh->transform()->position());
  const int cx = static_cast<int>(c.x * static_cast<float>(width_) / kLogicalW);
  const int cy = static_cast<int>(static_cast<float>(height_) - c.y * static_cast<float>(height_) / kLogicalH);
  if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_)
    return Fail(path) << "its centre " << cx << "," << cy << " is off the frame";
  // A small window at the centre: a few pixels, less than a fifth of the object's size.
  const int rx = std::clamp(box->width() / 10, 0, 4), ry = std::clamp(box->height() / 10, 0, 4);
  // The extra one makes the half-open box symmetric: a 30 pixel wide object gives rx 3 and 7
  // columns, one under 10 pixels a single column.
  const Box around = Clip({cx - rx, cy - ry, cx + rx + 1, cy + ry + 1});
  // An unlit material shows its own colour, so it gets a narrow band around 1 in place of the
  // range from the lights.
  float lo = 0.95f, hi = 1.05f;
  if (!mat->unlit) LightRange(lo, hi);
  int match = 0, total = 0;
  for (int y = around.y0; y < around.y1; ++y)
    for (int x = around.x0; x < around.x1; ++x) {
      ++total;
      match += LitMatch(At(x, y), mat->color, mat->emission, lo, hi, kTolerance);
    }
  // Half the window is enough, which leaves room for details or edges that cross the centre.
  if (total > 0 && match * 2 >= total) return ::testing::AssertionSuccess();
  auto r = Fail(path);
  r << Faults::PathOf(mesh->gameObject()) << "'s colour " << Describe(mat->color) << " lit between " << lo << " and "
    << hi << " covers " << match << " of " << total << " pixels around its centre " << cx << "," << cy << " (there "
    << Describe(At(cx, cy)) << ")";
  if (!savedAs_.empty()) r << "; see " << savedAs_;
  return r;
}

::testing::AssertionResult ScreenProbe::Shows(const std::string& path) const {
  GameObject* go = GameObject::Find(path);
  if (!go) return Fail(path) << "no such object";
  // Buttons are tested first, since one with an Image would otherwise pass as a panel without its
  // label being looked at. A button with no RectTransform falls through to the checks below.
  if (go->GetComponent<Button>() && go->transform()->AsRect()) return ShowsButton(path);
  if (go->GetComponent<Image>()) return ShowsPanel(path);
  if (go->GetComponent<Text>()) return ShowsText(path);
  return ShowsWorldObject(path);
}
