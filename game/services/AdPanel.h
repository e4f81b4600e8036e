#pragma once
// The desktop stand-in for a full-screen ad: a countdown on unscaled time (it runs while the
// game's time scale is 0). Watched to the end reports true; the close button reports false.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/services/PublisherServices.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class AdPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Image> progressFill;

  // Shows the panel for `seconds`; the callback (may be empty) is called exactly once.
  void Show(const std::string& adName, float seconds, PublisherServices::AdCallback callback);
  // Bound to the close button: ends the ad early.
  void CloseEarly();
  bool IsShowing() const;
  float Remaining() const { return remaining_; }

  void Update() override;

 private:
  void Finish(bool watched);
  void Refresh();

  float length_ = 0;
  float remaining_ = 0;
  PublisherServices::AdCallback callback_;
};
