#pragma once
// The paths of the fake-money level's objects that others reach (the tests): the score of genuine
// bills kept, which the level adds to the end menu's panel. The level's builder names its objects
// from these, so renaming one is one edit here and the compiler checks that every path still sits
// under its parent's.
//
//   GameObject::Find(FakeMoneyPaths::kScore)->GetComponent<Text>()->text;
#include "game/ui/BonusUiPaths.h"
#include "game/ui/ObjectPath.h"

struct FakeMoneyPaths {
  static constexpr const char* kScoreCaption = "BonusUI/EndMenu/Panel/ScoreCaption";
  static constexpr const char* kScore = "BonusUI/EndMenu/Panel/Score";
};

static_assert(ObjectPath::Parent(FakeMoneyPaths::kScoreCaption) == BonusUiPaths::kEndPanel);
static_assert(ObjectPath::Parent(FakeMoneyPaths::kScore) == BonusUiPaths::kEndPanel);
