#pragma once
// Draw calls of one frame in painter's order, issued to an SDL_Renderer at Flush. Consecutive
// triangles with the same texture and blending merge into one SDL_RenderGeometry call. Opaque
// flat triangles and rectangles draw without blending: the software renderer fills them several
// times faster that way.
#include <SDL2/SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/DepthRaster.h"

namespace engine {

class DrawList {
 public:
  explicit DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Triangles in render coordinates; `texture` null for vertex colours only.
  void Triangles(SDL_Texture* texture, const SDL_Vertex* v, size_t count);
  void FillRect(const SDL_FRect& r, SDL_Color c);
  // The whole target in `c`; with `screen`, black outside that rectangle and `c` inside it.
  void ClearTarget(SDL_Color c, const SDL_FRect* screen = nullptr);
  // `src` pixels of the texture into `dst`, modulated by `mod` (white: the texture's own colours).
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod = {255, 255, 255, 255});

  // Depth-tested work, for the 3D world on a direct target (see SetDirectTarget); on any other
  // target it draws as the plain calls above. `invZ` is 1 / view depth per vertex.
  void ClearDepth();
  // Triangles tested against the depth buffer; `write` also records their depth (opaque solids).
  void DepthTriangles(SDL_Texture* texture, const SDL_Vertex* v, const float* invZ, size_t count, bool write);
  void DepthCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, float invZ);

  void Flush();
  void Clear();
  // Per-frame buffers keep their capacity so that frames allocate nothing; after a busy moment
  // that capacity would stay for good. Gives it all back; the next frame grows what it needs.
  // Only between frames.
  void ReleaseBuffers();

  // A run of queued calls kept to be queued again in a later frame (the world's part of a frame
  // a still camera sees again). Queued as they are, never merged with the call before them.
  class Segment;
  struct Mark {
    size_t commands = 0, vertices = 0;
  };
  Mark mark() const { return {commands_.size(), vertices_.size()}; }
  // The calls queued since `m`.
  void SaveSince(const Mark& m, Segment& out) const;
  void Append(const Segment& s);
  // A digest of what is queued: equal digests draw the same pixels (textures are told apart by
  // their TextureSerial, so one drawn anew counts as changed).
  uint64_t Hash() const;
  // A software surface that is the renderer's current target: opaque flat-coloured triangles are
  // then filled straight into its pixels, several times faster than the software renderer's
  // geometry path; everything else still goes through the renderer, in order. Null to stop.
  void SetDirectTarget(SDL_Surface* surface) { direct_ = surface; }
  // The pixels of `texture` (ARGB8888, blended): on a direct target, triangles and copies of it
  // are then drawn by our own filler too. They must stay valid until ForgetPixels.
  void SetPixels(SDL_Texture* texture, const DepthRaster::Pixels& pixels) { pixels_[texture] = pixels; }
  void ForgetPixels(SDL_Texture* texture) { pixels_.erase(texture); }
  SDL_Surface* directTarget() const { return direct_; }
  // Every triangle queued from now on is also appended to `out` (render coordinates), for
  // benchmarks that replay a frame's geometry; null to stop.
  void SetCapture(std::vector<SDL_Vertex>* out) { capture_ = out; }
  // Pixels our own filler wrote in the last Flush (the software renderer's are not counted).
  size_t pixelsFilled() const { return filled_; }
  // On a direct target that still holds the last frame drawn here, Flush draws again only the
  // rectangles where this frame's calls differ from the last one's (what the changed calls, or the
  // changed triangles of a call, touched then and touch now). Those pixels come out as a whole
  // frame would draw them; the rest of the target already shows them. On by default.
  void SetPartialRedraw(bool on) {
    partial_ = on;
    if (!on) ForgetFrame();
  }
  // Something else drew into the target: the next Flush draws it whole.
  void ForgetFrame() { lastValid_ = false; }
  // Rows of the target the last Flush drew: all of the viewport's for a whole frame, 0 when
  // nothing had changed.
  int rowsDrawn() const { return rowsDrawn_; }
  // The rectangles of the target the last Flush drew (not overlapping): the whole target for a
  // whole frame, none when nothing had changed.
  const std::vector<SDL_Rect>& regionDrawn() const { return region_; }
  // Surface pixels [x0, x1) x [y0, y1).
  struct Box {
    int x0, y0, x1, y1;
  };
  bool drewWhole() const { return drewWhole_; }
  bool empty() const { return commands_.empty(); }
  size_t vertexCount() const { return vertices_.size(); }
  size_t commandCount() const { return commands_.size(); }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  enum class Kind { Geometry, Rect, Copy, ClearDepth, ClearTarget };
  enum class Depth { None, Test, TestWrite };
  struct Command {
    Kind kind;
    SDL_Texture* texture = nullptr;
    bool blend = true;
    Depth depth = Depth::None;
    float copyInvZ = 0;
    int first = 0, count = 0;  // vertices, for geometry
    SDL_FRect dst{};
    SDL_Rect src{};
    SDL_Color color{};
  };
  SDL_Renderer* renderer_;
  void AddGeometry(SDL_Texture* texture, const SDL_Vertex* v, const float* invZ, size_t count, Depth depth);
  // The command's vertices in surface pixels, for the raster.
  void ToRaster(const Command& c, std::vector<DepthRaster::Vertex>& out) const;
  // Draws a command through the renderer, then puts back what the depth buffer says is hidden.
  void DrawTested(const Command& c);
  void Issue(const Command& c);

  std::vector<SDL_Vertex> vertices_;
  std::vector<float> invZ_;  // per vertex, for depth-tested geometry
  std::vector<Command> commands_;
  std::vector<int> indices_;  // 0, 1, 2, ...
  SDL_Surface* direct_ = nullptr;
  std::vector<SDL_Vertex>* capture_ = nullptr;
  DepthRaster raster_;
  std::vector<DepthRaster::Vertex> rasterVerts_;
  std::vector<uint32_t> saved_;
  float mapScaleX_ = 1, mapScaleY_ = 1, mapX_ = 0, mapY_ = 0;
  int viewportX_ = 0, viewportY_ = 0;  // the viewport's corner in surface pixels
  size_t filled_ = 0;
  SDL_BlendMode blendMode_ = SDL_BLENDMODE_INVALID;
  // Whether our own filler draws the command on a direct target (else the renderer does).
  bool Ours(const Command& c) const;
  void QueueDirect(const Command& c);
  std::unordered_map<SDL_Texture*, DepthRaster::Pixels> pixels_;
  // What each call of a frame drew, for the next frame's partial redraw.
  struct Drawn {
    uint64_t signature;
    uint64_t fields;  // the call's fields but its vertex count
    Box box;          // surface pixels it may touch
  };
  // A call's own fields in a digest (its place in the vertex list left out).
  static uint64_t MixFields(uint64_t h, const Command& c, bool withCount = true);
  uint64_t Signature(const Command& c) const;
  Box BoxOf(const Command& c) const;
  // The surface pixels triangles of render coordinates may touch.
  Box BoxOfVertices(const SDL_Vertex* v, size_t count) const;
  // The boxes where the triangles of `now` (this frame) and `then` (the last), two calls alike
  // but for their vertices, differ: the triangles between their common head and tail.
  void DiffTriangles(const Command& now, const Command& then, std::vector<Box>& out) const;
  std::vector<Drawn> drawn_, drawing_;
  // The last frame's calls and vertices, for DiffTriangles.
  std::vector<Command> lastCommands_;
  std::vector<SDL_Vertex> lastVertices_;
  std::vector<float> lastInvZ_;
  std::vector<Box> boxes_;
  // Which tiles of the target a partial frame draws again.
  class Tiles {
   public:
    static constexpr int kSize = 16;
    void Reset(const Box& area);
    void Mark(const Box& b);
    // How many of the tiles `b` reaches are marked, and of how many (`all`).
    int Count(const Box& b, int& all) const;
    bool any() const { return any_; }
    // The marked tiles as rectangles that do not overlap, clipped to the area.
    void Rects(std::vector<SDL_Rect>& out) const;

   private:
    bool Span(const Box& b, int& c0, int& r0, int& c1, int& r1) const;
    Box area_{0, 0, 0, 0};
    int cols_ = 0, rows_ = 0;
    std::vector<uint8_t> marked_;
    bool any_ = false;
  };
  Tiles tiles_;
  std::vector<SDL_Rect> region_;
  bool drewWhole_ = false;
  bool partial_ = true;
  bool lastValid_ = false;  // the target holds the frame drawn_ describes
  SDL_Surface* lastSurface_ = nullptr;
  int lastW_ = 0, lastH_ = 0;
  float lastMap_[4] = {};
  int rowsDrawn_ = 0;

 public:
  class Segment {
   public:
    bool empty() const { return commands_.empty(); }

   private:
    friend class DrawList;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<float> invZ_;
  };
};

}  // namespace engine
