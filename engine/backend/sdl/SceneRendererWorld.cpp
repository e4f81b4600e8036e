// The 3D pass of SceneRenderer: everything the main camera sees, depth sorted.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/MeshLibrary.h"
#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/SceneRenderer.h"
#include "engine/backend/sdl/SpritePainter.h"
#include "engine/backend/sdl/WorldPaintTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Triangles longer than this (world units) are split, so a floor or a desk top sorts piecewise
// against what stands on it.
constexpr float kSplitLength = 1.0f;
// Each split makes four triangles with sides half as long, so one triangle ends as at most 4 x 4 x
// 4 = 64 pieces. A 12 unit side stops at 1.5, still over kSplitLength.
constexpr int kMaxSplits = 3;
// Flat things lying on a surface (screens, labels) sort just in front of it.
constexpr float kDecalBias = 0.02f;

Matrix4x4 Scale(Vector3 s) { return Matrix4x4::TRS({}, {}, s); }

// Triple product of the upper 3 x 3 part, leaving translation out. It is negative when the matrix
// mirrors, which DrawMesh needs to keep its triangles facing outwards.
float Determinant3(const Matrix4x4& m) {
  Vector3 x{m.m[0][0], m.m[0][1], m.m[0][2]}, y{m.m[1][0], m.m[1][1], m.m[1][2]}, z{m.m[2][0], m.m[2][1], m.m[2][2]};
  return Vector3::Dot(Vector3::Cross(x, y), z);
}

// Raster scale in steps of about 19 %, so moving text is not rasterised anew every frame.
float Quantised(float k) { return std::exp2(std::round(std::log2(std::max(k, 1e-3f)) * 4.0f) / 4.0f); }

SDL_Color Lerped(Color a, Color b, float t) { return Painter::ToSdl(Color::Lerp(a, b, t)); }

// Mixes a value's bytes into a digest, four at a time.
template <class T>
void Mix(uint64_t& h, const T& v) {
  // Works on raw bytes, so equal values must have equal bytes: a type with padding could give a
  // new digest for an unchanged value. A pointer contributes its address, not what it points to.
  const auto* b = reinterpret_cast<const unsigned char*>(&v);
  for (size_t i = 0; i < sizeof v; i += 4) {
    // Starts from zero because a bool or a short tail fills only part of the word.
    uint32_t w = 0;
    std::memcpy(&w, b + i, std::min<size_t>(4, sizeof v - i));
    // The multiplication carries differences upwards and the shift brings them down again. Each
    // step depends on the one before, so the order of the mixed values counts too.
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
}

}  // namespace

// A light boiled down to what DrawMesh reads per triangle, in world space. Directional lights
// leave pos and range at zero, the others leave dir at zero.
struct SceneRenderer::LightTerm {
  bool directional;
  Vector3 dir;  // directional: the way the light travels
  Vector3 pos;
  float range;
  Vector3 rgb;  // colour times intensity
};

// Must cover whatever DrawMesh and AddTriangle read besides the mesh itself. An input left out
// would let DrawMeshes append triangles with stale shading or shape. MeshDigest repeats this list,
// so a new input belongs in both.
uint64_t SceneRenderer::SeenDigest(const Frame& f, const Matrix4x4& view, Vector3 eye) const {
  uint64_t h = 0xBB67AE8584CAA73Bull;
  Mix(h, view.m);
  Mix(h, eye);
  // The projection comes from the batch, not the camera, so world_.Begin has to run for this frame
  // before either digest is taken.
  Mix(h, world_.nearClip());
  Mix(h, world_.PixelsPerUnitAt(1));
  Mix(h, splitMeshes_);
  Mix(h, RenderSettings::ambientLight());
  for (Light* l : f.lights) {
    Mix(h, l);
    Mix(h, l->type);
    Mix(h, l->color);
    Mix(h, l->intensity);
    Mix(h, l->range);
    Mix(h, l->transform()->position());
    Mix(h, l->transform()->forward());
  }
  return h;
}

