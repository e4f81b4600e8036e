/*
 * Runs a typing race against a countdown. Once StartTyping sets codingStarted, Update moves the
 * needle target, types letters at the speed that target gives, and then either starts the upload
 * or advances the countdown. StartUpload and EndLevel clear codingStarted, which stops Update.
 * From there the Upload routine alone carries the level to EndLevel(true), while CountDownStep is
 * the path to EndLevel(false).
 */
#include "game/bonus/HackingScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/HapticsManager.h"
#include "game/trading/CameraScript.h"

using namespace engine;

// With a max of 340, a target of 0 gives 340 / 5 = 68 and a target of 300 gives 8. From 335
// outwards the clamp holds the result at 1, which also keeps Update from dividing by zero.
float HackingScript::SpeedFor(float target, float max) {
  return Mathf::Clamp((max - std::abs(target)) / 5.0f, 1.0f, 100000.0f);
}

void HackingScript::Start() {
  hackString = hackText;
  stringLength = static_cast<int32_t>(hackString.size());
  arrowTarget = arrowMin;
  ChangeScreen(kTyping);
  SetActive(startMenu, true);
  SetActive(endLevelMenu, false);
  SetActive(gauge, false);
  SetCharSpeed(0);
}

void HackingScript::StartTyping() {
  if (codingStarted || ended()) return;
  startMenuClosed = true;
  SetActive(finger, true);
  SetActive(startMenu, false);
  SetActive(startButton, false);
  SetActive(gauge, true);
  codingStarted = true;
  if (banner) banner->gameObject()->SetActive(false);
}

void HackingScript::SetArrow(float amount) {
  arrowTarget = Mathf::Clamp(arrowTarget + amount, arrowMin, arrowMax);
  speed = SpeedFor(arrowTarget, arrowMax);
}

void HackingScript::ChangeScreen(int i) {
  for (size_t k = 0; k < screens.size(); ++k) SetActive(screens[k], static_cast<int>(k) == i);
}

void HackingScript::SetCharSpeed(float s) {
  if (Animator* a = charAnimator.Get()) a->speed = s;
}

void HackingScript::Update() {
  if (!codingStarted) return;
  const float dt = Time::deltaTime();
  timer += dt;
  // The sink is per frame, not per second, so one tap of 125 makes up for about 31 frames of it.
  SetArrow(kSink);
  if (Input::GetMouseButtonDown(0)) SetArrow(kTapPush);

  float x = arrowTarget;
  if (RectTransform* a = arrow.Get()) {
    // The shown needle closes a dt share of its gap each frame and so trails the target. Typing
    // speed follows the target; the hacker's animation follows the shown needle.
    a->anchoredPosition.x += (arrowTarget - a->anchoredPosition.x) * dt;
    x = a->anchoredPosition.x;
  }
  if (x > -150) SetActive(finger, false);
  SetCharSpeed(2 - std::abs(x) / 170.0f);

  // At speed 68 the wait is 1/136 s, at speed 1 it is half a second. A frame types one letter at
  // most, since timer restarts from 0.
  if (timer > 1.0f / (speed * 2) && index < stringLength) {
    hapticTimer += timer;
    // At an even pace the sum grows by one wait per letter, so about every sixth letter gives a
    // click.
    if (hapticTimer > 5 * timer) {
      if (HapticsManager::instance) HapticsManager::instance->LightClick();
      hapticTimer = 0;
    }
    if (Text* t = textScreen.Get()) t->text += hackString[static_cast<size_t>(index)];
    ++index;
    timer = 0;
    ++letterTyped;
  }
  if (Image* f = codeFiller.Get()) {
    const size_t shown = textScreen ? textScreen->text.size() : static_cast<size_t>(letterTyped);
    // An empty code counts as full, and the check below then starts the upload on the first
    // running frame.
    f->fillAmount = stringLength > 0 ? static_cast<float>(shown) / static_cast<float>(stringLength) : 1;
  }
  if (letterTyped >= stringLength) {
    // The upload cannot be lost: the countdown stops in the frame the last letter lands.
    StartUpload();
    return;
  }
  CountDownStep();
}

void HackingScript::CountDownStep() {
  // Tested before the count goes down, so 0 is on show for a frame before the level is lost.
  if (countDown <= 0) {
    Log::Debug("Time Up");
    SetActive(gauge, false);
    EndLevel(false);
    return;
  }
  if (countDown == 5) {
    if (Text* t = countDownText.Get()) t->color = Color::red();
    if (Animator* l = lightAnimator.Get()) l->SetBool("Alarm", true);
  }
  countDownTimer += Time::deltaTime();
  if (countDownTimer > 1) {
    --countDown;
    if (Text* t = countDownText.Get()) t->text = std::to_string(countDown);
    countDownTimer = 0;
  }
}

void HackingScript::StartUpload() {
  codingStarted = false;
  uploading_ = true;
  ChangeScreen(kUploading);
  SetActive(gauge, false);
  SetCharSpeed(0);
  StartRoutine(Upload());
}

Routine HackingScript::Upload() {
  uploadProgress_ = 0;
  while (uploadProgress_ < 1) {
    co_await NextFrame{};
    uploadProgress_ += kUploadRate * Time::deltaTime();
    if (Image* f = uploadFiller.Get()) f->fillAmount = Mathf::Clamp01(uploadProgress_);
  }
  // One more frame lets the full bar be seen before EndLevel switches screens.
  co_await NextFrame{};
  EndLevel(true);
}

void HackingScript::EndLevel(bool success) {
  if (ended()) return;
  codingStarted = false;
  SetCharSpeed(0);
  // The finger of an idle player would otherwise stay over the end menu.
  SetActive(finger, false);
  if (success) {
    if (CameraScript* c = camScript.Get()) c->ZoomToScreen();
    ChangeScreen(kSuccess);
    if (Animator* l = lightAnimator.Get()) l->SetBool("Alarm", false);
  } else {
    if (Animator* l = lightAnimator.Get()) l->SetBool("Alarm", true);
    if (Transform* g = securityGuy.Get()) DOMoveY(*g, kGuardHeight, 1);
    ChangeScreen(kCaught);
  }
  // The frame: reward, result styling, analytics, the ad name, the end menu after its delays.
  BonusMenu::EndLevel(success);
}
