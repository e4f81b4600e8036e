/*
 * Takes the office level from search to keypad to ending. Start hides the code paper at a random
 * point, and StartSearch frees the view and starts the countdown in Update. StopRotation freezes
 * the view and brings the keypad, whose KeyPress calls end the level once the code matches.
 * isFound is what PlayerSlideRotate reads to hold the view still, while searchStarted gates the
 * countdown and the paper; the countdown keeps running while the code is typed.
 */
#include "game/bonus/OfficeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "game/services/HapticsManager.h"
#include "game/trading/CameraScript.h"

using namespace engine;

OfficeManager* OfficeManager::officeManager = nullptr;

namespace {
HapticsManager* Haptic() { return HapticsManager::instance; }
}  // namespace

void OfficeManager::Created() {
  BonusMenu::Created();
  officeManager = this;
  SetActive(startMenu, true);
  SetActive(finger, false);
  ChangeScreen(0);
  SetActive(endLevelMenu, false);
  // Set before anything is found, to hold the view still under the start menu; StartSearch clears
  // it.
  isFound = true;
}

void OfficeManager::OnDestroy() {
  // PlayerSlideRotate takes a null officeManager as a reason not to turn, so it must not be left
  // pointing at a destroyed object.
  if (officeManager == this) officeManager = nullptr;
}

void OfficeManager::Start() {
  if (!paperPoints.empty()) {
    const int index = Random::Range(0, static_cast<int>(paperPoints.size()));
    if (Transform* point = paperPoints[static_cast<size_t>(index)].Get())
      if (GameObject* paper = Instantiate(codeObject, point)) codeText = paper->GetComponentInChildren<TextMesh>();
  }
  // Starting at 1000 keeps the code at four digits with no leading zero, matching kCodeLength.
  codeString = std::to_string(Random::Range(1000, 9999));
  if (TextMesh* t = codeText.Get()) t->text = codeString;
  if (TextMesh* t = numpadText.Get()) t->text = codeString;
  RefreshCells();
}

void OfficeManager::StartSearch() {
  OpenTutorial();
  isFound = false;
  searchStarted = true;
}

void OfficeManager::Update() {
  if (!searchStarted) return;
  // Checked ahead of the timer, so 0 is shown for a frame before the loss. EndLevel clears
  // searchStarted, so this runs once.
  if (countDown == 0) {
    Log::Debug("Time Up");
    EndLevel(false);
    return;
  }
  if (countDown == kWarnAt) {
    if (Text* t = countDownText.Get()) t->color = Color::red();
    if (Animator* a = lightAnimator.Get()) a->SetTrigger("Alarm");
  }
  timer += Time::deltaTime();
  if (timer > 1) {
    --countDown;
    // The count has already gone down here, so the haptics come at 4, 3, 2, 1 and 0, not at 5.
    if (countDown <= kWarnAt - 1)
      if (auto* h = Haptic()) h->HapticButtonClick();
    if (Text* t = countDownText.Get()) t->text = std::to_string(countDown);
    timer = 0;
  }
}

void OfficeManager::StopRotation() {
  // The paper counts only while the search runs: not under the start menu, nor after the end.
  if (!searchStarted) return;
  isFound = true;
  if (auto* h = Haptic()) h->HapticCardEntering();
  SetActive(tutorialObject, true);
  if (Text* t = tutorialText.Get()) t->text = kTypeHint;
  if (CameraScript* c = camScript.Get()) c->RotateToCodeScreen();
  BringKeyPad();
  SetActive(finger, false);
}

void OfficeManager::StartedRotating() { SetActive(finger, false); }

// With the code 4821, keying 4, 8, 2, 1 wins on the last digit. After 4825 nothing happens and
// further digits are ignored until -1 takes the 5 off.
void OfficeManager::KeyPress(int index) {
  if (keyedString.size() < kCodeLength && index >= 0 && index <= 9) {
    keyedString += static_cast<char>('0' + index);
    SetActive(tutorialObject, false);
    if (keyedString == codeString) EndLevel(true);
  } else if (index == -1) {
    if (!keyedString.empty()) keyedString.pop_back();
  }
  RefreshCells();
}

// Cells past the typed digits show a star, so "48" reads 4, 8, *, *.
void OfficeManager::RefreshCells() {
  for (size_t i = 0; i < pcCodeTexts.size(); ++i)
    if (Text* t = pcCodeTexts[i].Get()) t->text = i < keyedString.size() ? std::string(1, keyedString[i]) : "*";
}

void OfficeManager::BringKeyPad() {
  if (Transform* k = keyPad.Get()) DOLocalMoveZ(*k, kKeyPadInZ, kKeyPadSeconds);
}

void OfficeManager::SendKeyPad() {
  if (Transform* k = keyPad.Get()) DOLocalMoveZ(*k, kKeyPadAwayZ, kKeyPadSeconds);
}

void OfficeManager::ChangeScreen(int index) {
  for (size_t i = 0; i < screens.size(); ++i) SetActive(screens[i], static_cast<int>(i) == index);
}

void OfficeManager::EndLevel(bool success) {
  // Digits can still arrive after a loss, and a late correct code must not turn it into a win.
  if (ended()) return;
  searchStarted = false;
  SendKeyPad();
  BonusMenu::EndLevel(success);
  if (success) {
    if (CameraScript* c = camScript.Get()) c->ZoomToScreen();
    ChangeScreen(1);
    if (Animator* a = lightAnimator.Get()) a->SetBool("Alarm", false);
  } else {
    if (Animator* a = lightAnimator.Get()) a->SetBool("Alarm", true);
    ChangeScreen(2);
    Invoke("OpenDoor", 1.0f, [this] { OpenDoor(); });
  }
}

void OfficeManager::OpenDoor() {
  // After a loss the door starts to open one second later and takes another second, and
  // ActivateEndMenu waits for it. Without a door it is called at once; the camera and guard start
  // without waiting either way.
  if (Transform* d = door.Get())
    DORotate(*d, kDoorOpenEuler, 1.0f)->OnComplete([this] { ActivateEndMenu(); });
  else
    ActivateEndMenu();
  if (CameraScript* c = camScript.Get()) c->RotateToDoor();
  if (Animator* a = securityAnimator.Get()) a->SetTrigger("Angry");
}
