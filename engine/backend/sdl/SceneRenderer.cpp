#include "engine/backend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/backend/sdl/ClipPaintTarget.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/ScreenPaintTarget.h"
#include "engine/backend/sdl/SpritePainter.h"
#include "engine/backend/sdl/TextureSerial.h"
#include "engine/core/ComponentList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Afterimage.h"
#include "engine/ui/ApplyLayouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float kScreenW = static_cast<float>(Screen::kWidth);
constexpr float kScreenH = static_cast<float>(Screen::kHeight);
constexpr int kMaxCanvasTexture = 2048;
// Frames without a canvas redrawn before the scratch target goes.
constexpr int kScratchIdleFrames = 30;

bool IsRootCanvas(const Canvas* c) {
  for (Transform* t = c->transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

// Whether a world canvas paints every pixel opaque: its first child, drawn first, is a plain
// opaque fill over the whole canvas (a screen's backdrop), and whatever is blended over an opaque
// pixel stays opaque. Such a canvas can be drawn where alpha is not kept.
bool PaintedOpaque(const Canvas* c) {
  Transform* t = c->transform();
  if (t->childCount() == 0) return false;
  Transform* first = t->GetChild(0);
  auto* rt = first->AsRect();
  const auto* img = first->gameObject()->GetComponent<Image>();
  if (!rt || !img || !img->isActiveAndEnabled()) return false;
  const Quaternion q = first->localRotation();
  const Vector3 s = first->localScale();
  return img->sprite.empty() && img->type == ImageType::Simple && img->color.a >= 1 && rt->anchorMin.x == 0 &&
         rt->anchorMin.y == 0 && rt->anchorMax.x == 1 && rt->anchorMax.y == 1 && rt->sizeDelta.x >= 0 &&
         rt->sizeDelta.y >= 0 && rt->anchoredPosition.x == 0 && rt->anchoredPosition.y == 0 && q.x == 0 && q.y == 0 &&
         q.z == 0 && s.x == 1 && s.y == 1;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer),
      text_(renderer, fonts),
      shapes_(renderer, fonts),
      measurer_(fonts),
      draw_(renderer),
      canvasDraw_(renderer) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [id, ct] : canvasTextures_) DropCanvasTexture(ct);
  DropScratch();
}

void SceneRenderer::DropCanvasTexture(CanvasTexture& ct) {
  if (!ct.texture) return;
  draw_.ForgetPixels(ct.texture);
  SDL_DestroyTexture(ct.texture);
  ct.texture = nullptr;
}

void SceneRenderer::DropCanvasTexturesExcept(const std::vector<Canvas*>& keep) {
  for (auto it = canvasTextures_.begin(); it != canvasTextures_.end();) {
    bool kept = std::any_of(keep.begin(), keep.end(), [&](const Canvas* c) { return c->GetInstanceID() == it->first; });
    if (kept) {
      ++it;
    } else {
      DropCanvasTexture(it->second);
      it = canvasTextures_.erase(it);
    }
  }
}

void SceneRenderer::DropScratch() {
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchW_ = scratchH_ = 0;
}

SDL_Texture* SceneRenderer::Scratch(int w, int h) {
  if (scratch_ && scratchW_ >= w && scratchH_ >= h) return scratch_;
  int nw = std::max(w, scratchW_), nh = std::max(h, scratchH_);
  DropScratch();
  scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, nw, nh);
  if (!scratch_) return nullptr;
  scratchW_ = nw;
  scratchH_ = nh;
  return scratch_;
}

size_t SceneRenderer::canvasTextureBytes() const {
  size_t bytes = static_cast<size_t>(scratchW_) * static_cast<size_t>(scratchH_) * 4u;
  for (const auto& [id, ct] : canvasTextures_)
    if (ct.texture) bytes += static_cast<size_t>(ct.width) * static_cast<size_t>(ct.height) * 4u;
  return bytes;
}

void SceneRenderer::ReleaseBuffers() {
  draw_.ReleaseBuffers();
  canvasDraw_.ReleaseBuffers();
  world_.ReleaseBuffers();
  worldCalls_ = {};
  meshesKept_ = false;
  meshLast_ = {};
  meshNext_ = {};
  worldPos_ = {};
  viewPos_ = {};
  lastHash_ = 0;
}

SceneRenderer::CanvasSize SceneRenderer::canvasTextureSize(uint64_t canvasId) const {
  auto it = canvasTextures_.find(canvasId);
  if (it == canvasTextures_.end() || !it->second.texture) return {};
  return {it->second.width, it->second.height};
}

