#pragma once
// The character shop. During the first character choice every character is offered free:
// the first press grants the shown one and returns home.
#include <vector>

#include "game/possessions/ShopScript.h"

namespace engine {
class Animator;
}  // namespace engine

class CharShop : public ShopScript {
 public:
  static constexpr const char* SELECTED = "selected";
  std::vector<engine::Ref<engine::Animator>> charAnimators;  // one per character
  std::vector<engine::Ref<engine::Button>> nextPrevButtons;
  engine::Ref<engine::GameObject> avatarNote;  // hint during the first choice

  CharShop();
  void Start() override;
  void Buy() override;

 protected:
  void UpdateTexts() override;
  void OnSelectOwned(const Item& item) override;

 private:
  static bool Choosing();
  void GrantChosen();
};
