#pragma once
// Currency match: three flags in a left column, three banknotes shuffled in a right column. The
// player draws a line from a point to a point of the other column; when three lines join every
// flag to its own country's banknote, the level is won. It cannot be lost; a skip button (after
// 5 s) leaves it through a rewarded ad.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "game/bonus/BonusMenu.h"
#include "game/bonus/Currency.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class MatchManager : public BonusMenu {
 public:
  static MatchManager* instance;
  static constexpr int kPoints = 6;

  engine::Ref<engine::GameObject> skipLevelButton;
  std::vector<Currency> items;                                               // the banknote pool
  std::array<engine::Ref<engine::RectTransform>, kPoints> attachmentPoints;  // 0-2 left, 3-5 right
  std::array<engine::Ref<engine::Transform>, kPoints> sprites;               // where each point's picture goes
  std::vector<engine::Ref<engine::RectTransform>> lines;                     // one drawn line per pair
  engine::Vector2 lineStart{}, lineFinish{};
  int32_t numberOfSelection = 3;
  int32_t holdIndex = -1;
  int32_t lineIndex = 0;
  bool holdStarted = false;
  bool isGameOver = false;
  int32_t side = 0;
  bool isStarted = false;
  bool gameStarted = false;
  std::vector<int32_t> countryList;           // chosen countries, in flag order
  std::vector<int32_t> moneyList;             // indices into items, in banknote order
  std::map<int32_t, int32_t> connectionDict;  // point -> line
  std::map<int32_t, bool> lineDict;           // line -> complete

  MatchManager() : BonusMenu(BonusFamily::Match()) {}
  ~MatchManager() override;

  void Update() override;

  void ClickedObject(int32_t point);
  void AttachToPoint(int32_t point);
  void StartSorting();
  void WatchAdToSkip();
  void ActivateSkipButton();
  // Every line joins a flag to its own country's banknote.
  bool PairsMatch() const;
  void EndLevel(bool success);
  // Draws the pictures for the chosen countries and banknotes (after a test set the lists).
  void ShowPictures();

 protected:
  void Created() override;

 private:
  void Unjoin(int32_t line, int32_t except = -1);
  void DrawLine(int32_t line, engine::Vector2 a, engine::Vector2 b) const;
  engine::Vector2 Anchor(int32_t point) const;
};
