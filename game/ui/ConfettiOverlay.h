#pragma once
// Shows a celebration's confetti over every menu: the pieces of world particle bursts, projected
// through the main camera and drawn on an overlay canvas above the result and end menus. What
// the player must read stays clear: a piece over one of the `keepClear` objects (a panel, a
// title, the wheel, a world object such as the safe's door) is not drawn, so the confetti
// passes behind it and shows around its edges.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace engine {
class Camera;
}

class ConfettiOverlay : public engine::Behaviour {
 public:
  static constexpr int kSorting = 60;        // over the day's menus and popups, under the fader
  static constexpr size_t kMaxPieces = 400;  // the image pool never grows past this
  static constexpr float kMinPieceSize = 8;  // logical pixels, so far pieces stay visible

  std::vector<engine::Ref<engine::ParticleSystem>> sources;
  // Paths of the objects kept clear: UI elements of an overlay canvas, or world objects (their
  // renderers' screen bounds). Found when first needed, so they may be built later.
  std::vector<std::string> keepClear;

  // A canvas named `name` over every menu, showing the pieces of `sources`.
  static ConfettiOverlay* Create(const std::vector<engine::ParticleSystem*>& sources,
                                 const std::string& name = "Celebration", std::vector<std::string> keepClear = {});

  void LateUpdate() override;
  // Pieces on screen after the last update.
  size_t shown() const { return shown_; }

 private:
  struct Area {
    float x0, y0, x1, y1;
  };
  engine::Image* Piece(size_t i);
  // The screen areas of the kept-clear objects shown now, in logical pixels from the bottom left.
  std::vector<Area> ClearAreas(engine::Camera& cam);
  std::vector<engine::Ref<engine::GameObject>> clearObjects_;
  std::vector<engine::Ref<engine::Image>> pieces_;
  size_t shown_ = 0;
};
