#pragma once
// The sort money level: bundles of several colours lie shuffled in stacks on a row of slots,
// the last slot empty. A tap on a slot picks up its top bundle, the next tap puts it down on a
// slot; the level is won when every slot holds one colour only. It cannot be lost; a skip
// button (after 5 s) leaves it through a rewarded ad.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/bonus/BonusMenu.h"
#include "game/bonus/MoneyType.h"

namespace engine {
class Transform;
}
class StackObject;

class SortManager : public BonusMenu {
 public:
  static constexpr float kLevelHeight = 0.15f;  // one bundle's place in a stack
  static constexpr float kLift = 0.75f;         // a bundle in hand hovers this high above its slot
  static constexpr float kMove = 0.25f;

  engine::Ref<engine::GameObject> skipLevelButton;
  std::vector<engine::Ref<engine::Transform>> slots;
  std::vector<MoneyType> moneyTypes;
  std::vector<std::vector<engine::Ref<StackObject>>> stackObjects;  // [slot][level], level 0 at the bottom
  bool held = false;
  int32_t stackHeight = 3;
  engine::Ref<StackObject> moneyHeld;
  int32_t lastStack = 0;
  bool gameStarted = false;
  std::vector<engine::Ref<engine::GameObject>> moneyToDistrubute;
  float time = 0.5f;
  bool state = false;

  SortManager() : BonusMenu(BonusFamily::Sort()) {}

  void Start() override;

  void StartSorting();
  void ClickSlot(int32_t index);
  void WatchAdToSkip();
  int32_t GetTopOfStack(int32_t index) const;
  void StateTime() { state = false; }
  void ActivateSkipButton();
  void NextTutorial();
  bool IsSorted() const;
  // The level is won (the frame's end with the skip button hidden and taps stopped).
  void Won();
  // Moves every bundle to its recorded place (after a test or a tool rearranged the array).
  void PlaceAll();

 protected:
  void Created() override;

 private:
  void PickUp(int32_t index);
  void Drop(int32_t index);
  void CheckEnd();
  float SlotY(int32_t index) const;
};