// The half of a mesh's inputs that does not depend on camera or lights, so one moving mesh changes
// its own digest and no other. The geometry is represented by the value of mr.mesh alone; vertices
// are not read.
uint64_t SceneRenderer::OwnDigest(MeshRenderer& mr) {
  uint64_t h = 0x3C6EF372FE94F82Bull;
  const Material* mat = mr.sharedMaterial.get();
  Mix(h, &mr);
  Mix(h, mr.mesh);
  Mix(h, mr.sortingLayer);
  // Both the address and the contents count: a shared material can be edited in place, or replaced
  // by another one. A null material has no contents to mix, and DrawMesh adds nothing for it.
  Mix(h, mat);
  if (mat) {
    Mix(h, mat->color);
    Mix(h, mat->emission);
    Mix(h, mat->unlit);
  }
  Mix(h, mr.transform()->localToWorldMatrix().m);
  return h;
}

// Needs a camera in the frame, and the canvas textures already made, since DrawCanvasQuads only
// looks them up. Meshes go in first so that they form one run at the start of the batch, which can
// be restored as a block.
void SceneRenderer::DrawWorld(Frame& f) {
  Camera& cam = *f.camera;
  world_.Begin(cam.fieldOfView, cam.nearClipPlane, cam.farClipPlane, static_cast<float>(Screen::kWidth),
               static_cast<float>(Screen::kHeight));
  Matrix4x4 view = cam.viewMatrix();
  Vector3 eye = cam.transform()->position();
  bool depth = draw_.directTarget() != nullptr;
  // With a depth buffer a long triangle needs no splitting: it is not sorted as a whole.
  splitMeshes_ = !depth;
  world_.SetSolid(true);
  // A moving camera cannot see the same triangles: only a still one looks the meshes over.
  bool still = std::memcmp(&view.m, &meshView_.m, sizeof view.m) == 0;
  // Stored only after the comparison above, ready for the next frame.
  meshView_ = view;
  // The 0 of a moving frame is no real digest; meshesKept_ stops it from being compared. When a
  // camera halts, the first frame with a repeated view computes a digest but still calls
  // DrawMeshes, and the next one can restore the whole run.
  uint64_t digest = still ? MeshDigest(f, view, eye) : 0;
  // The restore comes last in the chain because it changes the batch: it must run only once every
  // test has passed. If it reports failure, the meshes are drawn the normal way.
  stats_.meshesReused = still && meshesKept_ && digest == meshDigest_ && world_.RestoreFromLast(meshMark_);
  if (!stats_.meshesReused) DrawMeshes(f, view, eye);
  meshDigest_ = digest;
  // Taken before sprites and the rest are added, so the mark ends exactly at the last mesh
  // triangle.
  meshMark_ = world_.mark();
  meshesKept_ = still;
  world_.SetSolid(false);
  // DrawMesh leaves the layer of the last mesh set; without this reset the sprites, texts and
  // lines would inherit it.
  world_.SetLayer(0);
  DrawSprites(f, view);
  DrawTextMeshes(f, view);
  DrawLines(f, view);
  DrawParticles(f, view);
  DrawCanvasQuads(f, view);
  stats_.worldItems = world_.itemCount();
  // The same items as the last frame make the same calls: queue those again.
  if (!worldCalls_.empty() && worldCallsDepth_ == depth && world_.SameAsLast()) {
    draw_.Append(worldCalls_);  // the batch is emptied at the next Begin; its last frame stays
    stats_.worldCallsReused = true;
    return;
  }
  // Marks the list before the flush, so that SaveSince stores just the world's calls and not what
  // was queued earlier.
  DrawList::Mark m = draw_.mark();
  world_.Flush(draw_, depth);
  draw_.SaveSince(m, worldCalls_);
  // Kept with the calls because those made with depth testing cannot stand in for those made
  // without it.
  worldCallsDepth_ = depth;
}

// Joins the inputs of SeenDigest with those of OwnDigest for each mesh, in list order, so adding,
// removing or reordering a mesh changes the result. Keep the three lists in step.
uint64_t SceneRenderer::MeshDigest(const Frame& f, const Matrix4x4& view, Vector3 eye) const {
  uint64_t h = 0x6A09E667F3BCC909ull;
  auto add = [&h](const auto& v) { Mix(h, v); };
  add(view.m);
  add(eye);
  add(world_.nearClip());
  add(world_.PixelsPerUnitAt(1));
  add(splitMeshes_);
  Color ambient = RenderSettings::ambientLight();
  add(ambient);
  for (Light* l : f.lights) {
    add(l);
    add(l->type);
    add(l->color);
    add(l->intensity);
    add(l->range);
    add(l->transform()->position());
    add(l->transform()->forward());
  }
  for (MeshRenderer* mr : f.meshes) {
    const Material* mat = mr->sharedMaterial.get();
    add(mr);
    add(mr->mesh);
    add(mr->sortingLayer);
    add(mat);
    if (mat) {
      add(mat->color);
      add(mat->emission);
      add(mat->unlit);
    }
    add(mr->transform()->localToWorldMatrix().m);
  }
  return h;
}

