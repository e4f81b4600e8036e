#pragma once
// The graph race: three price lines open at their own prices, the player invests in one, all
// three race to the right edge, and the chosen line's final price minus its opening price is
// the result (a gain wins and is paid).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class GameObject;
}  // namespace engine

class RaceGraphUI;
class WindowGraphRace;

class RaceGraphManager : public engine::Behaviour {
 public:
  // Below this the race would have no valid price at every step.
  static constexpr int32_t kMinCeiling = 20;

  engine::Ref<RaceGraphUI> ui;
  std::array<engine::Ref<WindowGraphRace>, 3> graphs;
  std::array<engine::Ref<engine::RectTransform>, 3> endParticles;
  engine::Ref<engine::GameObject> confetti;
  bool gameOver = true;
  std::vector<int32_t> buyingPrices;
  int32_t charIndex = 0;
  int64_t myBid = 0;
  int32_t biddingAmount = 0;
  bool gameStarted = false;
  std::array<int32_t, 3> finalValues{0, 0, 0};
  int32_t selection = 0;
  int32_t finishedLineCount = 0;
  int32_t priceTaken = 0;

  // The race's ceiling for a player with `cash`: the bonus reward rule, at least kMinCeiling.
  static int32_t CeilingFor(int64_t cash);

  void Awake() override;
  void Start() override;

  void AddBuyingPrice(int32_t price);
  void CalculateUnits();
  void StartGame(int32_t selection);
  void LateStartTrade();
  void LineFinished(int32_t index, int32_t value);
  void SetParticlePosition(int32_t index, engine::Vector2 particlePosition);
  int32_t GetMaxY() const { return biddingAmount; }

 private:
  std::array<bool, 3> finished_{false, false, false};
};
