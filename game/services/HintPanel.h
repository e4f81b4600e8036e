#pragma once
// The one-line toast: pops up in the middle of the screen and shrinks away on unscaled time, so
// it also shows while the game's time scale is 0. Builds its own overlay canvas on first use.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/HintPanelPaths.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class HintPanel : public MonoSingleton<HintPanel> {
 public:
  engine::Ref<engine::GameObject> ImageToast;
  engine::Ref<engine::Text> text;

  // The holder the singleton makes on first use, named where its canvas's path is.
  static MonoSingletonPath SingletonPath() { return MonoSingletonPath(HintPanelPaths::kHolder); }

  void Show(const std::string& s) { Show(s, 0); }
  // Stays at full size for `holdSeconds` before it shrinks away: long enough to read an address.
  void Show(const std::string& s, float holdSeconds);

  // Every text shown, in order (the harness records toasts through it).
  static engine::Signal<const std::string&>& Shown();

 private:
  void Build();
};