// Takes view-space corners and recurses with splits + 1; callers start at 0.
void SceneRenderer::AddTriangle(const Vector3 v[3], SDL_Color c, int splits) {
  float longest =
      !splitMeshes_
          ? 0.0f
          : std::max({Vector3::Distance(v[0], v[1]), Vector3::Distance(v[1], v[2]), Vector3::Distance(v[2], v[0])});
  if (splitMeshes_ && longest > kSplitLength && splits < kMaxSplits) {
    Vector3 ab = (v[0] + v[1]) * 0.5f, bc = (v[1] + v[2]) * 0.5f, ca = (v[2] + v[0]) * 0.5f;
    // Three corner pieces and the middle one, joined at the side midpoints and wound like the
    // parent. Sides of 1.6 become 0.8 and are not split again.
    const Vector3 parts[4][3] = {{v[0], ab, ca}, {ab, v[1], bc}, {ca, bc, v[2]}, {ab, bc, ca}};
    for (const auto& p : parts) AddTriangle(p, c, splits + 1);
    return;
  }
  // Dropped only when all three corners are nearer than the near plane; a triangle crossing it is
  // still passed on. After a split, each piece is judged by itself.
  if (v[0].z < world_.nearClip() && v[1].z < world_.nearClip() && v[2].z < world_.nearClip()) return;
  WorldBatch::ViewVertex tri[3] = {{v[0], c, {}}, {v[1], c, {}}, {v[2], c, {}}};
  // The mean depth of the corners is the sort key, which is why long triangles are cut up when
  // there is no depth buffer.
  world_.AddPolygon(nullptr, tri, 3, (v[0].z + v[1].z + v[2].z) / 3.0f);
}

void SceneRenderer::DrawMeshes(Frame& f, const Matrix4x4& view, Vector3 eye) {
  Color ambient = RenderSettings::ambientLight();
  std::vector<LightTerm> lights;
  for (Light* l : f.lights) {
    Vector3 rgb = Vector3{l->color.r, l->color.g, l->color.b} * l->intensity;
    if (l->type == LightType::Directional) {
      lights.push_back({true, l->transform()->forward().Normalized(), {}, 0, rgb});
    } else {
      // The lower bound keeps the falloff in DrawMesh from dividing by a zero range.
      lights.push_back({false, {}, l->transform()->position(), std::max(l->range, 1e-3f), rgb});
    }
  }
  // A mesh whose own inputs are the last frame's, seen the same way and in the same light, adds
  // the triangles it added then (only a moving mesh is made again).
  const uint64_t seen = SeenDigest(f, view, eye);
  const bool sameSight = seen == meshSeen_ && !meshLast_.empty();
  meshSeen_ = seen;
  meshNext_.clear();
  for (MeshRenderer* mr : f.meshes) {
    // The start in this frame's batch. A reused mesh may land elsewhere than last time, for
    // instance when an earlier mesh now adds fewer triangles, so its marks are recorded afresh.
    const WorldBatch::Mark from = world_.mark();
    const uint64_t own = OwnDigest(*mr);
    if (sameSight) {
      auto it = meshLast_.find(mr);
      // Appending is tried last, since it adds to the batch. A new mesh, a changed digest or a
      // failed append all fall through to DrawMesh.
      if (it != meshLast_.end() && it->second.digest == own && world_.AppendFromLast(it->second.from, it->second.to)) {
        meshNext_[mr] = {own, from, world_.mark()};
        continue;
      }
    }
    DrawMesh(*mr, view, eye, lights, ambient);
    // Recorded even if DrawMesh added nothing: the empty range then spares the same work next
    // frame.
    meshNext_[mr] = {own, from, world_.mark()};
  }
  // The table now holds this frame's meshes alone, so entries of vanished renderers go. The old
  // table is cleared on the next call and filled again.
  std::swap(meshLast_, meshNext_);
}

