#pragma once
// Draws one frame of an engine into an SDL_Renderer's current target, whose logical size is
// the 1080 x 1920 screen (the caller sets SDL_RenderSetLogicalSize or a scale). In order:
//   1. world-space canvases into textures of their own,
//   2. the clear, in the main camera's background colour,
//   3. the world through the main camera: meshes (flat shaded: colour x (ambient + lights) +
//      emission), sprites, text meshes, lines, particles and the canvas textures as quads, all
//      depth sorted back to front,
//   4. overlay canvases by sorting order, each UI tree depth first (children over parents,
//      later siblings over earlier ones).
// Layout groups and fitters are applied first. Rendered text and canvas textures are cached
// across frames.
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/DrawList.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/backend/sdl/ShapeCache.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/WorldBatch.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class FontLibrary;
class GameObject;
class Camera;
class Canvas;
class Graphic;
class Light;
class LineRenderer;
class MeshRenderer;
class PaintTarget;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class Transform;

class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // One frame of `engine`, which must be the current context.
  void Render(Engine& engine);

  struct Stats {
    size_t worldItems = 0;  // depth-sorted polygons
    size_t graphics = 0;    // UI graphics drawn
    size_t worldCanvases = 0;
    size_t drawCommands = 0;  // calls issued for the main target
    size_t canvasesRedrawn = 0;
    size_t canvasCopies = 0;        // screens copied 1:1 from a texture of the size they cover
    bool frameReused = false;       // nothing had changed: the target kept the last frame
    bool meshesReused = false;      // the meshes' triangles of the last frame were added again
    bool worldCallsReused = false;  // and the world's calls were queued again as they were
  };
  const Stats& stats() const { return stats_; }
  // Gives back the capacity of every per-frame buffer (world batch, draw lists, raster queue),
  // which keeps the size of the busiest frame since; after a scene change, once the new scene
  // is steady. The next frame is drawn in full.
  void ReleaseBuffers();
  // World canvases' textures kept; each belongs to a canvas drawn in the last frame.
  size_t canvasTextureCount() const { return canvasTextures_.size(); }
  // Their bytes and the scratch target's.
  size_t canvasTextureBytes() const;
  struct CanvasSize {
    int width = 0, height = 0;
  };
  // The texture size of the world canvas `canvasId` (an instance id) as last drawn; 0 x 0 when it
  // has none.
  CanvasSize canvasTextureSize(uint64_t canvasId) const;
  TextCache& textCache() { return text_; }
  ShapeCache& shapeCache() { return shapes_; }
  SdlTextMeasurer& measurer() { return measurer_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The software surface the renderer draws into, when there is one: flat opaque triangles are
  // filled there directly (see DrawList::SetDirectTarget).
  void SetDirectSurface(SDL_Surface* surface) { draw_.SetDirectTarget(surface); }
  // The main target's draw list (benchmarks capture and count through it).
  DrawList& drawList() { return draw_; }

 private:
  struct Frame {
    Camera* camera = nullptr;
    std::vector<MeshRenderer*> meshes;
    std::vector<SpriteRenderer*> sprites;
    std::vector<TextMesh*> texts;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particles;
    std::vector<Light*> lights;
    std::vector<Canvas*> overlays;
    std::vector<Canvas*> worldCanvases;
    float renderScale = 1;  // output pixels per logical pixel
  };
  // How a UI tree's local rects reach render coordinates.
  struct UiSpace {
    Matrix4x4 pre;  // applied after each element's localToWorldMatrix
    float originX = 0, flipY = 0, scale = 1, renderScale = 1;
    float alpha = 1;       // times each graphic's own, for a leaving subtree
    bool leaving = false;  // drawing a hidden subtree as it leaves (see Afterimage)
  };
  // A hidden subtree drawn as it leaves this frame: `around` shrinks it about its pivot.
  struct Leaving {
    Matrix4x4 around;
    float alpha = 1;
  };
  struct CanvasTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    float scale = 1;  // texture pixels per canvas pixel
    float need = 0;   // what the last frame would have drawn it with
    uint64_t frame = 0;
    uint64_t hash = 0;   // of the draw calls that made its pixels
    bool exact = false;  // sized to the screen rectangle `dst` it is copied into 1:1
    SDL_FRect dst{};
    // When the main target is one our filler draws into, the world's canvases are drawn there by
    // our filler, depth-tested, from the texture's own pixels: a streaming texture, whose pixels
    // the software renderer keeps in place, filled from the shared target scratch_.
    bool streaming = false;
  };
  void DropCanvasTexture(CanvasTexture& ct);
  // The texel scale of a canvas whose texture would be drawn at `need` texels a canvas pixel: at
  // rest, the nearest quarter octave (what a fresh renderer picks); while `need` is `moving` (a
  // camera on its way), the `last` one kept within three quarters of an octave and powers of two
  // beyond, so a swing does not remake the texture at every step.
  static float CanvasScale(float need, float last, bool moving);
  // Textures of canvases that are not among this frame's go before any new one is made, so a
  // scene change does not hold both scenes' at once.
  void DropCanvasTexturesExcept(const std::vector<Canvas*>& keep);
  // The target a canvas is drawn into before its pixels are read into its own texture; at least
  // w x h. Null when it cannot be made.
  SDL_Texture* Scratch(int w, int h);
  void DropScratch();

  void Gather(Engine& engine, Frame& f);
  void Clear(const Frame& f);
  void RenderCanvasTextures(Frame& f);
  void DrawWorld(Frame& f);
  void DrawMeshes(Frame& f, const Matrix4x4& view, Vector3 eye);
  // A digest of everything DrawMeshes reads: equal digests add the very same triangles.
  uint64_t MeshDigest(const Frame& f, const Matrix4x4& view, Vector3 eye) const;
  // What every mesh is seen through (view, lights, projection), and a mesh's own inputs: a mesh
  // with both as in the last frame adds the triangles it added then.
  uint64_t SeenDigest(const Frame& f, const Matrix4x4& view, Vector3 eye) const;
  static uint64_t OwnDigest(MeshRenderer& mr);
  struct LightTerm;
  void DrawMesh(MeshRenderer& mr, const Matrix4x4& view, Vector3 eye, const std::vector<LightTerm>& lights,
                Color ambient);
  // Where each mesh's triangles are in the world batch of the last frame that made them.
  struct MeshKept {
    uint64_t digest = 0;
    WorldBatch::Mark from, to;
  };
  std::unordered_map<const MeshRenderer*, MeshKept> meshLast_, meshNext_;
  uint64_t meshSeen_ = 0;
  void DrawSprites(Frame& f, const Matrix4x4& view);
  void DrawTextMeshes(Frame& f, const Matrix4x4& view);
  void DrawLines(Frame& f, const Matrix4x4& view);
  void DrawParticles(Frame& f, const Matrix4x4& view);
  void DrawCanvasQuads(Frame& f, const Matrix4x4& view);
  // Depth first; `draw` false walks a hidden part only down to what is leaving under it.
  void DrawUiTree(Transform* t, const UiSpace& space, DrawList& out, bool draw = true);
  void DrawGraphic(Graphic& g, PaintTarget& target, float alpha = 1);
  // This frame's leaving subtrees from a root canvas's afterimages (finished ones are dropped).
  void GatherLeaving(Canvas& c, double now);
  void AddTriangle(const Vector3 v[3], SDL_Color c, int splits);
  // The screen rectangle (render coordinates) of a canvas rect seen square on and upright.
  static bool SquareOn(const Matrix4x4& toView, const Rect& r, const WorldBatch& batch, SDL_FRect& out);

  SDL_Renderer* renderer_;
  TextCache text_;
  ShapeCache shapes_;
  SdlTextMeasurer measurer_;
  DrawList draw_;
  DrawList canvasDraw_;
  WorldBatch world_;
  std::unordered_map<uint64_t, CanvasTexture> canvasTextures_;
  // This frame's leaving subtrees and every object above one, up to its canvas.
  std::unordered_map<const GameObject*, Leaving> leaving_;
  std::unordered_set<const GameObject*> leavingPath_;
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0, scratchIdle_ = 0;
  uint64_t frame_ = 0;
  Stats stats_;
  std::vector<Vector3> worldPos_, viewPos_;
  SDL_Surface* lastTarget_ = nullptr;
  uint64_t lastHash_ = 0;
  bool splitMeshes_ = true;  // for the painter's sort, when there is no depth buffer
  // What a still camera on an unchanged world reuses: the meshes' triangles of the last frame
  // (the first items of the world batch, up to meshMark_), and the world's queued calls.
  uint64_t meshDigest_ = 0;
  Matrix4x4 meshView_;
  bool meshesKept_ = false;
  WorldBatch::Mark meshMark_;
  DrawList::Segment worldCalls_;
  bool worldCallsDepth_ = false;
};

}  // namespace engine
