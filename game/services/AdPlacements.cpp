/*
 * Finds the player's wording for a placement by exact name in a table built on first use; for an
 * empty result AdPanel shows that the game continues instead of a reward.
 */
#include "game/services/AdPlacements.h"

#include <map>

std::string AdPlacements::RewardOf(const std::string& placement) {
  static const std::map<std::string, std::string> rewards = {
      {"level_win_kpra", "今日收益 ×1.3"}, {"extra_kpra", "礼盒进度 +30%"},  {"rotary_kpra", "转动奖励轮盘"},
      {"level_fail_kpra", "再领一次本金"}, {"dj_kpra", "再玩一次奖励关"},    {"out_kpra", "离线比特币翻倍"},
      {"home_kpra", "全部投入交易"},       {"buff_kpra", "提高比特币价格"},  {"fast_kpra", "本周租金 ×1.3"},
      {"pass_kpra", "跳过奖励关"},         {"double_kpra", "奖励关收益 ×3"},
  };
  auto it = rewards.find(placement);
  return it == rewards.end() ? std::string() : it->second;
}
