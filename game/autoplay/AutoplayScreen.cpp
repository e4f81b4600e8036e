/*
 * Turns a plan's choice into pointer events spread over frames, and reads the live world through
 * the driver. Press, Hold and Drag put the pointer down at once and store the rest in press_ or
 * drag_; each later Step moves or releases the pointer and then starts the pause in cooldown_. The
 * bot is free to look again once Step returns false. The press methods that take an object, path
 * or name return false without sending a pointer event when the target can't be hit, so plans can
 * chain fallbacks on them.
 */
#include "game/autoplay/AutoplayScreen.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Faults.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"
#include "game/ui/GiftWindowPaths.h"
#include "game/ui/PersistentUiPaths.h"

using namespace engine;
using Scenes = UIManager::Scenes;

AutoplayScreen::AutoplayScreen(HeadlessDriver& driver) : driver_(driver) {}

int AutoplayScreen::scene() const { return driver_.engine().world().activeScene; }

bool AutoplayScreen::IsBonusLevel(int scene) {
  switch (static_cast<Scenes>(scene)) {
    case Scenes::InfoTheft:
    case Scenes::UploadVirus:
    case Scenes::SortMoney:
    case Scenes::UntangleGraph:
    case Scenes::RotateGraph:
    case Scenes::GraphRace:
    case Scenes::SafeCrack:
    case Scenes::FakeMoney:
      return true;
    default:
      return false;
  }
}

UIManager* AutoplayScreen::ui() const { return UIManager::instance; }

GameManager* AutoplayScreen::game() const { return GameManager::instance; }

int32_t AutoplayScreen::OwnedItems() const {
  // The purchase-status strings of every kind a player can own.
  static constexpr const char* kOwnedKeys[] = {"house",      "car",   "boat",     "plane", "char",
                                               "realestate", "watch", "necklace", "ring",  "glass"};
  int32_t n = 0;
  for (const char* key : kOwnedKeys) {
    const std::string s = PlayerPrefs::GetString(key, "");
    // Each '1' in a string counts as one owned item, so "0110" adds 2.
    n += static_cast<int32_t>(std::count(s.begin(), s.end(), '1'));
  }
  return n;
}

GameObject* AutoplayScreen::Find(const std::string& path) const { return GameObject::Find(path); }

GameObject* AutoplayScreen::FindNamed(const std::string& name) const {
  for (const auto& go : driver_.engine().world().objects())
    if (go->name == name && go->activeInHierarchy()) return go.get();
  return nullptr;
}

// An object without a Button still passes if it is active; this lets plans press plain scene
// objects such as the bills in FakeMoneyPlan.
bool AutoplayScreen::Pressable(GameObject* go) {
  if (!Active(go)) return false;
  if (auto* b = go->GetComponent<Button>()) return b->interactable();
  return true;
}

AutoplayScreen::Window AutoplayScreen::TopWindow() const {
  // The order is the priority: when several windows show, the earliest entry is the one returned.
  static constexpr std::pair<Window, const char*> kWindows[] = {
      {Window::WelcomeBack, PersistentUiPaths::kWelcomeBack},
      {Window::TradeUpgrade, PersistentUiPaths::kTradeUpgrade},
      {Window::Rent, PersistentUiPaths::kRentMenu},
      {Window::Stats, PersistentUiPaths::kStatsWindow},
      {Window::Wheel, GiftWindowPaths::kWindow}};
  for (const auto& [window, path] : kWindows)
    if (Shows(path)) return window;
  return Window::None;
}

bool AutoplayScreen::SeesWorld() const { return Camera::main() != nullptr; }

