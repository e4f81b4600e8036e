// Offscreen frames of the render test scene (tests/backend/RenderTestScene.h) through our
// renderer, against a bare SDL2 baseline that draws the same primitives and texts with direct
// calls: pre-projected triangles, pre-rendered text textures, no scene traversal.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/MeshLibrary.h"
#include "engine/backend/sdl/Offscreen.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "tests/backend/RenderTestScene.h"

using namespace engine;

namespace {

// One library serves every benchmark here, built on first use, so fonts it has opened can be
// shared by the text measurer, the offscreen renderer and the bare SDL texts.
FontLibrary& Fonts() {
  static FontLibrary fonts;
  return fonts;
}

// The engine steps once, before the timing, and the loop only renders: updates and layout of a
// moving scene are not part of the figure.
void BM_RenderFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Engine eng;
  eng.SetTextMeasurer(std::make_unique<SdlTextMeasurer>(Fonts()));
  test::RenderTestScene::Build();
  eng.Step(1.0f / 60);
  Offscreen off(w, h);
  off.Render(eng, Fonts());  // warm: fonts opened, texts rasterised
  for (auto _ : state) off.Render(eng, Fonts());
}
BENCHMARK(BM_RenderFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

// A busy overlay: 20 rows, each a bordered panel with an icon, a caption and a bold number.
void BM_RenderPanels(benchmark::State& state) {
  Engine eng;
  eng.SetTextMeasurer(std::make_unique<SdlTextMeasurer>(Fonts()));
  GameObject* canvas = GameObject::CreateUI("Overlay");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 20; ++i) {
    // Rows are 90 units apart, from -60 for the first down to -60 - 90 * 19 = -1770 for the last.
    float y = -60.0f - 90.0f * static_cast<float>(i);
    GameObject* row = test::RenderTestScene::UiChild("Row", canvas, {0, 1}, {1, 1}, {0, y}, {-96, 80});
    auto* bg = row->AddComponent<Image>();
    bg->color = Color::Hex(0x2A3350);
    bg->sprite = test::RenderTestScene::Shape(SpriteKind::Rounded, 24, 2);
    GameObject* icon = test::RenderTestScene::UiChild("Icon", row, {0, 0.5f}, {0, 0.5f}, {50, 0}, {56, 56});
    auto* ic = icon->AddComponent<Image>();
    ic->sprite = test::RenderTestScene::Shape(SpriteKind::Icon);
    // The remainder keeps the variant below kIconCount however many rows there are; icons repeat
    // once the count is passed.
    ic->sprite.variant = i % kIconCount;
    GameObject* caption = test::RenderTestScene::UiChild("Caption", row, {0, 0}, {1, 1}, {100, 0}, {-220, 0});
    auto* ct = caption->AddComponent<Text>();
    // Built up rather than assigned from literals, which GCC 12 flags wrongly (-Wrestrict) at -O2.
    std::string name("交易机 "), amount(1, '$');
    name.append(std::to_string(i + 1)).append(" 号");
    // Amounts run from $1250 in the first row to $25000 in the twentieth, so the texts differ in
    // both content and length.
    amount.append(std::to_string((i + 1) * 1250));
    ct->text = std::move(name);
    ct->fontSize = 44;
    ct->alignment = TextAnchor::MiddleLeft;
    GameObject* value = test::RenderTestScene::UiChild("Value", row, {0, 0}, {1, 1}, {-30, 0}, {-60, 0});
    auto* vt = value->AddComponent<Text>();
    vt->text = std::move(amount);
    vt->fontSize = 44;
    vt->bold = true;
    vt->color = Color::Hex(0xF5B841);
    vt->alignment = TextAnchor::MiddleRight;
  }
  eng.Step(1.0f / 60);
  Offscreen off(540, 960);
  // The first render stays outside the loop so that its one-time work is not timed.
  off.Render(eng, Fonts());
  for (auto _ : state) off.Render(eng, Fonts());
}
BENCHMARK(BM_RenderPanels)->Unit(benchmark::kMillisecond);