float SceneRenderer::CanvasScale(float need, float last, bool moving) {
  // On the move, powers of two, kept within three quarters of an octave (a texture remade every
  // octave at most, never back and forth over one boundary). At rest, the nearest quarter octave,
  // whatever was kept on the way: a screen at rest looks as a fresh renderer draws it.
  float n = std::log2(std::clamp(need, 0.125f, 2.0f));
  if (!moving) return std::exp2(std::round(n / 0.25f) * 0.25f);
  if (last > 0 && std::abs(n - std::log2(last)) <= 0.75f) return last;
  return std::exp2(std::round(n));
}

void SceneRenderer::Render(Engine& engine) {
  ++frame_;
  stats_ = {};
  text_.BeginFrame();
  shapes_.BeginFrame();
  ApplyLayouts();
  Frame f;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  f.renderScale = std::max(std::min(sx, sy), 1e-3f);
  Gather(engine, f);

  RenderCanvasTextures(f);
  Clear(f);
  if (f.camera) DrawWorld(f);
  for (Canvas* c : f.overlays) {
    UiSpace space;
    space.flipY = kScreenH;
    space.renderScale = f.renderScale;
    DrawUiTree(c->transform(), space, draw_, c->isActiveAndEnabled());
  }
  stats_.drawCommands = draw_.commandCount();
  // A frame that would draw exactly what the target already holds is not drawn again. Only a
  // surface we fill ourselves is known to keep its pixels between frames.
  SDL_Surface* target = draw_.directTarget();
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer_, &vp);
  uint64_t hash = draw_.Hash();
  for (float v :
       {sx, sy, static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.w), static_cast<float>(vp.h),
        static_cast<float>(target ? target->w : 0), static_cast<float>(target ? target->h : 0)})
    hash = (hash ^ std::hash<float>{}(v)) * 1099511628211ull;
  if (target && target == lastTarget_ && hash == lastHash_) {
    stats_.frameReused = true;
    draw_.Clear();
  } else {
    draw_.Flush();
  }
  lastTarget_ = target;
  lastHash_ = hash;
  // Canvas textures not drawn this frame go: their canvas is gone or hidden.
  for (auto it = canvasTextures_.begin(); it != canvasTextures_.end();) {
    if (it->second.frame != frame_) {
      DropCanvasTexture(it->second);
      it = canvasTextures_.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneRenderer::Gather(Engine& engine, Frame& f) {
  f.camera = Camera::main();
  int mask = f.camera ? f.camera->cullingMask : ~0;
  auto visible = [mask](Behaviour* b) {
    int layer = b->gameObject()->layer;
    return layer < 0 || layer > 31 || (mask & (1 << layer)) != 0;
  };
  leaving_.clear();
  leavingPath_.clear();
  double now = engine.time().unscaledTime;
  // Each kind from its engine's list, in the world's order as the world's own list has them.
  auto each = [&engine](auto* kind, auto&& take) {
    using T = std::remove_pointer_t<decltype(kind)>;
    if (auto* list = engine.Find<ComponentList<T>>())
      for (T* c : list->items())
        if (c->isActiveAndEnabled()) take(c);
  };
  each(static_cast<MeshRenderer*>(nullptr), [&](MeshRenderer* m) {
    if (visible(m)) f.meshes.push_back(m);
  });
  if (auto* canvases = engine.Find<ComponentList<Canvas>>()) {
    for (Canvas* c : canvases->items()) {
      if (!c->isActiveAndEnabled()) {
        // A hidden canvas is still walked for what is leaving it.
        if (c->destroyed() || c->afterimages.empty() || !c->IsAlive() || c->gameObject()->isDestroying() ||
            !IsRootCanvas(c))
          continue;
        GatherLeaving(*c, now);
        if (c->afterimages.empty()) continue;
      } else {
        if (!IsRootCanvas(c)) continue;
        if (!c->afterimages.empty()) GatherLeaving(*c, now);
      }
      if (c->renderMode() == RenderMode::ScreenSpaceOverlay) {
        f.overlays.push_back(c);
      } else if (visible(c)) {
        f.worldCanvases.push_back(c);
      }
    }
  }
  each(static_cast<SpriteRenderer*>(nullptr), [&](SpriteRenderer* s) {
    if (visible(s)) f.sprites.push_back(s);
  });
  each(static_cast<TextMesh*>(nullptr), [&](TextMesh* t) {
    if (visible(t)) f.texts.push_back(t);
  });
  each(static_cast<LineRenderer*>(nullptr), [&](LineRenderer* l) {
    if (visible(l)) f.lines.push_back(l);
  });
  each(static_cast<ParticleSystem*>(nullptr), [&](ParticleSystem* p) {
    if (visible(p) && !p->particles().empty()) f.particles.push_back(p);
  });
  each(static_cast<Light*>(nullptr), [&](Light* li) { f.lights.push_back(li); });
  std::stable_sort(f.overlays.begin(), f.overlays.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void SceneRenderer::Clear(const Frame& f) {
  SDL_Color bg = Painter::ToSdl(f.camera ? f.camera->backgroundColor : Color::Hex(0x1B2238));
  bg.a = 255;
  SDL_Rect vp{};
  SDL_RenderGetViewport(renderer_, &vp);
  // A letterboxed screen: black bars, the background only on the logical screen.
  SDL_FRect all{0, 0, kScreenW, kScreenH};
  draw_.ClearTarget(bg, vp.x * f.renderScale >= 1 || vp.y * f.renderScale >= 1 ? &all : nullptr);
}

void SceneRenderer::RenderCanvasTextures(Frame& f) {
  if (!f.camera) f.worldCanvases.clear();
  DropCanvasTexturesExcept(f.worldCanvases);
  if (f.worldCanvases.empty()) {
    DropScratch();
    return;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  // Switching to a texture resets scale and viewport; a caller's own target gets them back.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  Matrix4x4 view = f.camera->viewMatrix();
  WorldBatch probe;
  probe.Begin(f.camera->fieldOfView, f.camera->nearClipPlane, f.camera->farClipPlane, kScreenW, kScreenH);
  std::vector<Canvas*> drawn;
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) outW = outH = 0;
  bool mainTouched = false;        // a canvas was drawn into the main target
  int scratchW = 0, scratchH = 0;  // the largest canvas shown that needs the scratch
  bool scratchUsed = false;        // and whether one was drawn there this frame
  for (Canvas* c : f.worldCanvases) {
    auto* rt = c->transform()->AsRect();
    if (!rt) continue;
    Rect r = rt->rect();
    if (r.width < 1 || r.height < 1) continue;
    Matrix4x4 toWorld = rt->localToWorldMatrix();
    Vector3 centre = view.MultiplyPoint3x4(toWorld.MultiplyPoint3x4({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}));
    Vector3 axis = toWorld.MultiplyVector({1, 0, 0});
    float perPixel = axis.Magnitude();  // world units per canvas pixel
    float z = std::max(std::abs(centre.z), f.camera->nearClipPlane);
    float need = f.renderScale * probe.PixelsPerUnitAt(z) * perPixel;
    // Near the texels it is drawn with, in steps, so a moving camera does not remake the texture
    // every frame.
    auto known = canvasTextures_.find(c->GetInstanceID());
    bool kept = known != canvasTextures_.end() && known->second.texture && !known->second.exact;
    float k = CanvasScale(need, kept ? known->second.scale : 0, kept && need != known->second.need);
    k = std::min(k, static_cast<float>(kMaxCanvasTexture) / std::max(r.width, r.height));
    // Drawn by our filler, no larger than the output: more texels than the output has pixels are
    // only seen on a screen overflowing the view, and would need a scratch target of their size.
    const bool direct = draw_.directTarget() != nullptr && outW > 0 && outH > 0;
    if (direct) k = std::min({k, static_cast<float>(outW) / r.width, static_cast<float>(outH) / r.height});
    int tw = std::max(1, static_cast<int>(std::ceil(r.width * k)));
    int th = std::max(1, static_cast<int>(std::ceil(r.height * k)));
    if (direct) tw = std::min(tw, outW), th = std::min(th, outH);
    // Seen square on (a screen from its camera stop), the texture is made at the very size it
    // covers, on whole output pixels, so it is copied 1:1 rather than scaled.
    SDL_FRect square{};
    bool exact = SquareOn(view * toWorld, r, probe, square);
    if (exact) {
      float x0 = std::round(square.x * f.renderScale), y0 = std::round(square.y * f.renderScale);
      float x1 = std::round((square.x + square.w) * f.renderScale),
            y1 = std::round((square.y + square.h) * f.renderScale);
      exact = x1 - x0 >= 1 && y1 - y0 >= 1 && x1 - x0 <= kMaxCanvasTexture && y1 - y0 <= kMaxCanvasTexture;
      if (exact) {
        tw = static_cast<int>(x1 - x0);
        th = static_cast<int>(y1 - y0);
        k = static_cast<float>(tw) / r.width;
        square = {x0 / f.renderScale, y0 / f.renderScale, (x1 - x0) / f.renderScale, (y1 - y0) / f.renderScale};
      }
    }
    CanvasTexture& ct = canvasTextures_[c->GetInstanceID()];
    bool fresh = false;
    // Drawn by our filler, the texture needs pixels it can read; the renderer keeps a streaming
    // texture's in place. Otherwise the renderer draws the canvas straight into its texture.
    const bool streaming = draw_.directTarget() != nullptr;
    if (!ct.texture || ct.width != tw || ct.height != th || ct.streaming != streaming) {
      DropCanvasTexture(ct);
      ct.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                     streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, tw, th);
      ct.width = tw;
      ct.height = th;
      ct.streaming = streaming;
      if (!ct.texture) continue;
      SDL_SetTextureBlendMode(ct.texture, SDL_BLENDMODE_BLEND);
      fresh = true;
    }
    ct.scale = k;
    ct.need = need;
    ct.frame = frame_;
    ct.exact = exact;
    ct.dst = square;
    UiSpace space;
    space.pre = toWorld.Inverse();
    space.originX = r.x;
    space.flipY = r.y + r.height;
    space.scale = k;
    space.renderScale = 1;
    DrawUiTree(c->transform(), space, canvasDraw_, c->isActiveAndEnabled());
    drawn.push_back(c);
    // A streaming texture is filled from pixels drawn elsewhere: the main target itself when the
    // canvas fits in it and needs no alpha (the main target keeps none; the frame is drawn over
    // them right after), else the shared scratch.
    const bool inMain = streaming && !previous && tw <= outW && th <= outH && PaintedOpaque(c);
    if (streaming && !inMain) scratchW = std::max(scratchW, tw), scratchH = std::max(scratchH, th);
    // A canvas whose draw calls are those that made its pixels keeps them.
    uint64_t hash = canvasDraw_.Hash() ^ (static_cast<uint64_t>(tw) << 32 | static_cast<uint64_t>(th));
    if (!fresh && hash == ct.hash) {
      canvasDraw_.Clear();
      continue;
    }
    ct.hash = hash;
    SDL_Texture* target = inMain ? nullptr : streaming ? Scratch(tw, th) : ct.texture;
    scratchUsed = scratchUsed || (streaming && !inMain);
    if ((!inMain && !target) || SDL_SetRenderTarget(renderer_, target) != 0) {
      canvasDraw_.Clear();
      ct.hash = 0;
      continue;
    }
    if (inMain && !mainTouched) {
      // The main target's logical size and scale would map the canvas's pixels elsewhere.
      SDL_RenderSetLogicalSize(renderer_, 0, 0);
      SDL_RenderSetScale(renderer_, 1, 1);
      mainTouched = true;
    }
    const SDL_Rect area{0, 0, tw, th};
    SDL_RenderSetViewport(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    if (streaming) {
      SDL_RenderFillRect(renderer_, nullptr);  // the viewport: the target may be larger
    } else {
      SDL_RenderClear(renderer_);
    }
    canvasDraw_.Flush();
    TextureSerial::Renew(ct.texture);
    if (streaming) {
      void* pixels = nullptr;
      int pitch = 0;
      bool read = SDL_LockTexture(ct.texture, nullptr, &pixels, &pitch) == 0;
      read = read && SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
      if (pixels) SDL_UnlockTexture(ct.texture);
      if (read) {
        draw_.SetPixels(ct.texture, {static_cast<const uint32_t*>(pixels), tw, th, pitch / 4});
      } else {
        draw_.ForgetPixels(ct.texture);
        ct.hash = 0;
      }
    }
    ++stats_.canvasesRedrawn;
  }
  SDL_SetRenderTarget(renderer_, previous);
  if (previous || mainTouched) {
    if (lw > 0) SDL_RenderSetLogicalSize(renderer_, lw, lh);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetScale(renderer_, sx, sy);
  }
  f.worldCanvases = drawn;
  stats_.worldCanvases = drawn.size();
  // The main target no longer holds the last frame: it must be drawn again whatever it shows.
  if (mainTouched) {
    lastHash_ = 0;
    draw_.ForgetFrame();
  }
  // The scratch goes once no canvas has been redrawn for a while (still screens need none), and a
  // scratch far larger than what this frame drew is made again at the size now needed.
  if (scratch_) {
    scratchIdle_ = scratchUsed ? 0 : scratchIdle_ + 1;
    if (scratchIdle_ > kScratchIdleFrames ||
        static_cast<int64_t>(scratchW) * scratchH * 4 < static_cast<int64_t>(scratchW_) * scratchH_)
      DropScratch();
  }
}

bool SceneRenderer::SquareOn(const Matrix4x4& toView, const Rect& r, const WorldBatch& batch, SDL_FRect& out) {
  // Corners on the screen: (u, v) = (0, 0), (1, 0), (1, 1), (0, 1); v = 1 is the canvas top.
  const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  SDL_FPoint s[4];
  for (int k = 0; k < 4; ++k) {
    Vector3 p = toView.MultiplyPoint3x4(corners[k]);
    if (p.z < batch.nearClip() || !batch.Project(p, s[k])) return false;
  }
  // Upright and not mirrored: a plain copy covers exactly the same pixels.
  constexpr float kSquare = 0.25f;
  bool square = std::abs(s[0].x - s[3].x) < kSquare && std::abs(s[1].x - s[2].x) < kSquare &&
                std::abs(s[0].y - s[1].y) < kSquare && std::abs(s[2].y - s[3].y) < kSquare && s[1].x > s[0].x &&
                s[3].y < s[0].y;
  if (!square) return false;
  float minX = std::min({s[0].x, s[1].x, s[2].x, s[3].x}), maxX = std::max({s[0].x, s[1].x, s[2].x, s[3].x});
  float minY = std::min({s[0].y, s[1].y, s[2].y, s[3].y}), maxY = std::max({s[0].y, s[1].y, s[2].y, s[3].y});
  out = {minX, minY, maxX - minX, maxY - minY};
  return true;
}

void SceneRenderer::GatherLeaving(Canvas& c, double now) {
  auto& list = c.afterimages;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [now](const Afterimage& a) {
                              GameObject* go = a.object.Get();
                              // Shown again: the object itself is drawn, never a second copy.
                              return !go || go->isDestroying() || a.Done(now) || go->activeInHierarchy();
                            }),
             list.end());
  for (const Afterimage& a : list) {
    GameObject* go = a.object.Get();
    // Shrinks about the pivot, as the pop-in grows about it.
    Vector3 p = go->transform()->position();
    float s = a.ScaleAt(now);
    Leaving l;
    l.around = Matrix4x4::TRS(p, Quaternion::identity(), {s, s, s}) *
               Matrix4x4::TRS(p * -1.0f, Quaternion::identity(), {1, 1, 1});
    l.alpha = a.AlphaAt(now);
    leaving_[go] = l;
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) leavingPath_.insert(t->gameObject());
  }
}

void SceneRenderer::DrawUiTree(Transform* t, const UiSpace& space, DrawList& out, bool draw) {
  GameObject* go = t->gameObject();
  if (go->isDestroying()) return;
  UiSpace own;
  const UiSpace* use = &space;
  if (!go->activeSelf() || !draw) {
    // Hidden: only what is leaving under it is drawn.
    if (leaving_.empty()) return;
    auto it = leaving_.find(go);
    if (it != leaving_.end()) {
      own = space;
      own.pre = space.pre * it->second.around;
      own.alpha = space.alpha * it->second.alpha;
      own.leaving = true;
      use = &own;
      draw = true;
    } else if (leavingPath_.count(go)) {
      draw = false;
    } else {
      return;
    }
  }
  if (draw) {
    for (const auto& comp : go->components()) {
      auto* g = dynamic_cast<Graphic*>(comp.get());
      if (!g || !(use->leaving ? g->enabled() && g->IsAlive() : g->isActiveAndEnabled())) continue;
      auto* rt = t->AsRect();
      if (!rt) continue;
      ScreenPaintTarget target(out, use->pre * rt->localToWorldMatrix(), use->originX, use->flipY, use->scale,
                               use->renderScale, &shapes_);
      DrawGraphic(*g, target, use->alpha);
    }
  }
  for (Transform* child : t->children()) DrawUiTree(child, *use, out, draw);
}

void SceneRenderer::DrawGraphic(Graphic& g, PaintTarget& target, float alphaScale) {
  float alpha = g.EffectiveAlpha() * alphaScale;
  if (alpha <= 0.002f) return;
  RectTransform* rt = g.rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Painter painter(target, &text_, &measurer_);
  if (auto* text = dynamic_cast<Text*>(&g)) {
    if (text->text.empty()) return;
    Painter::TextStyle st;
    st.fontSize = text->fontSize;
    st.bold = text->bold;
    st.alignment = text->alignment;
    st.wrap = text->wrap;
    st.bestFit = text->bestFit;
    st.bestFitMinSize = text->bestFitMinSize;
    st.lineSpacing = text->lineSpacing;
    st.color = text->color.WithAlpha(alpha);
    st.outline = text->outline;
    st.outlineColor = text->outlineColor;
    painter.Text(text->text, r, st);
    ++stats_.graphics;
    return;
  }
  auto* img = dynamic_cast<Image*>(&g);
  if (!img) return;
  ++stats_.graphics;
  Color c = img->color.WithAlpha(alpha);
  // A button's face (its target graphic, else its own image) shows the pointer resting on it.
  Button* b = img->gameObject()->GetComponent<Button>();
  if (b && b->targetGraphic && b->targetGraphic != img) b = nullptr;
  if (!b && img->transform()->parent())
    if (auto* up = img->transform()->parent()->gameObject()->GetComponent<Button>(); up && up->targetGraphic == img)
      b = up;
  if (b && b->hovered() && b->interactable() && !b->pressed() && b->isActiveAndEnabled())
    c = Color::Lerp(c, Color::white(), b->hoverLighten).WithAlpha(alpha);
  Rect area = img->preserveAspect ? SpritePainter::Fit(r, SpritePainter::Aspect(img->sprite)) : r;
  float fill = Mathf::Clamp01(img->fillAmount);
  if (img->type != ImageType::Filled || fill >= 0.9999f) {
    SpritePainter::Draw(painter, img->sprite, area, c);
    return;
  }
  if (fill <= 0) return;
  if (img->fillMethod != FillMethod::Radial360) {
    bool horizontal = img->fillMethod == FillMethod::Horizontal;
    bool fromEnd = img->fillOrigin == 1;  // right, or top
    if (img->sprite.empty()) {
      // A plain rect fills by shrinking: keeps the fast rectangle path.
      Rect cut = area;
      if (horizontal) {
        cut.width = area.width * fill;
        if (fromEnd) cut.x = area.x + area.width - cut.width;
      } else {
        cut.height = area.height * fill;
        if (fromEnd) cut.y = area.y + area.height - cut.height;
      }
      painter.FillRect(cut, Painter::ToSdl(c));
      return;
    }
    ClipPaintTarget clip(target);
    if (horizontal) {
      float edge = fromEnd ? area.x + area.width * (1 - fill) : area.x + area.width * fill;
      clip.AddHalfPlane({fromEnd ? 1.0f : -1.0f, 0}, fromEnd ? -edge : edge);
    } else {
      float edge = fromEnd ? area.y + area.height * (1 - fill) : area.y + area.height * fill;
      clip.AddHalfPlane({0, fromEnd ? 1.0f : -1.0f}, fromEnd ? -edge : edge);
    }
    painter.SetTarget(clip);
    SpritePainter::Draw(painter, img->sprite, area, c);
    return;
  }
  // Radial: the swept wedge, cut into convex pieces of at most 90 degrees.
  static const float kOriginAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float start = kOriginAngle[std::clamp(img->fillOrigin, 0, 3)];
  float sweep = 360.0f * fill;
  float from = img->fillClockwise ? start - sweep : start;
  Vector2 centre = area.center();
  float reach = (area.width + area.height) * 2;  // beyond the corners
  for (float a0 = from; a0 < from + sweep - 1e-3f; a0 += 90.0f) {
    float a1 = std::min(a0 + 90.0f, from + sweep);
    Vector2 r0{std::cos(a0 * kDeg2Rad), std::sin(a0 * kDeg2Rad)};
    Vector2 r1{std::cos(a1 * kDeg2Rad), std::sin(a1 * kDeg2Rad)};
    ClipPaintTarget clip(target);
    clip.KeepLeftOf(centre, centre + r0 * reach);
    clip.KeepLeftOf(centre + r1 * reach, centre);
    painter.SetTarget(clip);
    SpritePainter::Draw(painter, img->sprite, area, c);
  }
}

}  // namespace engine
