/*
 * Runs a gift box that fills a little each time its window is enabled and faster through ads. Both
 * ways go through Increase, which stores the new percent, animates the fill and then lets
 * ShowButtons choose between opening and accelerating. The stored percent carries the progress
 * from one opening to the next.
 */
#include "game/possessions/GiftScript.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIManager.h"

using namespace engine;

namespace {
constexpr const char* kGift = "gift";

void Show(const Ref<Button>& b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}

void Store(int32_t percent) {
  PlayerPrefs::SetInt(kGift, percent);
  PlayerPrefs::Save();
}
}  // namespace

void GiftScript::OnEnable() {
  percent = std::clamp(PlayerPrefs::GetInt(kGift, 0), 0, 100);
  Show(openGiftButton, false);
  Show(accelerateButton, false);
  if (continueButton) continueButton->SetActive(false);
  Invoke("ShowContinue", 1.0f, [this] {
    if (continueButton) continueButton->SetActive(true);
  });
  // Shows the old fill first so that Increase animates from it: a stored 40 is drawn at 0.4 and
  // then grows to 0.5.
  if (fillImage) fillImage->fillAmount = static_cast<float>(percent) / 100;
  Increase(10, true);
}

void GiftScript::Increase(int32_t step, bool shake) {
  percent = std::clamp(percent + step, 0, 100);
  if (percentText) percentText->text = std::to_string(percent) + "%";
  // Stored before the animation, so closing the window midway keeps the gain.
  Store(percent);
  // Without an image there is no animation whose end could show the buttons.
  if (!fillImage) {
    ShowButtons();
    return;
  }
  DOFillAmount(*fillImage, static_cast<float>(percent) / 100, 1.0f)->OnComplete([this, shake] {
    // Only a box still filling shakes; a full one waits to be opened.
    if (shake && percent < 100 && giftObject) DOPunchRotation(*giftObject, {0, 0, 2}, 2, 10, 1);
    ShowButtons();
  });
}

void GiftScript::ShowButtons() {
  const bool full = percent >= 100;
  Show(openGiftButton, full);
  Show(accelerateButton, !full);
}

void GiftScript::IncreaseAfterAd() { Increase(30, false); }

void GiftScript::OpenGift() {
  Store(0);
  gameObject()->SetActive(false);
}

void GiftScript::UnlockGiftAfterAd() { OpenGift(); }

void GiftScript::CloseWindow() {
  // Closing a full box empties it as well; a partial fill is kept.
  if (percent == 100) Store(0);
  if (UIManager::instance) UIManager::instance->ClosedGiftWindow();
  gameObject()->SetActive(false);
}
