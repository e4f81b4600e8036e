#pragma once
// The small tooltip a mouse pointer resting on a shortened amount shows: the amount in full
// ("$1,734,560"), beside the pointer, until the pointer moves, presses or leaves. Its objects
// are named in AmountTooltipPaths.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class AmountTooltip : public engine::Behaviour {
 public:
  static constexpr float kRestSeconds = 0.35f;  // how long the pointer rests before it shows
  static constexpr int kSorting = 21000;        // over the game and its toast, under the ad panels

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> label;

  // The persistent tooltip canvas (once per run).
  static AmountTooltip* Build();
  static AmountTooltip* instance;

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  bool Shown() const;
  const std::string& ShownText() const;

 private:
  // The whole amount under `at`, when the amount's text is what shows there.
  std::string FullUnder(engine::Vector2 at) const;
  void Place(engine::Vector2 at, const std::string& text);
  engine::Vector2 restingAt_{-1, -1};
  float restedFor_ = 0;
};
