#pragma once
// Scene 18: the first-run character choice, a man and a woman on a small stage.
class ChooseCharacterScene {
 public:
  static void Build();
};
