#pragma once
// The first start asks for a character: the bot takes the first one.
#include "game/autoplay/AutoplayPlan.h"

class CharacterPlan : public AutoplayPlan {
 public:
  const char* name() const override { return "character"; }
  bool AppliesTo(const AutoplayScreen& screen) const override;
  bool Decide(AutoplayScreen& screen) override;
};
