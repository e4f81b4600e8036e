#pragma once
// A two-material highlight: plain or shining (the untangle level's rope posts).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

class ShineCylinder : public engine::Behaviour {
 public:
  // [0] plain, [1] shining.
  std::vector<engine::MaterialPtr> mats;
  bool attached = false;
  engine::Ref<engine::MeshRenderer> rend;

  void Start() override;
  void Shine(bool onOff);
};