// Lighting and facing are worked out in world space, one colour per triangle, while the corners
// handed to AddTriangle are in view space. Both position buffers are shared by all meshes and
// overwritten for each.
void SceneRenderer::DrawMesh(MeshRenderer& meshRenderer, const Matrix4x4& view, Vector3 eye,
                             const std::vector<LightTerm>& lights, Color ambient) {
  MeshRenderer* mr = &meshRenderer;
  {
    const Material* mat = mr->sharedMaterial.get();
    if (!mat || mat->color.a <= 0.002f) return;
    const MeshLibrary::Mesh& mesh = MeshLibrary::Get(mr->mesh);
    Matrix4x4 model = mr->transform()->localToWorldMatrix();
    // A mirroring scale turns the triangles inside out.
    bool mirrored = Determinant3(model) < 0;
    worldPos_.resize(mesh.positions.size());
    viewPos_.resize(mesh.positions.size());
    bool anyInFront = false;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
      worldPos_[i] = model.MultiplyPoint3x4(mesh.positions[i]);
      viewPos_[i] = view.MultiplyPoint3x4(worldPos_[i]);
      anyInFront = anyInFront || viewPos_[i].z >= world_.nearClip();
    }
    if (!anyInFront) return;
    world_.SetLayer(mr->sortingLayer);
    Vector3 base{mat->color.r, mat->color.g, mat->color.b};
    Vector3 glow{mat->emission.r, mat->emission.g, mat->emission.b};
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      // A mirrored model swaps the last two indices, so 4, 5, 6 is read as 4, 6, 5 and the normal
      // below points outwards again.
      uint16_t ia = mesh.indices[t], ib = mesh.indices[mirrored ? t + 2 : t + 1],
               ic = mesh.indices[mirrored ? t + 1 : t + 2];
      Vector3 a = worldPos_[ia], b = worldPos_[ib], c = worldPos_[ic];
      Vector3 n = Vector3::Cross(b - a, c - a);
      // A triangle squashed to a line or point has no usable normal.
      if (n.SqrMagnitude() < 1e-18f) continue;
      n = n.Normalized();
      // Any corner serves here, as all lie in the triangle's plane. A triangle seen exactly edge
      // on gives 0 and is skipped too.
      if (Vector3::Dot(n, a - eye) >= 0) continue;  // facing away
      Vector3 rgb;
      if (mat->unlit) {
        rgb = base + glow;
      } else {
        Vector3 light{ambient.r, ambient.g, ambient.b};
        Vector3 centre = (a + b + c) / 3.0f;
        for (const LightTerm& l : lights) {
          if (l.directional) {
            // The normal is compared with the direction of travel, hence the minus: light hitting
            // head on gives 1, and from behind the maximum holds it at 0.
            light += l.rgb * std::max(0.0f, -Vector3::Dot(n, l.dir));
          } else {
            Vector3 d = l.pos - centre;
            float dist = d.Magnitude();
            if (dist >= l.range || dist < 1e-6f) continue;
            // Fades linearly to nothing at the range. With range 10, a light 5 away and straight
            // above the triangle adds half its rgb. The test above also keeps d / dist from
            // dividing by zero.
            light += l.rgb * (std::max(0.0f, Vector3::Dot(n, d / dist)) * (1 - dist / l.range));
          }
        }
        // Emission is added after the lighting, so it shows even where no light falls.
        rgb = Vector3::Scale(base, light) + glow;
      }
      SDL_Color col = Painter::ToSdl({rgb.x, rgb.y, rgb.z, mat->color.a});
      const Vector3 tri[3] = {viewPos_[ia], viewPos_[ib], viewPos_[ic]};
      AddTriangle(tri, col, 0);
    }
  }
}

