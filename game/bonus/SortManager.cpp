/*
 * Deals shuffled money bundles into stacks and runs the tap game that sorts them. Start fills
 * stackObjects, which records where each bundle lies; PlaceAll and the tweens make the scene
 * follow it. ClickSlot is the way in for taps and goes to PickUp or Drop by the held flag, with
 * the bundle in moneyHeld between the two. When a dropped bundle has landed, CheckEnd tests the
 * array and Won closes the level. Taps move nothing until StartSorting has set gameStarted.
 */
#include "game/bonus/SortManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/FingerMotion.h"
#include "game/bonus/StackObject.h"
#include "game/core/MyExtensions.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"

using namespace engine;

namespace {
void ButtonHaptic() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
}
}  // namespace

void SortManager::Created() {
  SetActive(startMenu, true);
  SetActive(tutorialObject, false);
  SetActive(finger, false);
  SetActive(endLevelMenu, false);
  SetActive(skipLevelButton, false);
  Invoke("ActivateSkipButton", 5.0f, [this] { ActivateSkipButton(); });
}

void SortManager::Start() {
  const size_t h = static_cast<size_t>(stackHeight);
  stackObjects.assign(h, std::vector<Ref<StackObject>>(h));
  // Each kind gets stackHeight - 1 copies. With height 3, three kinds and three slots that makes 6
  // bundles, which exactly fill two stacks and leave the last slot free.
  for (int32_t n = 0; n < stackHeight - 1; ++n)
    for (const MoneyType& kind : moneyTypes)
      if (GameObject* go = Instantiate(kind.itemObject, nullptr, {0, 0, 0}, Quaternion::identity()))
        moneyToDistrubute.emplace_back(go);
  MyExtensions::Shuffle(moneyToDistrubute);
  const size_t filled = slots.empty() ? 0 : std::min(slots.size() - 1, h);
  for (size_t s = 0; s < filled; ++s)
    for (size_t i = 0; i < h; ++i) {
      // The shuffled list is cut into runs of h: with h = 3, level 2 of slot 1 takes entry 5.
      // Where the list runs out, the place stays null.
      const size_t k = i + s * h;
      if (k >= moneyToDistrubute.size() || !moneyToDistrubute[k]) continue;
      stackObjects[s][i] = moneyToDistrubute[k]->GetComponent<StackObject>();
    }
  PlaceAll();
}

// Level 2 lies 2 * 0.15 = 0.30 above its slot. A bundle in hand is not in the array, so it is not
// moved.
void SortManager::PlaceAll() {
  for (size_t s = 0; s < stackObjects.size() && s < slots.size(); ++s)
    for (size_t i = 0; i < stackObjects[s].size(); ++i)
      if (StackObject* o = stackObjects[s][i].Get())
        o->transform()->SetPosition(slots[s]->position() + Vector3{0, kLevelHeight * static_cast<float>(i), 0});
}

void SortManager::StartSorting() {
  // gameStarted alone would not be enough to refuse a late press, because Won clears it again.
  if (gameStarted || startMenuClosed) return;
  OpenTutorial();
  gameStarted = true;
}

void SortManager::ActivateSkipButton() {
  // The timer runs from creation, so the level may already be over when it fires.
  if (!ended()) SetActive(skipLevelButton, true);
}

void SortManager::WatchAdToSkip() {
  if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::SkipBonusLevel);
}

// Scans down from the highest level and gives -1 for an empty stack or a bad index. Drop relies on
// that -1: adding one gives level 0, the first free place.
int32_t SortManager::GetTopOfStack(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= stackObjects.size()) return -1;
  const auto& stack = stackObjects[static_cast<size_t>(index)];
  for (int32_t i = static_cast<int32_t>(stack.size()) - 1; i >= 0; --i)
    if (stack[static_cast<size_t>(i)]) return i;
  return -1;
}

float SortManager::SlotY(int32_t index) const { return slots[static_cast<size_t>(index)]->position().y; }

