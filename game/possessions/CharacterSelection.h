#pragma once
// The first-run character choice: a press on the man or the woman stores the starting
// character and leads into the first day 1.5 s later. One choice per visit; later presses
// only play the sound.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Animator;
}  // namespace engine

class CharacterSelection : public engine::Behaviour {
 public:
  static constexpr int kDefaultCharCount = 11;

  engine::Ref<engine::Camera> cam;  // not used
  engine::Ref<engine::Animator> animMan;
  engine::Ref<engine::Animator> animWoman;
  std::string boughtItems;
  bool selected = false;

  void Start() override;
  // 1 the man, -1 the woman.
  void Click(int i);
  virtual void GoBack();

 private:
  void Grant(int k);
};
