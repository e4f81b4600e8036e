/*
 * Gives each sound a fixed number, by which AudioSourceManager picks the sources to play.
 */
#pragma once
// The game's sound names.
#include <cstdint>

enum class AUDIONAME : int32_t {
  BJM = 0,
  SELECT_ROLE = 1,
  CLICK_BTN = 2,
  LEVEL_WIN = 3,
  LEVEL_FAIL = 4,
  GET_MONEY = 5,
  SPIN_TABLE = 6,
  SWITCH_BTN = 7,
  BUY_BTN = 8,
  UPGRADE_BTN = 9,
  BUY_BTN_REV = 10,
};
