#pragma once
// A game booted straight into a trading day, for the trading day's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"
#include "game/trading/Window_Graph.h"
#include "tests/support/GameHarness.h"

class TradingDay : public ::testing::Test {
 protected:
  // Boots into `level` with `cash` and lets the scene fade in; the start menu is up.
  void Boot(int32_t level, int64_t cash = 1000) {
    h.prefs().SetInt("firstrun", 1);
    h.prefs().SetInt("level", level);
    h.prefs().SetString("longmoney", std::to_string(cash));
    // Already rated: on days 7 to 9 the review prompt would hold the play button.
    h.prefs().SetInt("review", 1);
    h.Boot();
    h.Advance(1.0f);
    ASSERT_NE(GameManager::instance, nullptr);
  }
  UIManager& ui() { return h.ui(); }
  GameManager& gm() { return *GameManager::instance; }
  Window_Graph& chart() { return *GameManager::instance->window_Graph; }
  bool MenuIs(UIManager::MenuSelect m) { return ui().menuSelect == m; }
  // Runs until the day has been decided and its menu is up.
  bool RunToResult(float maxSeconds = 60) {
    return h.RunUntil([&] { return MenuIs(UIManager::MenuSelect::endWin) || MenuIs(UIManager::MenuSelect::endLose); },
                      maxSeconds);
  }

  GameHarness h;
};
