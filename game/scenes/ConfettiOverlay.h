#pragma once
// Shows a celebration's confetti over every menu: the pieces of world particle bursts, projected
// through the main camera and drawn on an overlay canvas above the result and end menus, so a
// win's confetti falls in front of the panel that announces it.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

class ConfettiOverlay : public engine::Behaviour {
 public:
  static constexpr int kSorting = 60;        // over the day's menus and popups, under the fader
  static constexpr size_t kMaxPieces = 400;  // the image pool never grows past this
  static constexpr float kMinPieceSize = 8;  // logical pixels, so far pieces stay visible

  std::vector<engine::Ref<engine::ParticleSystem>> sources;

  // A canvas named `name` over every menu, showing the pieces of `sources`.
  static ConfettiOverlay* Create(const std::vector<engine::ParticleSystem*>& sources,
                                 const std::string& name = "Celebration");

  void LateUpdate() override;
  // Pieces on screen after the last update.
  size_t shown() const { return shown_; }

 private:
  engine::Image* Piece(size_t i);
  std::vector<engine::Ref<engine::Image>> pieces_;
  size_t shown_ = 0;
};
