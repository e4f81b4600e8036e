#pragma once
// The desktop stand-in for a full-screen ad. A countdown runs on unscaled time (it runs while the
// game's time scale is 0); until it ends the button skips the ad (closed early: false), after it
// closes the ad (watched: true). Escape does what the button does.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/services/PublisherServices.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class AdPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> rewardText;  // what the ad pays, or that the game goes on after it
  engine::Ref<engine::Text> countdownText;
  engine::Ref<engine::Text> hintText;
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::Image> progressFill;

  // Shows the panel for `seconds`; the callback (may be empty) is called exactly once.
  // `reward` is the player-facing reward; a rewarded ad says that skipping pays nothing.
  void Show(const std::string& reward, float seconds, bool rewarded, PublisherServices::AdCallback callback);
  // Bound to the button (and Escape): skips while counting down, closes once it is over.
  void Press();
  // Ends the ad early whatever the countdown says.
  void CloseEarly();
  bool IsShowing() const;
  bool IsOver() const { return remaining_ <= 0; }
  // True while showing, and in the frame Escape closed it.
  bool TakesBackKey() const;
  float Remaining() const { return remaining_; }

  void Update() override;

 private:
  void Finish(bool watched);
  void Refresh();

  float length_ = 0;
  float remaining_ = 0;
  bool rewarded_ = false;
  int64_t backFrame_ = -1;
  PublisherServices::AdCallback callback_;
};
