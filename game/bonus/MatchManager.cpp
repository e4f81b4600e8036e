/*
 * Runs the game of joining flags to banknotes with drawn lines. Created deals the countries and
 * notes, ClickedObject starts a line at the pressed point, Update lets its free end follow the
 * pointer, and AttachToPoint fixes it on the other side and checks for the win. connectionDict
 * maps points to their line, lineDict tells which lines are complete, and lineIndex is the line in
 * hand; a change to one usually needs the others changed too. Points 0 to 2 are flags and the
 * higher ones are notes.
 */
#include "game/bonus/MatchManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bonus/CurrencyArt.h"
#include "game/core/MyExtensions.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"

using namespace engine;

MatchManager* MatchManager::instance = nullptr;

MatchManager::~MatchManager() {
  if (instance == this) instance = nullptr;
}

void MatchManager::Created() {
  instance = this;
  lineIndex = 0;
  SetActive(endLevelMenu, false);
  // The hint and its finger show until the first touch.
  SetActive(tutorialObject, true);
  SetActive(finger, true);
  // Countries 0 to 3 are always in the draw, with one random number from 4 to 7, so the numbers
  // are distinct and no flag is dealt twice.
  countryList = {0, 1, 2, 3, Random::Range(4, Currency::kCountryCount)};
  MyExtensions::Shuffle(countryList);
  countryList.resize(static_cast<size_t>(numberOfSelection));
  moneyList.clear();
  for (int32_t country : countryList) {
    // The pool holds every country, so a match is always found.
    bool any = std::any_of(items.begin(), items.end(),
                           [country](const Currency& c) { return static_cast<int32_t>(c.country) == country; });
    // Without this check the loop below would never end for a country the pool lacks.
    if (!any) continue;
    int32_t k = 0;
    do k = Random::Range(0, static_cast<int32_t>(items.size()));
    while (static_cast<int32_t>(items[static_cast<size_t>(k)].country) != country);
    moneyList.push_back(k);
  }
  // The list holds indexes into items, not country numbers. Its own shuffle separates the order of
  // the notes from that of the flags.
  MyExtensions::Shuffle(moneyList);
  for (int32_t l = 0; l < numberOfSelection; ++l) lineDict[l] = false;
  for (auto& line : lines) SetActive(line ? line->gameObject() : nullptr, false);
  ShowPictures();
  SetActive(skipLevelButton, false);
  Invoke("ActivateSkipButton", 5.0f, [this] { ActivateSkipButton(); });
}

void MatchManager::ShowPictures() {
  for (int32_t i = 0; i < kPoints; ++i) {
    Transform* holder = sprites[static_cast<size_t>(i)].Get();
    if (!holder) continue;
    for (int c = holder->childCount() - 1; c >= 0; --c) Destroy(holder->GetChild(c)->gameObject());
    RectTransform* rt = holder->AsRect();
    const Vector2 size = rt ? rt->sizeDelta : Vector2{200, 130};
    if (i < 3) {
      if (static_cast<size_t>(i) < countryList.size())
        CurrencyArt::MakeFlag(holder, countryList[static_cast<size_t>(i)], {0, 0}, size);
    } else if (static_cast<size_t>(i - 3) < moneyList.size()) {
      CurrencyArt::MakeBanknote(holder, items[static_cast<size_t>(moneyList[static_cast<size_t>(i - 3)])], size);
    }
  }
}

void MatchManager::ActivateSkipButton() {
  // The timer may fire after the level is over, when the button must stay hidden.
  if (!ended()) SetActive(skipLevelButton, true);
}

void MatchManager::WatchAdToSkip() {
  if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::SkipBonusLevel);
}

void MatchManager::StartSorting() {
  isStarted = true;
  gameStarted = true;
  startMenuClosed = true;
  HideTutorial();
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
}

Vector2 MatchManager::Anchor(int32_t point) const {
  RectTransform* rt = attachmentPoints[static_cast<size_t>(point)].Get();
  if (!rt) return {};
  const Vector3 p = rt->position();
  return {p.x, p.y};
}

void MatchManager::DrawLine(int32_t line, Vector2 a, Vector2 b) const {
  if (line < 0 || static_cast<size_t>(line) >= lines.size() || !lines[static_cast<size_t>(line)]) return;
  RectTransform* rt = lines[static_cast<size_t>(line)].Get();
  // The lines live on a full-screen layer whose origin is the screen's lower-left corner.
  const Vector2 d = b - a;
  // From (100, 100) to (400, 500) d is (300, 400): the bar becomes 500 long, is placed at (250,
  // 300) and turns by about 53 degrees.
  rt->sizeDelta = {d.Magnitude(), 12};
  rt->anchoredPosition = a + d * 0.5f;
  rt->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * kRad2Deg});
}

