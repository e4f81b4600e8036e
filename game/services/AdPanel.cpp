#include "game/services/AdPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

void AdPanel::Show(const std::string& adName, float seconds, PublisherServices::AdCallback callback) {
  length_ = std::max(0.0f, seconds);
  remaining_ = length_;
  callback_ = std::move(callback);
  if (titleText) titleText->text = "广告 · " + adName;
  gameObject()->SetActive(true);
  gameObject()->transform()->SetAsLastSibling();
  Refresh();
}

bool AdPanel::IsShowing() const { return gameObject()->activeInHierarchy(); }

void AdPanel::CloseEarly() {
  if (!IsShowing()) return;
  Finish(remaining_ <= 0);
}

void AdPanel::Update() {
  remaining_ -= Time::unscaledDeltaTime();
  Refresh();
  if (remaining_ <= 0) Finish(true);
}

void AdPanel::Refresh() {
  if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, remaining_))));
  if (progressFill) progressFill->fillAmount = length_ > 0 ? 1 - std::max(0.0f, remaining_) / length_ : 1;
}

void AdPanel::Finish(bool watched) {
  gameObject()->SetActive(false);
  Log::Info(watched ? "Ad watched to the end" : "Ad closed early");
  // Taken out first: the callback may open the next ad on this panel.
  auto callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback(watched);
}