// The caller owns the returned texture and must destroy it before its renderer. The surface can go
// at once because the texture holds its own copy of the pixels.
SDL_Texture* TextTexture(SDL_Renderer* r, const char* text, int size, bool bold, SDL_Color c) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(Fonts().Get(size, bold), text, c);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

// Draws the texture unscaled in the current target's coordinates, centred on (cx, cy): a 200 x 50
// text at (540, 280) has its top left corner at (440, 255).
void Copy(SDL_Renderer* r, SDL_Texture* t, float cx, float cy) {
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  SDL_FRect d{cx - static_cast<float>(tw) / 2, cy - static_cast<float>(th) / 2, static_cast<float>(tw),
              static_cast<float>(th)};
  SDL_RenderCopyF(r, t, nullptr, &d);
}

// Builds a disc from 48 slices of 7.5 degrees, each a separate triangle from the centre, which
// makes 144 vertices. Nothing is shared between slices, so callers can index the vertices simply
// in order.
std::vector<SDL_Vertex> Fan(float cx, float cy, float rad, SDL_Color c) {
  std::vector<SDL_Vertex> v;
  for (int i = 0; i < 48; ++i) {
    float a0 = 6.2831855f * static_cast<float>(i) / 48, a1 = 6.2831855f * static_cast<float>(i + 1) / 48;
    v.push_back({{cx, cy}, c, {}});
    v.push_back({{cx + rad * std::cos(a0), cy + rad * std::sin(a0)}, c, {}});
    v.push_back({{cx + rad * std::cos(a1), cy + rad * std::sin(a1)}, c, {}});
  }
  return v;
}

