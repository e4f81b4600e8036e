#pragma once
// The currency exchange machine beside the desk: the day's amount is shown in a foreign
// currency; holding a finger on the screen pushes the bank card into the slot; then the rate
// drifts between 0.75 and 1.25 until the exchange button is pressed, and ten bills come out.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AttentionAnimation;
class HapticsManager;

class ExchangeScript : public engine::Behaviour {
 public:
  enum class GameState : int32_t { InsertCard = 0, Exchange = 1, Complete = 2 };
  // Builds one dispensed bill under the given parent.
  using Template = engine::Prefab;  // built with Instantiate semantics: Awake after the builder

  engine::Ref<engine::Image> green;
  engine::Ref<engine::Image> red;
  // [0] insert card, [1] exchange, [2] result.
  std::vector<engine::Ref<engine::GameObject>> menus;
  engine::Ref<engine::Transform> card;
  float cardMovement = 0;
  engine::Vector3 cardStartingPosition;
  engine::Ref<AttentionAnimation> buttonAnimation;
  Template money;
  engine::Ref<engine::Transform> dispenser;
  engine::Ref<engine::Text> euroText;
  engine::Ref<engine::Text> dollarText;
  engine::Ref<engine::Text> resultMoney;
  engine::Ref<engine::Text> exchangeTypeText;
  engine::MaterialPtr slotMaterial;
  engine::Color darkGreen = engine::Color::Hex(0x0B5D2A);
  GameState state = GameState::InsertCard;
  engine::Ref<HapticsManager> haptics;
  int64_t euroAmount = 0;
  int64_t dollarAmount = 0;
  engine::Color slotStartColor;
  float rate = 1;
  float targetRate = 1;
  bool changingRate = false;
  int32_t moneyCount = 0;
  bool buttonClicked = false;
  engine::TweenPtr slotColorTween;
  std::array<std::string, 5> moneySymbols{"€", "¥", "£", "₩", "₽"};
  std::array<std::string, 5> moneyNames{"Euro", "Yen", "Pound", "Won", "Ruble"};

  // The slot's colour while it waits for the card.
  static constexpr engine::Color kSlotGreen{0.18f, 0.8f, 0.44f, 1};

  void Update() override;
  void OnDestroy() override;

  void SetEuro(int64_t _euro);
  void StartExchange();
  void ResetAll();
  void Exchange();
  bool ButtonActive() const;
  void PlayButtonAnimation();
  void StopButtonAnimation();
  void ExecuteGameState(GameState _state);
  void DelayedExecute();
  void InsertCard();
  engine::Routine ChangeRateAsync();
  void SetGauge();
  void WithdrawMoney();

  // Bills dispensed before the day's result is reported.
  static constexpr int32_t kBillCount = 10;

 private:
  std::vector<engine::Ref<engine::GameObject>> bills_;
};
