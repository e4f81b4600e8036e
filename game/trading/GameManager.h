#pragma once
// Runs one ordinary day in the Gameplay scene: picks the station from the level number, switches
// the machine's screens and the camera between stations, colours the buy and sell buttons and ends
// the day through the game controller. Lives as long as the Gameplay scene, that is one day.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
class ParticleSystem;
class RectTransform;
}  // namespace engine

class Window_Graph;
class CameraScript;
class ExchangeScript;
class TaxPayScript;

class GameManager : public engine::Behaviour {
 public:
  // The station currently shown.
  enum class GameState : int32_t { Bid = 0, Trade = 1, Tax = 2, Exchange = 3, Bitcoin = 4 };

  // One trading machine tier, filled in by the scene; tiers are numbered from 0.
  struct TradeMachine {
    std::string name;
    int32_t maxTradeAmount = 0;
    engine::Ref<engine::GameObject> machine;
    engine::Ref<Window_Graph> graph;
    // [0] bid screen, [1] trade screen, [2] tax screen (carries the TaxPayScript).
    std::vector<engine::Ref<engine::GameObject>> screens;
    engine::Ref<engine::RectTransform> particle;
    float camYDelta = 0;
  };

  // Builds a copy of a template under the given parent (the gift shown in the showcase).
  using Template = engine::Prefab;  // built with Instantiate semantics: Awake after the builder

  static GameManager* instance;

  engine::Ref<engine::Transform> giftHolder;
  engine::Ref<engine::GameObject> giftCanvas;
  engine::Ref<engine::ParticleSystem> giftConfetti;
  engine::Ref<engine::GameObject> xPromo;
  // True when the adjustment panel may show its edit fields; see ComputeGameDebugText.
  static bool GameDebugText;
  // True when every ad succeeds at once without the publisher; see ComputeGameDebug.
  static bool GameDebug;
  std::vector<TradeMachine> tradeMachines;
  engine::Ref<Window_Graph> window_Graph;
  int32_t maxTradeAmount = 0;
  bool gameOver = false;
  engine::Ref<CameraScript> cameraScript;
  std::vector<engine::Ref<engine::Animator>> animator;
  engine::Ref<engine::ParticleSystem> confetti;
  std::vector<engine::Ref<engine::GameObject>> screens;
  engine::Ref<ExchangeScript> exchangeScript;
  engine::MaterialPtr buyButtonMat;
  engine::MaterialPtr sellButtonMat;
  engine::Color disabledGreen = engine::Color::Hex(0x2ECC71, 0.4f);
  engine::Color disabledRed = engine::Color::Hex(0xE74C3C, 0.4f);
  engine::Ref<engine::ParticleSystem> confettiDesk;
  engine::Ref<engine::ParticleSystem> confettiAtm;
  std::vector<engine::Ref<engine::ParticleSystem>> purchaseConfetties;
  engine::Ref<TaxPayScript> taxPayScript;
  engine::Ref<engine::RectTransform> particle;
  engine::Color greenStart;
  engine::Color redStart;
  GameState gameState = GameState::Bid;
  float camYDelta = 0;
  int32_t charIndex = 0;
  static constexpr const char* SELECTED = "selected";
  static constexpr const char* CHAR = "char";
  static constexpr const char* PC = "pc";
  int64_t biddingAmount = 0;
  int64_t taxPayedAmount = 0;
  int64_t exchangeBalance = 0;
  int64_t bidToSetAfterAd = 0;
  Template giftObject;
  engine::Ref<engine::GameObject> instantiated;

  GameManager() = default;
  ~GameManager() override;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartGame();
  void ChangeState(GameState _gameState);
  void BidComplete(int64_t _bidRate);
  void SetBidBeforeAd(int64_t amount);
  void AllInAdResult(bool state);
  void TradeComplete();
  void DelayTradeComplete();
  void TaxComplete(int64_t amount, int64_t taxAmount);
  void ExchangeComplete(int64_t amount, int64_t balance);
  void FinishGame(bool success);
  void TaxStopButton();
  int32_t GetMaxY() const;
  void SetParticlePosition(engine::Vector2 particlePosition);
  void SetRedline();
  void RemoveRedline();
  void ToggleButtons();
  void ToggleBuyButton(bool state);
  void ResetColors();
  void ToggleMachine(int32_t index);
  void UpgradeMachine();
  int32_t GetTradeLimit(int32_t index) const;
  void MoveToUpgradeMachinePosition();
  void CelebrateNewPurchases();
  void CreateGift(int32_t index);
  void CompleteGiftShowcase();
  void ChangeXpromoState(bool state);
  void RemoveEnent();
  void ToggleConfetti(bool active);
  bool IsGameplay() const;
  bool IsFlowing() const;
  engine::Vector3 GetCamYDelta() const;
  float GetCurrentYValue() const;
  bool IsGameOver() const { return gameOver; }
  GameState GetGameState() const { return gameState; }
  int64_t GetBiddingAmount() const { return biddingAmount; }
  int64_t GetTaxPayedAmount() const { return taxPayedAmount; }
  int64_t GetExchangeBalance() const { return exchangeBalance; }
  int32_t GetMaxTradeAmount() const { return maxTradeAmount; }

  // Recomputes GameDebugText from the publisher project id (true for a debug project id).
  static bool ComputeGameDebugText();
  // Recomputes GameDebug: true when the publisher's project id is a debug project id. The
  // advertising controller computes it once at start-up.
  static bool ComputeGameDebug();

 private:
  void LateStartTrade();
  void SetYuanS();
  bool tradeCompleted_ = false;
};
