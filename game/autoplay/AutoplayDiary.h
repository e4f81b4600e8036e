#pragma once
// The bot's record of a run: it follows the screen frame by frame and writes one row per day
// played (a trading day once its result is in, a bonus level once its scene is left, the
// weekend), closed on the next start menu once the day's money has landed.
#include <string>
#include <vector>

#include "game/autoplay/AutoplayRecord.h"

class AutoplayScreen;

class AutoplayDiary {
 public:
  // Follows one frame: `fromScene` and `fromMenu` were shown on the last one. The plans' notes give
  // the stations of the day under way; the days and bonus levels won and lost are counted there.
  void Follow(const AutoplayScreen& screen, int fromScene, int fromMenu, AutoplayNotes& notes);

  const std::vector<AutoplayDay>& days() const { return days_; }

 private:
  void Finish(const AutoplayScreen& screen);

  int32_t dayLevel_ = 0, dayWeekday_ = 0;
  int32_t bonusLevel_ = 0, bonusWeekday_ = 0;
  std::string lastSceneName_;
  bool pending_ = false;
  AutoplayDay pendingDay_;
  std::vector<AutoplayDay> days_;
};
