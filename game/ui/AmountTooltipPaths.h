#pragma once
// The paths of the amount tooltip's objects (AmountTooltip builds its own canvas): renaming one
// is one edit here and the compiler checks that every path still sits under its parent's.
#include "game/ui/ObjectPath.h"

struct AmountTooltipPaths {
  static constexpr const char* kCanvas = "AmountTooltip";
  static constexpr const char* kTip = "AmountTooltip/Tip";  // the box, shown while the pointer rests
  static constexpr const char* kTipText = "AmountTooltip/Tip/Text";
};

static_assert(ObjectPath::Parent(AmountTooltipPaths::kTip) == AmountTooltipPaths::kCanvas);
static_assert(ObjectPath::Parent(AmountTooltipPaths::kTipText) == AmountTooltipPaths::kTip);
