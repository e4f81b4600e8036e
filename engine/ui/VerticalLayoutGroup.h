#pragma once
// Stacks the children top to bottom with spacing and padding; applied by ApplyLayouts.
// Padding is kept here: it is only the group's inset.
#include "engine/core/Behaviour.h"
#include "engine/render/TextAnchor.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayoutGroup : public Behaviour {
 public:
  ~VerticalLayoutGroup() override;
  void OnAttach() override;
  float spacing = 0;
  Padding padding;
  bool childControlWidth = true;  // stretch children to the width
  TextAnchor childAlignment = TextAnchor::UpperCenter;
  void Layout();
  float PreferredHeight() const;
  // The padding plus the widest child's own width: a text's preferred width, a nested group's
  // preferred width, or the child's fixed width when it is not stretched.
  float PreferredWidth() const;
};

}  // namespace engine