// Needs a main camera, so check SeesWorld before calling.
Vector2 AutoplayScreen::ScreenPoint(Vector3 world) const {
  const Vector3 s = Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

std::string AutoplayScreen::DescribeButtons() const {
  std::string out;
  for (const auto& go : driver_.engine().world().objects()) {
    Button* b = go->GetComponent<Button>();
    if (!b || !Active(go.get()) || !b->interactable()) continue;
    out += (out.empty() ? "" : ", ") + Faults::PathOf(go.get());
  }
  return out.empty() ? "no button is up" : "buttons up: " + out;
}

// ---- pressing ----

bool AutoplayScreen::Press(GameObject* go, int holdFrames) {
  if (!Pressable(go)) return false;
  Vector2 p;
  if (!HeadlessDriver::ScreenPointOf(go, p)) return false;
  // A target that has scrolled or slid off the screen is refused, as a player couldn't touch it.
  if (p.x < 0 || p.y < 0 || p.x > Screen::kWidth || p.y > Screen::kHeight) return false;
  Hold(p, holdFrames);
  return true;
}

bool AutoplayScreen::PressPath(const std::string& path, int holdFrames) { return Press(Find(path), holdFrames); }

bool AutoplayScreen::PressNamed(const std::string& name, int holdFrames) { return Press(FindNamed(name), holdFrames); }

bool AutoplayScreen::PressOfferPath(const std::string& path) {
  // The offer is marked as tried only after a press went out, so one that isn't up yet can still
  // be taken on a later look.
  if (offerTried_ || !PressPath(path)) return false;
  offerTried_ = true;
  return true;
}

bool AutoplayScreen::PressOfferNamed(const std::string& name) {
  if (offerTried_ || !PressNamed(name)) return false;
  offerTried_ = true;
  return true;
}

void AutoplayScreen::Hold(Vector2 p, int frames) {
  driver_.PointerMove(p);
  driver_.PointerDown(p);
  // At least one frame, so the release always falls in a later Step than the press.
  press_ = {true, p, std::max(1, frames)};
}

void AutoplayScreen::HoldAndSlide(Vector2 p, int frames, Vector2 by) {
  Hold(p, frames);
  press_.drag = true;
  press_.dragBy = by;
}

void AutoplayScreen::Drag(Vector2 from, Vector2 to, int frames) {
  driver_.PointerMove(from);
  driver_.PointerDown(from);
  drag_ = {true, from, to, std::max(1, frames), 0};
}

// ---- the clock ----

bool AutoplayScreen::Step(float dt) {
  if (drag_.active) {
    ++drag_.done;
    // The fraction is capped at 1 because the drag runs on after reaching its end point.
    const float f = std::min(1.0f, static_cast<float>(drag_.done) / static_cast<float>(drag_.frames));
    driver_.PointerMove(drag_.from + (drag_.to - drag_.from) * f);
    // The pointer rests on the target before letting go: with 10 frames it arrives on step 10 and
    // is released on step 13.
    if (drag_.done >= drag_.frames + 3) {
      driver_.PointerUp(drag_.to);
      drag_.active = false;
      cooldown_ = 0.5f;  // the snap
    }
    return true;
  }
  if (press_.active) {
    // The slide happens once, on the first Step after the press, and before the release check, so
    // even a one-frame hold moves before it lets go.
    if (press_.drag) {
      press_.drag = false;
      press_.point = press_.point + press_.dragBy;
      driver_.PointerMove(press_.point);
    }
    if (--press_.framesLeft <= 0) {
      driver_.PointerUp(press_.point);
      press_.active = false;
      cooldown_ = kPressGap;
    }
    return true;
  }
  // The step that uses up the pause still returns true: 0.12 s at 0.05 s a frame blocks three
  // steps, and the fourth allows a look.
  if (cooldown_ > 0) {
    cooldown_ -= dt;
    return true;
  }
  return false;
}

void AutoplayScreen::EndLook() {
  // A press sets its own, longer pause when it is released, so the look gap is needed only when
  // none started.
  if (!press_.active) cooldown_ = kLookGap;
}

// A press or drag under way is left alone, so its release is still sent on the new screen. The
// look count also runs on.
void AutoplayScreen::NewScreen() {
  onScreen_ = 0;
  offerTried_ = false;
  leaving_ = false;
}
