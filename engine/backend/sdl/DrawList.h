#pragma once
// Draw calls of one frame in painter's order, issued to an SDL_Renderer at Flush. Consecutive
// triangles with the same texture and blending merge into one SDL_RenderGeometry call. Opaque
// flat triangles and rectangles draw without blending: the software renderer fills them several
// times faster that way.
#include <SDL2/SDL.h>

#include <vector>

namespace engine {

class DrawList {
 public:
  explicit DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Triangles in render coordinates; `texture` null for vertex colours only.
  void Triangles(SDL_Texture* texture, const SDL_Vertex* v, size_t count);
  void FillRect(const SDL_FRect& r, SDL_Color c);
  // `src` pixels of the texture into `dst`, modulated by `mod` (white: the texture's own colours).
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mod = {255, 255, 255, 255});

  void Flush();
  void Clear();
  // A software surface that is the renderer's current target: opaque flat-coloured triangles are
  // then filled straight into its pixels, several times faster than the software renderer's
  // geometry path; everything else still goes through the renderer, in order. Null to stop.
  void SetDirectTarget(SDL_Surface* surface) { direct_ = surface; }
  bool empty() const { return commands_.empty(); }
  size_t vertexCount() const { return vertices_.size(); }
  size_t commandCount() const { return commands_.size(); }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  enum class Kind { Geometry, Rect, Copy };
  struct Command {
    Kind kind;
    SDL_Texture* texture = nullptr;
    bool blend = true;
    int first = 0, count = 0;  // vertices, for geometry
    SDL_FRect dst{};
    SDL_Rect src{};
    SDL_Color color{};
  };
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Command> commands_;
  std::vector<int> indices_;  // 0, 1, 2, ...
  SDL_Surface* direct_ = nullptr;
  // Fills the command's triangles into direct_; false (nothing drawn) when they are not all flat.
  bool FillDirect(const Command& c);
};

}  // namespace engine
