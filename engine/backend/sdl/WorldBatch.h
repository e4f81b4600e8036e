#pragma once
// The 3D part of a frame: view-space polygons clipped against the near plane (and a guard band
// around the screen, so no projected coordinate explodes), projected onto the logical screen.
//
// On a target our own filler draws into (DrawList::SetDirectTarget), solids (opaque meshes) go
// through a per-pixel depth buffer, nearest first, and everything else (sprites, text, lines,
// canvases, translucent meshes) is drawn after them back to front, tested against that buffer
// without writing it. On any other target every item is drawn back to front (painter's
// algorithm; equal depths keep the order they came in).
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

class WorldBatch {
 public:
  struct ViewVertex {
    Vector3 pos;  // view space: +Z forward, +Y up
    SDL_Color color{255, 255, 255, 255};
    SDL_FPoint uv{0, 0};
  };

  // Camera projection for this frame (vertical field of view in degrees).
  void Begin(float fieldOfView, float nearClip, float farClip, float width = 1080, float height = 1920);
  // A convex polygon of `count` vertices; `depth` orders it among the others (larger = farther).
  void AddPolygon(SDL_Texture* texture, const ViewVertex* v, size_t count, float depth);
  // A texture copied whole into a screen rectangle (render coordinates), in depth order: a
  // world-space screen seen square on, which the software renderer blits far faster than it
  // textures triangles.
  void AddCopy(SDL_Texture* texture, const SDL_FRect& dst, float depth);
  // Triangles already on the screen (render coordinates).
  void AddScreen(SDL_Texture* texture, const SDL_Vertex* v, size_t count, float depth);
  // `depth`: draw with the depth buffer (the target must be a direct one).
  void Flush(DrawList& out, bool depth = false);
  // Per-frame buffers keep their capacity so that frames allocate nothing; after a busy moment
  // that capacity would stay for good. Gives it all back; the next frame grows what it needs.
  // Only between frames; the last frame's items go too, so nothing is reused from them.
  void ReleaseBuffers();
  // Layer of the items added from now on; lower layers are drawn first whatever their depth.
  // Layers below 0 (floors, rugs) are drawn back to front before the depth-tested world.
  void SetLayer(int layer) { layer_ = layer; }
  // Whether the items added from now on are solids that hide what is behind them.
  void SetSolid(bool solid) { solid_ = solid; }

  // A still camera on an unchanged world adds the very same items frame after frame; the last
  // flushed frame's items are kept (moved, not copied) so they can be reused or compared.
  struct Mark {
    size_t items = 0, vertices = 0;
  };
  Mark mark() const { return {items_.size(), vertices_.size()}; }
  // Adds the first items of the last flushed frame, up to its mark `m`; the batch must be empty.
  bool RestoreFromLast(const Mark& m);
  // Adds the items of the last flushed frame between the marks `from` and `to` (taken in that
  // frame) as that frame added them; false when the last frame holds no such range.
  bool AppendFromLast(const Mark& from, const Mark& to);
  // Whether the batch holds exactly what the last flushed frame held.
  bool SameAsLast() const;

  // Render coordinates of a view-space point in front of the near plane.
  bool Project(Vector3 view, SDL_FPoint& out) const;
  // Logical pixels per world unit at view depth `z`.
  float PixelsPerUnitAt(float z) const { return z > 1e-6f ? focal_ / z : focal_ / 1e-6f; }
  float nearClip() const { return near_; }
  size_t itemCount() const { return items_.size(); }
  size_t vertexCount() const { return vertices_.size(); }

  // Clips a polygon to Dot(normal, p) >= 0 (a plane through the view origin) or to z >= near; exposed
  // for tests.
  static std::vector<ViewVertex> ClipToPlane(const std::vector<ViewVertex>& poly, Vector3 normal, float offset);

 private:
  struct Item {
    int layer;
    float depth;
    uint32_t order;
    SDL_Texture* texture;
    uint32_t first, count;
    bool opaque;    // flat colours at full alpha: drawn without blending
    int copy = -1;  // index into copies_ for a whole-texture copy
    bool solid = false;
    float copyInvZ = 0;
  };
  // 1 / depth as a non-solid item is tested: a little nearer than it is, so a screen or a label
  // lying on a surface stays in front of it.
  float TestInvZ(float z) const;
  void EmitPainter(DrawList& out, size_t from, size_t to);
  void Emit(DrawList& out, const std::vector<uint32_t>& order, bool write);
  static bool Opaque(SDL_Texture* texture, const SDL_Vertex* v, size_t count);
  float tanHalf_ = 0.577f, aspect_ = 0.5625f, near_ = 0.3f, far_ = 1000, width_ = 1080, height_ = 1920;
  float focal_ = 1662.8f;
  std::vector<Vector3> planeNormals_;
  std::vector<float> planeOffsets_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<float> invZ_;  // per vertex
  std::vector<Item> items_;
  std::vector<SDL_Vertex> sorted_;
  std::vector<float> sortedInvZ_;
  std::vector<uint32_t> pick_;
  std::vector<std::pair<uint64_t, uint32_t>> keys_;
  std::vector<Item> byKey_;
  // The last flushed frame, in the order its items came.
  std::vector<SDL_Vertex> lastVertices_;
  std::vector<float> lastInvZ_;
  std::vector<Item> lastItems_;
  std::vector<SDL_FRect> lastCopies_;
  std::vector<SDL_FRect> copies_;
  std::vector<ViewVertex> a_, b_;
  int layer_ = 0;
  bool solid_ = false;
};

}  // namespace engine