// Projection, culling and text rendering happen once, ahead of the loop. Each timed frame is then
// only SDL calls on prepared vertices and textures, which is what makes it a baseline for
// BM_RenderFrame at the same two sizes.
void BM_BareSdlFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Engine eng;
  test::RenderTestScene scene = test::RenderTestScene::Build();
  eng.Step(1.0f / 60);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  // All coordinates below are written for 1080 x 1920; SDL scales them to the surface, by one half
  // at 540 x 960.
  SDL_RenderSetLogicalSize(r, 1080, 1920);

  // The world, projected once: the cube's faces toward the camera and the floor, flat coloured.
  Camera* cam = scene.camera;
  auto project = [cam](Vector3 p) {
    Vector3 s = cam->WorldToScreenPoint(p);
    // Screen points count y from the bottom while SDL counts from the top, so 1700 becomes 220.
    return SDL_FPoint{s.x, 1920 - s.y};
  };
  std::vector<SDL_Vertex> world;
  auto addMesh = [&](GameObject* go, SDL_Color c) {
    const auto& mesh = MeshLibrary::Get(go->GetComponent<MeshRenderer>()->mesh);
    Matrix4x4 m = go->transform()->localToWorldMatrix();
    Vector3 eye = cam->transform()->position();
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      Vector3 a = m.MultiplyPoint3x4(mesh.positions[mesh.indices[t]]);
      Vector3 b = m.MultiplyPoint3x4(mesh.positions[mesh.indices[t + 1]]);
      Vector3 d = m.MultiplyPoint3x4(mesh.positions[mesh.indices[t + 2]]);
      // Drops triangles that face away from the eye or are seen edge on. With the eye at the
      // origin, a corner at (0, 0, 5) and a normal along (0, 0, -1), the product is negative and
      // the triangle is kept. There is no depth buffer, so without this the cube's far faces could
      // paint over its near ones.
      if (Vector3::Dot(Vector3::Cross(b - a, d - a), a - eye) >= 0) continue;
      for (Vector3 p : {a, b, d}) world.push_back({project(p), c, {}});
    }
  };
  // The floor goes in first because triangles are painted in list order, and the cube must cover
  // it.
  addMesh(scene.floor, {139, 90, 43, 255});
  addMesh(scene.cube, {245, 184, 65, 255});
  std::vector<int> indices(world.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
  // The world canvas: a texture drawn each frame, then put on its quad.
  SDL_Texture* canvas = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 200, 150);
  SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_BLEND);
  SDL_Texture* label = TextTexture(r, "交易机 $88", 32, true, {245, 184, 65, 255});
  Vector3 corners[4];
  scene.worldCanvas->transform()->AsRect()->GetWorldCorners(corners);
  SDL_Color white{255, 255, 255, 255};
  // Two triangles, corners 0-1-2 and 0-2-3. Texture v runs downward, so corners 0 and 3 take v =
  // 1, the bottom edge of the canvas. White vertices leave the texture's colours as they are.
  SDL_Vertex quad[6] = {{project(corners[0]), white, {0, 1}}, {project(corners[1]), white, {0, 0}},
                        {project(corners[2]), white, {1, 0}}, {project(corners[0]), white, {0, 1}},
                        {project(corners[2]), white, {1, 0}}, {project(corners[3]), white, {1, 1}}};
  int quadIdx[6] = {0, 1, 2, 3, 4, 5};
  // The overlay: title, button with label, coin with "$".
  SDL_Texture* title = TextTexture(r, test::RenderTestScene::kOverlayText, 64, true, white);
  SDL_Texture* caption = TextTexture(r, "开始交易", 52, true, {27, 34, 56, 255});
  SDL_Texture* dollar = TextTexture(r, "$", 60, true, {154, 101, 18, 255});
  std::vector<SDL_Vertex> coin = Fan(180, 380, 60, {217, 154, 43, 255});
  auto inner = Fan(180, 380, 50, {245, 184, 65, 255});
  // The inner disc follows the outer in the same list and so is drawn over it, leaving a rim 10
  // units wide (60 - 50) with a single draw call.
  coin.insert(coin.end(), inner.begin(), inner.end());
  std::vector<int> coinIdx(coin.size());
  for (size_t i = 0; i < coinIdx.size(); ++i) coinIdx[i] = static_cast<int>(i);

  // The order matters, as later calls paint over earlier ones: the canvas texture is filled before
  // the quad samples it, then come the world, the quad and the overlay.
  auto frame = [&] {
    SDL_SetRenderTarget(r, canvas);
    SDL_SetRenderDrawColor(r, 42, 51, 80, 255);
    SDL_RenderClear(r);
    // While a texture is the target, SDL sets the logical size aside, so (100, 75) is the middle
    // of the 200 x 150 canvas in its own pixels.
    Copy(r, label, 100, 75);
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 27, 34, 56, 255);
    SDL_RenderClear(r);
    SDL_RenderGeometry(r, nullptr, world.data(), static_cast<int>(world.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderGeometry(r, canvas, quad, 6, quadIdx, 6);
    Copy(r, title, 540, 280);
    SDL_SetRenderDrawColor(r, 245, 184, 65, 255);
    SDL_FRect button{300, 1630, 480, 140};
    SDL_RenderFillRectF(r, &button);
    Copy(r, caption, 540, 1700);
    SDL_RenderGeometry(r, nullptr, coin.data(), static_cast<int>(coin.size()), coinIdx.data(),
                       static_cast<int>(coinIdx.size()));
    Copy(r, dollar, 180, 380);
    // SDL queues render commands; flushing makes the drawing happen inside the iteration that is
    // timed.
    SDL_RenderFlush(r);
  };
  frame();
  for (auto _ : state) frame();
  // Textures go before the renderer, which would otherwise destroy them itself and leave these
  // pointers dangling. The surface goes last, because the renderer draws into it.
  for (SDL_Texture* t : {canvas, label, title, caption, dollar}) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
