#pragma once
// What each ad placement offers the player, in the player's words. Screens that show an ad name
// the reward, never the placement's identifier.
#include <string>

class AdPlacements {
 public:
  // The reward of a rewarded placement ("领取 1.3 倍收益"), or empty for interstitials and names
  // the game does not use.
  static std::string RewardOf(const std::string& placement);
};