void SortManager::ClickSlot(int32_t index) {
  // One tap is taken per `time` seconds. The lock is set before the other checks, so a tap that is
  // refused below uses it up too. The default 0.5 s equals the two kMove steps of a drop.
  if (state) return;
  state = true;
  Invoke("StateTime", time, [this] { StateTime(); });
  if (!gameStarted) return;
  // PickUp, Drop and SlotY index both arrays without checking, so this test has to cover both
  // lengths.
  if (index < 0 || static_cast<size_t>(index) >= slots.size() || static_cast<size_t>(index) >= stackObjects.size())
    return;
  if (held) {
    Log::Debug("3333");
    Drop(index);
  } else {
    Log::Debug("222");
    PickUp(index);
  }
}

void SortManager::PickUp(int32_t index) {
  ButtonHaptic();
  const int32_t top = GetTopOfStack(index);
  // An empty slot leaves held false, so the next tap is again a pick-up.
  if (top < 0) return;
  if (tutorialText) tutorialText->text = "点击区域放置";
  NextTutorial();
  lastStack = index;
  held = true;
  moneyHeld = stackObjects[static_cast<size_t>(index)][static_cast<size_t>(top)];
  // The place is cleared at once, so GetTopOfStack no longer counts the bundle and putting it back
  // on the same slot finds its old level.
  stackObjects[static_cast<size_t>(index)][static_cast<size_t>(top)] = nullptr;
  if (StackObject* o = moneyHeld.Get()) DOMoveY(*o->transform(), SlotY(index) + kLift, kMove);
}

void SortManager::Drop(int32_t index) {
  // If the bundle no longer exists, held must still be cleared, or later taps would keep coming
  // here instead of picking up.
  StackObject* o = moneyHeld.Get();
  if (!o) {
    held = false;
    return;
  }
  Transform* t = o->transform();
  // First free level: a stack whose top is 1 gives 2, and a full stack of height 3 gives 3, which
  // fails the test below.
  const int32_t a = GetTopOfStack(index) + 1;
  if (a < stackHeight) {
    stackObjects[static_cast<size_t>(index)][static_cast<size_t>(a)] = moneyHeld;
    moneyHeld = nullptr;
    held = false;
    // The array is already up to date; the bundle slides across at its present height, then sinks.
    // The win test waits for the landing.
    Tweens::Sequence()
        ->Append(DOMoveX(*t, slots[static_cast<size_t>(index)]->position().x, kMove))
        ->Append(DOMoveY(*t, SlotY(index) + kLevelHeight * static_cast<float>(a), kMove))
        ->SetTarget(static_cast<const Object*>(t))
        ->OnComplete([this] { CheckEnd(); });
    NextTutorial();
  } else {
    // A full slot: the bundle hops and settles over the stack it came from, still in hand.
    const float back = SlotY(index) + kLevelHeight * static_cast<float>(GetTopOfStack(lastStack) + 1);
    // held and moneyHeld stay as they are, so the next tap tries Drop again.
    Tweens::Sequence()
        ->Append(DOMoveY(*t, t->position().y + 0.25f, kMove))
        ->Append(DOMoveY(*t, back, kMove))
        ->SetTarget(static_cast<const Object*>(t));
  }
  if (tutorialText) tutorialText->text = "点击拿起资金";
}

// PickUp and a successful Drop both advance the count. At 1 the finger moves 366 to the right and
// shows; at other counts it is hidden.
void SortManager::NextTutorial() {
  tutorialIndex += 1;
  if (tutorialIndex == 1) {
    if (finger) {
      if (auto* motion = finger->GetComponent<FingerMotion>())
        motion->Shift({366, 0});
      else if (RectTransform* rt = finger->transform()->AsRect())
        rt->anchoredPosition += Vector2{366, 0};
    }
    SetActive(finger, true);
  } else {
    SetActive(finger, false);
  }
}

// Comparing with the bottom bundle is enough because stacks fill without gaps. Empty upper levels
// are ignored, so codes 2, 2, none pass, but a wholly empty stack fails the test.
bool SortManager::IsSorted() const {
  if (stackObjects.empty()) return false;
  for (const auto& stack : stackObjects) {
    if (stack.empty() || !stack[0]) return false;
    for (const auto& o : stack)
      if (o && o->colorCode != stack[0]->colorCode) return false;
  }
  return true;
}

void SortManager::CheckEnd() {
  ButtonHaptic();
  if (IsSorted()) Won();
}

void SortManager::Won() {
  if (ended()) return;
  SetActive(skipLevelButton, false);
  // ClickSlot moves nothing while this is false.
  gameStarted = false;
  EndLevel(true);
}
