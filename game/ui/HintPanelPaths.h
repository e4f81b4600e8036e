#pragma once
// The paths of the hint toast's objects that others reach (the tests). The toast makes its holder
// and canvas for itself on first use and names them from these, so renaming one is one edit here
// and the compiler checks that every path still sits under its parent's.
//
//   GameObject::Find(HintPanelPaths::kCanvas);
#include "game/ui/ObjectPath.h"

struct HintPanelPaths {
  static constexpr const char* kHolder = "(singleton)HintPanel";  // kept across scene loads
  static constexpr const char* kCanvas = "(singleton)HintPanel/Cansas";
  static constexpr const char* kToast = "(singleton)HintPanel/Cansas/Image";
  static constexpr const char* kText = "(singleton)HintPanel/Cansas/Image/Text";
};

static_assert(ObjectPath::Parent(HintPanelPaths::kCanvas) == HintPanelPaths::kHolder);
static_assert(ObjectPath::Parent(HintPanelPaths::kToast) == HintPanelPaths::kCanvas);
static_assert(ObjectPath::Parent(HintPanelPaths::kText) == HintPanelPaths::kToast);