void MatchManager::Unjoin(int32_t line, int32_t except) {
  for (auto it = connectionDict.begin(); it != connectionDict.end();)
    if (it->second == line && it->first != except)
      it = connectionDict.erase(it);
    else
      ++it;
}

void MatchManager::ClickedObject(int32_t p) {
  if (isGameOver || p < 0 || p >= kPoints) return;
  holdIndex = p;
  if (!isStarted) StartSorting();
  // Pressing a point that is already joined picks its line up again: it becomes the line in hand,
  // counts as open and lets go of its points before the new start is recorded.
  if (auto it = connectionDict.find(p); it != connectionDict.end()) {
    lineIndex = it->second;
    lineDict[lineIndex] = false;
    Unjoin(lineIndex);
  }
  connectionDict[p] = lineIndex;
  side = p < 3 ? -1 : 1;
  if (static_cast<size_t>(lineIndex) < lines.size())
    SetActive(lines[static_cast<size_t>(lineIndex)]->gameObject(), true);
  lineStart = Anchor(p);
  lineFinish = lineStart;
  DrawLine(lineIndex, lineStart, lineFinish);
  holdStarted = true;
  if (HapticsManager::instance) HapticsManager::instance->LightClick();
}

void MatchManager::Update() {
  if (isGameOver) return;
  if (holdStarted && Input::GetMouseButton(0)) {
    const Vector3 m = Input::mousePosition();
    lineFinish = {m.x, m.y};
  }
  // Letting go without having joined a point hides the line. AttachToPoint clears holdStarted, so
  // a line it has joined is not hidden here.
  if (holdStarted && !Input::GetMouseButton(0)) {
    holdStarted = false;
    if (static_cast<size_t>(lineIndex) < lines.size())
      SetActive(lines[static_cast<size_t>(lineIndex)]->gameObject(), false);
  }
  DrawLine(lineIndex, lineStart, lineFinish);
}

void MatchManager::AttachToPoint(int32_t q) {
  if (!holdStarted || q == holdIndex || q < 0 || q >= kPoints) return;
  if ((side == -1 && q < 3) || (side == 1 && q >= 3)) return;
  if (auto it = connectionDict.find(q); it != connectionDict.end()) {
    // The point is taken over from line m, which is hidden, counts as open again and loses its
    // other end too; the point the drag began at keeps its entry.
    const int32_t m = it->second;
    if (static_cast<size_t>(m) < lines.size()) SetActive(lines[static_cast<size_t>(m)]->gameObject(), false);
    lineDict[m] = false;
    Unjoin(m, holdIndex);
  }
  connectionDict[q] = lineIndex;
  lineFinish = Anchor(q);
  DrawLine(lineIndex, lineStart, lineFinish);
  holdStarted = false;
  lineDict[lineIndex] = true;
  int32_t open = -1;
  for (auto& [line, complete] : lineDict)
    if (!complete) open = std::max(open, line);
  if (open < 0) {
    // With all lines joined but a wrong pair among them nothing ends; pressing a joined point
    // reopens its line.
    if (PairsMatch()) {
      isGameOver = true;
      EndLevel(true);
    }
  } else {
    lineIndex = open;
  }
  if (HapticsManager::instance) HapticsManager::instance->HapticCardEntered();
}

bool MatchManager::PairsMatch() const {
  for (int32_t l = 0; l < numberOfSelection; ++l) {
    int32_t left = -1, right = -1;
    for (auto& [point, line] : connectionDict) {
      if (line != l) continue;
      if (point < 3 && left < 0) left = point;
      if (point >= 3 && right < 0) right = point;
    }
    if (left < 0 || right < 0) return false;
    if (static_cast<size_t>(right - 3) >= moneyList.size() || static_cast<size_t>(left) >= countryList.size())
      return false;
    // Point 4 is the second note, moneyList[1], and that entry leads to the currency in items
    // whose country must equal the flag's number.
    const Currency& note = items[static_cast<size_t>(moneyList[static_cast<size_t>(right - 3)])];
    if (countryList[static_cast<size_t>(left)] != static_cast<int32_t>(note.country)) return false;
  }
  return true;
}

void MatchManager::EndLevel(bool success) {
  // Once the level has ended, a further call must not run the base's end steps again.
  if (ended()) return;
  SetActive(skipLevelButton, false);
  gameStarted = false;
  BonusMenu::EndLevel(success);
}