void SceneRenderer::DrawSprites(Frame& f, const Matrix4x4& view) {
  for (SpriteRenderer* sr : f.sprites) {
    if (sr->color.a <= 0.002f || sr->size.x <= 0 || sr->size.y <= 0) continue;
    // The picture is painted in pixels, 100 to the world unit.
    Matrix4x4 toView = view * sr->transform()->localToWorldMatrix() * Scale({sr->flipX ? -0.01f : 0.01f, 0.01f, 1});
    // Centred on the transform: a 2 x 1 sprite becomes the rect -100, -50, 200, 100 in these
    // pixels.
    Rect r{-sr->size.x * 50, -sr->size.y * 50, sr->size.x * 100, sr->size.y * 100};
    float nearest = 1e30f;
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                           Vector2{r.x + r.width, r.y + r.height}})
      nearest = std::min(nearest, toView.MultiplyPoint3x4(corner).z);
    Vector3 centre = toView.MultiplyPoint3x4({0, 0, 0});
    // The centre decides, so a sprite crossing the near plane is still drawn while its middle lies
    // beyond it.
    if (centre.z < world_.nearClip() && nearest < world_.nearClip()) continue;
    float perUnit = toView.MultiplyVector({1, 0, 0}).Magnitude();
    // Output pixels per picture pixel. At 150 pixels to the unit, an unscaled sprite and a render
    // scale of 1, this is 150 x 0.01 = 1.5.
    float ppu = f.renderScale * world_.PixelsPerUnitAt(std::max(centre.z, world_.nearClip())) * perUnit;
    // Smaller depth means closer, so a higher sorting order comes forward. Nearest corner at 4
    // with order 5 gives 4 - 0.02 - 0.005 = 3.975; twenty orders equal one decal bias.
    float depth = nearest - kDecalBias - 1e-3f * static_cast<float>(sr->sortingOrder);
    // The true scale is passed beside the stepped one used for rasterising: a scale of 3 is
    // rasterised at about 2.83.
    WorldPaintTarget target(world_, toView, depth, ppu, Quantised(ppu));
    Painter painter(target, &text_, &measurer_);
    SpritePainter::Draw(painter, sr->sprite, r, sr->color);
  }
}

