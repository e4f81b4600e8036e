/*
 * Runs one ad at a time: Show stores the length and callback, Update counts down, and Press or
 * CloseEarly leads to Finish, which hides the panel and reports whether the ad ran out. Refresh
 * derives all the changing texts from the remaining time.
 */
#include "game/services/AdPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Faults.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Tr.h"

using namespace engine;

void AdPanel::Show(const std::string& reward, float seconds, bool rewarded, PublisherServices::AdCallback callback) {
  length_ = std::max(0.0f, seconds);
  remaining_ = length_;
  rewarded_ = rewarded;
  callback_ = std::move(callback);
  if (titleText) titleText->text = "广告";
  if (rewardText) rewardText->text = reward.empty() ? "广告结束后继续游戏" : tr("奖励：{}", reward);
  gameObject()->SetActive(true);
  gameObject()->transform()->SetAsLastSibling();
  Refresh();
}

bool AdPanel::IsShowing() const { return gameObject()->activeInHierarchy(); }

// Finish hides the panel within the frame of the key press, so IsShowing alone would let another
// Escape handler act on the same press later in that frame.
bool AdPanel::TakesBackKey() const { return IsShowing() || backFrame_ == Time::frameCount(); }

void AdPanel::Press() {
  if (!IsShowing()) return;
  Finish(IsOver());
}

void AdPanel::CloseEarly() {
  if (IsShowing()) Finish(false);
}

void AdPanel::Update() {
  if (Input::GetKeyUp(KeyCode::Escape)) {
    backFrame_ = Time::frameCount();
    Press();
    return;
  }
  if (remaining_ > 0) {
    remaining_ -= Time::unscaledDeltaTime();
    Refresh();
  }
}

void AdPanel::Refresh() {
  const bool over = IsOver();
  // Rounds up, so 4.2 seconds left shows 5 and 0 appears only when the ad is over.
  if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remaining_))));
  // With 12 of 30 seconds left the bar is at 0.6. A length of 0 counts as full, which also avoids
  // dividing by zero.
  if (progressFill) progressFill->fillAmount = length_ > 0 ? 1 - std::max(0.0f, remaining_) / length_ : 1;
  if (buttonText) buttonText->text = over ? (rewarded_ ? "领取奖励" : "关闭") : "跳过";
  if (hintText) {
    if (over)
      hintText->text = rewarded_ ? "广告已看完，奖励已到手" : "广告已结束";
    else
      hintText->text = rewarded_ ? "看完广告即可获得奖励，跳过则没有奖励" : "广告结束后继续游戏";
  }
}

void AdPanel::Finish(bool watched) {
  // Hidden before the callback runs, so an ad opened from inside it is not closed again here.
  gameObject()->SetActive(false);
  Log::Info(watched ? "Ad watched to the end" : "Ad closed early");
  // Taken out first: the callback may open the next ad on this panel.
  auto callback = std::move(callback_);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  callback_ = nullptr;
  // The callback is the ad's caller's code (a reward, the wheel's spin): its fault is logged
  // there and never switches off this panel, which every later ad shows on.
  if (callback) Faults::Guard(nullptr, "ad completion callback", [&] { callback(watched); });
}
