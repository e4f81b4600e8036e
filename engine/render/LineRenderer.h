#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace engine {

class LineRenderer : public Behaviour {
 public:
  // In its engine's list of the kind, which the renderer walks instead of every behaviour.
  ~LineRenderer() override { ComponentList<LineRenderer>::Leave(this); }
  void OnAttach() override { ComponentList<LineRenderer>::Join(this); }
  std::vector<Vector3> positions;
  float startWidth = 0.05f;
  float endWidth = 0.05f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;  // otherwise local to the transform
  void SetPosition(int i, Vector3 p) {
    if (i >= 0 && static_cast<size_t>(i) < positions.size()) positions[static_cast<size_t>(i)] = p;
  }
  void SetPositionCount(int n) { positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
  int positionCount() const { return static_cast<int>(positions.size()); }
};

}  // namespace engine
