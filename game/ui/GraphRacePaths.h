#pragma once
// The paths of the graph race's objects that others reach (the tests, the bot): the race's
// controller and the three invest buttons on the menu's play layer. The level's builder names its
// objects from these, so renaming one is one edit here and the compiler checks that every path
// still sits under its parent's.
//
//   h.Click(GraphRacePaths::Invest(0));
#include <string>

#include "game/ui/BonusUiPaths.h"
#include "game/ui/ObjectPath.h"

struct GraphRacePaths {
  static constexpr const char* kManager = "RaceGraphManager";  // holds the RaceGraphManager

  // Line i's invest button, from 0 for the top lane; the names count from 1.
  static std::string InvestName(int i) { return "Invest" + std::to_string(i + 1); }
  static std::string Invest(int i) { return std::string(BonusUiPaths::kPlay) + "/" + InvestName(i); }
  // The stripe in the line's colour across the top of its button.
  static constexpr const char* kStripeName = "Stripe";
  static std::string InvestStripe(int i) { return Invest(i) + "/" + kStripeName; }
};
