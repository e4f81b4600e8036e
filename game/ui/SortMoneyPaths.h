#pragma once
// The paths of the sort-money level's objects that others reach (the tests): the skip button on
// the menu's play layer. The level's builder names its objects from these, so renaming one is one
// edit here and the compiler checks that every path still sits under its parent's.
//
//   h.Click(SortMoneyPaths::kSkip);
#include "game/ui/BonusUiPaths.h"
#include "game/ui/ObjectPath.h"

struct SortMoneyPaths {
  static constexpr const char* kSkip = "BonusUI/Play/Skip";  // skips the level for a rewarded ad
};

static_assert(ObjectPath::Parent(SortMoneyPaths::kSkip) == BonusUiPaths::kPlay);
