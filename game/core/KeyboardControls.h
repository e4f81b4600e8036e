#pragma once
// Play from the keyboard or a gamepad. Each key presses the button it stands for, through the same
// path a pointer press takes (a UI button's click, or the pressed-on hook of a desk button), so a
// key can do nothing a player could not do with the mouse:
//   Space  buy when nothing is held, sell when something is; stop the tax marker; hold to push
//          the bank card in, then press the exchange button
//   Enter  the result window's main button, the start menu's play button, a shop's buy/select
//   1 2 3  the bid stakes          Left/Right  browse a shop          M  music on or off
//   A      ads on or off            N  a new game (its confirmation; Enter confirms, N again closes)
//   Tab    held: the cash in full beside its bar
//   ?      the key help panel       Escape is the back key and F11 full screen (the window's own).
// A gamepad's buttons are bound to the keys in the input layer (kPadKeys), so they do what their
// keys do wherever a key is read: B is Escape, X Y Back the stakes, LB RB (and the pad's left and
// right) browse, Start the help. A is Space during the trading day and Enter everywhere else.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PadButton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class KeyboardControls : public engine::Behaviour {
 public:
  static KeyboardControls* instance;

  // The help panel, built on first use on its own overlay canvas.
  engine::Ref<engine::GameObject> helpPanel;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void ToggleHelp();
  bool HelpShown() const;

  // Presses `go` as a pointer would: a UI button clicks (when interactable); otherwise each of its
  // behaviours gets the pressed-on hook. False when it is missing, inactive or not interactable.
  static bool Press(engine::GameObject* go);
  // The first active object of that name in the loaded scenes.
  static engine::GameObject* FindActive(const std::string& name);

  // The lines of the help panel: key and what it does, in Chinese.
  static const char* const kHelpLines[][2];
  static const int kHelpLineCount;
  // The gamepad's buttons for each line, shown while a pad is connected ("" for none).
  static const char* const kPadHelp[];
  // The key each gamepad button stands for.
  static const std::pair<engine::PadButton, engine::KeyCode> kPadKeys[];

 private:
  // The trading day is on: A is Space there.
  static bool InPlay();
  // Shows the gamepad column while a pad is connected.
  void ShowPadHelp(bool pad);
  void Space();
  void Enter();
  void ToggleAds();
  void AskNewGame();
  void Stake(int index);
  void Browse(bool next);
  void BuildHelp();

  engine::Ref<engine::Text> helpTitle_;
  std::vector<engine::Ref<engine::GameObject>> padCells_, doesCells_;
  bool padHelpShown_ = false;
};