void SceneRenderer::DrawTextMeshes(Frame& f, const Matrix4x4& view) {
  for (TextMesh* tm : f.texts) {
    if (tm->text.empty() || tm->color.a <= 0.002f || tm->characterSize <= 0) continue;
    // Local units are font pixels.
    Matrix4x4 toView = view * tm->transform()->localToWorldMatrix() * Scale({tm->characterSize, tm->characterSize, 1});
    Vector2 size = measurer_.Measure(tm->text, tm->fontSize, tm->bold, 0);
    // Shifts the rect so that the anchor point falls on the transform's origin; an anchor fraction
    // of 0.5 on a text 80 wide starts it at -40.
    Rect r{-AnchorX(tm->anchor) * size.x, -AnchorY(tm->anchor) * size.y, size.x, size.y};
    Vector3 centre = toView.MultiplyPoint3x4({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
    if (centre.z < world_.nearClip()) continue;
    float perUnit = toView.MultiplyVector({1, 0, 0}).Magnitude();
    // One scale, taken at the centre, serves the whole text even when it is tilted. The near plane
    // test above keeps this depth in range.
    float ppu = f.renderScale * world_.PixelsPerUnitAt(centre.z) * perUnit;
    float nearest = 1e30f;
    for (Vector2 corner : {Vector2{r.x, r.y}, Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                           Vector2{r.x + r.width, r.y + r.height}})
      nearest = std::min(nearest, toView.MultiplyPoint3x4(corner).z);
    WorldPaintTarget target(world_, toView, nearest - kDecalBias, ppu, Quantised(ppu));
    Painter painter(target, &text_, &measurer_);
    Painter::TextStyle st;
    st.fontSize = tm->fontSize;
    st.bold = tm->bold;
    st.alignment = tm->anchor;
    // Must agree with the measuring above, whose size the rect was built from.
    st.wrap = false;
    st.color = tm->color;
    painter.Text(tm->text, r, st);
  }
}

// Each segment is built in screen space and added at its own mean depth, so a long line can pass
// behind one thing and in front of another.
void SceneRenderer::DrawLines(Frame& f, const Matrix4x4& view) {
  float fringe = 0.5f / f.renderScale;  // half an output pixel, in logical pixels
  std::vector<SDL_FPoint> screen;
  std::vector<float> depth, half;
  std::vector<SDL_Color> colour;
  std::vector<SDL_Vertex> tris, edges;
  for (LineRenderer* lr : f.lines) {
    size_t n = lr->positions.size();
    // Also keeps the division by n - 1 below from being by zero.
    if (n < 2) continue;
    Matrix4x4 toView = lr->useWorldSpace ? view : view * lr->transform()->localToWorldMatrix();
    screen.assign(n, {});
    depth.assign(n, 0);
    half.assign(n, 0);
    colour.assign(n, {});
    std::vector<bool> ok(n, false);
    for (size_t i = 0; i < n; ++i) {
      Vector3 v = toView.MultiplyPoint3x4(lr->positions[i]);
      float t = static_cast<float>(i) / static_cast<float>(n - 1);
      ok[i] = world_.Project(v, screen[i]);
      depth[i] = v.z;
      // World width to half a width in pixels, per point: 0.1 wide at 200 pixels to the unit gives
      // 10. Values at points that failed to project go unused, because their segments are skipped.
      half[i] = 0.5f * Mathf::LerpUnclamped(lr->startWidth, lr->endWidth, t) * world_.PixelsPerUnitAt(v.z);
      colour[i] = Lerped(lr->startColor, lr->endColor, t);
    }
    // Mitred offsets in screen space; a point behind the camera breaks the line.
    auto normalOf = [&](size_t a, size_t b) {
      float dx = screen[b].x - screen[a].x, dy = screen[b].y - screen[a].y;
      float len = std::sqrt(dx * dx + dy * dy);
      return len > 1e-6f ? Vector2{-dy / len, dx / len} : Vector2{};
    };
    for (size_t i = 0; i + 1 < n; ++i) {
      if (!ok[i] || !ok[i + 1]) continue;
      Vector2 offs[2];
      for (size_t k = 0; k < 2; ++k) {
        size_t p = i + k;
        Vector2 nSeg = normalOf(i, i + 1);
        // At the end of the line, or beside a point that did not project, the segment's own normal
        // is used, which gives a square end.
        Vector2 nOther = k == 0 ? (p > 0 && ok[p - 1] ? normalOf(p - 1, p) : nSeg)
                                : (p + 1 < n && ok[p + 1] ? normalOf(p, p + 1) : nSeg);
        Vector2 m = nSeg + nOther;
        float len = m.Magnitude();
        // When the line doubles back on itself the two normals cancel and the sum has no
        // direction.
        m = len > 1e-6f ? m / len : nSeg;
        // Cosine of half the turn; dividing by it keeps the line's width through the corner. A
        // right angle gives 1 / 0.707 = 1.41. The floor of 0.5 limits a sharp corner to twice the
        // half width.
        float cosHalf = std::max(m.x * nSeg.x + m.y * nSeg.y, 0.5f);
        offs[k] = m / cosHalf;
      }
      tris.clear();
      edges.clear();
      auto vert = [&](size_t p, Vector2 o, float dist, bool edge) {
        SDL_Color c = colour[p];
        if (edge) c.a = 0;
        return SDL_Vertex{{screen[p].x + o.x * dist, screen[p].y + o.y * dist}, c, {0, 0}};
      };
      float seg = (depth[i] + depth[i + 1]) * 0.5f;
      for (float side : {1.0f, -1.0f}) {
        // Core half-width and fringe, per end.
        SDL_Vertex in0 = vert(i, offs[0] * side, std::max(half[i] - fringe, 0.0f), false);
        // The outer edge has zero alpha, which smooths the border. For a half width of 0.3 and a
        // fringe of 0.5, the core shrinks to nothing and the line fades out from its middle over
        // 0.8 pixels.
        SDL_Vertex out0 = vert(i, offs[0] * side, half[i] + fringe, true);
        SDL_Vertex in1 = vert(i + 1, offs[1] * side, std::max(half[i + 1] - fringe, 0.0f), false);
        SDL_Vertex out1 = vert(i + 1, offs[1] * side, half[i + 1] + fringe, true);
        SDL_Vertex mid0 = vert(i, {}, 0, false), mid1 = vert(i + 1, {}, 0, false);
        tris.insert(tris.end(), {mid0, in0, in1, mid0, in1, mid1});
        edges.insert(edges.end(), {in0, out0, out1, in0, out1, in1});
      }
      // The core apart from its fringe, so an opaque line fills without blending.
      world_.AddScreen(nullptr, tris.data(), tris.size(), seg);
      world_.AddScreen(nullptr, edges.data(), edges.size(), seg);
    }
  }
}

void SceneRenderer::DrawParticles(Frame& f, const Matrix4x4& view) {
  for (ParticleSystem* ps : f.particles) {
    for (const auto& p : ps->particles()) {
      if (p.age >= p.lifetime) continue;
      Vector3 v = view.MultiplyPoint3x4(p.position);
      SDL_FPoint c;
      if (!world_.Project(v, c)) continue;
      float h = 0.5f * p.size * world_.PixelsPerUnitAt(v.z);
      // h is half the side, so squares under half a logical pixel wide are left out.
      if (h < 0.25f) continue;
      // Fade over the last third of the life.
      float fade = Mathf::Clamp01((p.lifetime - p.age) / std::max(p.lifetime * 0.3f, 1e-4f));
      // With a lifetime of 2 and an age of 1.7 the fade is 0.3 / 0.6 = 0.5, multiplied into the
      // particle's own alpha.
      SDL_Color col = Painter::ToSdl(p.color.WithAlpha(p.color.a * fade));
      float a = (p.spin + p.age * 180.0f) * kDeg2Rad;
      // Sine and cosine already carry the half size, so sums of the two give the corners of a
      // turned square. At angle 0 the first corner is the centre minus h both ways.
      float cs = std::cos(a) * h, sn = std::sin(a) * h;
      SDL_Vertex q[4] = {{{c.x - cs + sn, c.y - sn - cs}, col, {}},
                         {{c.x + cs + sn, c.y + sn - cs}, col, {}},
                         {{c.x + cs - sn, c.y + sn + cs}, col, {}},
                         {{c.x - cs - sn, c.y - sn + cs}, col, {}}};
      SDL_Vertex tris[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
      world_.AddScreen(nullptr, tris, 6, v.z);
    }
  }
}

void SceneRenderer::DrawCanvasQuads(Frame& f, const Matrix4x4& view) {
  constexpr int kGrid = 4;  // cells per side: affine texturing stays close to perspective
  for (Canvas* c : f.worldCanvases) {
    auto it = canvasTextures_.find(c->GetInstanceID());
    // A canvas without a texture this frame is simply left out.
    if (it == canvasTextures_.end() || !it->second.texture) continue;
    auto* rt = c->transform()->AsRect();
    Rect r = rt->rect();
    Matrix4x4 toView = view * rt->localToWorldMatrix();
    WorldBatch::ViewVertex grid[kGrid + 1][kGrid + 1];
    float nearest = 1e30f;
    for (int j = 0; j <= kGrid; ++j)
      for (int i = 0; i <= kGrid; ++i) {
        float u = static_cast<float>(i) / kGrid, v = static_cast<float>(j) / kGrid;
        Vector3 p = toView.MultiplyPoint3x4({r.x + r.width * u, r.y + r.height * v, 0});
        // Canvas y runs up and texture v runs down, hence 1 - v.
        grid[j][i] = {p, {255, 255, 255, 255}, {u, 1 - v}};
        nearest = std::min(nearest, p.z);
      }
    // Corners on the screen: (u, v) = (0, 0), (1, 0), (1, 1), (0, 1); v = 1 is the canvas top.
    SDL_FPoint s[4];
    const WorldBatch::ViewVertex* corners[4] = {&grid[0][0], &grid[0][kGrid], &grid[kGrid][kGrid], &grid[kGrid][0]};
    // Only when all four corners lie beyond the near plane and project do their screen positions
    // mean anything. Otherwise neither the off-screen test nor the 1:1 copy is tried, and the
    // cells are added as they are.
    bool projected = true;
    for (int k = 0; k < 4 && projected; ++k)
      projected = corners[k]->pos.z >= world_.nearClip() && world_.Project(corners[k]->pos, s[k]);
    if (projected) {
      float minX = std::min({s[0].x, s[1].x, s[2].x, s[3].x}), maxX = std::max({s[0].x, s[1].x, s[2].x, s[3].x});
      float minY = std::min({s[0].y, s[1].y, s[2].y, s[3].y}), maxY = std::max({s[0].y, s[1].y, s[2].y, s[3].y});
      if (maxX < 0 || maxY < 0 || minX > static_cast<float>(Screen::kWidth) ||
          minY > static_cast<float>(Screen::kHeight))
        continue;  // wholly off the screen
      // Seen square on: its texture was made at the size it covers, for a 1:1 copy.
      if (it->second.exact) {
        world_.AddCopy(it->second.texture, it->second.dst, nearest - kDecalBias);
        ++stats_.canvasCopies;
        continue;
      }
    }
    for (int j = 0; j < kGrid; ++j)
      for (int i = 0; i < kGrid; ++i) {
        WorldBatch::ViewVertex quad[4] = {grid[j][i], grid[j][i + 1], grid[j + 1][i + 1], grid[j + 1][i]};
        // All 16 cells share one depth, so the canvas sorts as a whole and its cells cannot be
        // separated by something between them.
        world_.AddPolygon(it->second.texture, quad, 4, nearest - kDecalBias);
      }
  }
}

}  // namespace engine
