/*
 * Builds the home scene from saved preferences, then runs its camera drift, store menu and exits.
 * Start loads the item-in-use indices and ownership strings into fields that CreateBoughtItems
 * reads, so the loading has to come first. An ownership string has one character per catalogue
 * position, and '1' means owned. Spots are filled in order, and a row ends when its spots run out.
 * The exits to the shops and back to the game all pass through Leave, which stops the tweens
 * before the scene changes.
 */
#include "game/possessions/HomeManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Consts.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"
#include "game/trading/CameraScript.h"

using namespace engine;
using Zed::Constants::Consts;

namespace {

std::string Selected(const char* kind) { return std::string(kind) + Consts::SELECTED; }

// A position past the end of the string reads as not owned, so a string saved for a shorter
// catalogue needs no padding. With "101", positions 0 and 2 are owned and position 3 is not.
bool Owned(const std::string& status, size_t p) { return p < status.size() && status[p] == '1'; }

// Null covers both a missing list and a spot past its end. The loops in CreateBoughtItems take it
// as "no room left" and stop.
Transform* Spot(const std::vector<HomeManager::TransformList>& lists, size_t list, size_t spot) {
  if (list >= lists.size() || spot >= lists[list].points.size()) return nullptr;
  return lists[list].points[spot].Get();
}

// A copy of the item's model standing on the spot.
void PlaceAt(const Item& item, Transform* spot) {
  if (spot && item.itemObject) Instantiate(item.itemObject, spot);
}

}  // namespace

void HomeManager::Start() {
  houseIndex = PlayerPrefs::GetInt(Selected(Consts::HOUSE), 0);
  // The default of -1 means no car is in use, and the parking lot then stays empty. House and
  // character default to entry 0 instead.
  carIndex = PlayerPrefs::GetInt(Selected(Consts::CAR), -1);
  charIndex = PlayerPrefs::GetInt(Selected(Consts::CHAR), 0);
  houseString = PlayerPrefs::GetString(Consts::HOUSE, "");
  planeString = PlayerPrefs::GetString(Consts::PLANE, "");
  carString = PlayerPrefs::GetString(Consts::CAR, "");
  boatString = PlayerPrefs::GetString(Consts::BOAT, "");
  // A stored index outside the catalogue (an edited or older save) shows the first house.
  if (houseIndex < 0 || houseIndex >= static_cast<int32_t>(houses.size())) houseIndex = 0;

  for (size_t i = 0; i < houses.size(); ++i) SetActive(houses[i], static_cast<int32_t>(i) == houseIndex);
  if (carIndex >= 0 && carIndex < static_cast<int32_t>(cars.size()) &&
      static_cast<size_t>(houseIndex) < parkingLots.size())
    // Checked reads: an index the guard above lets through by mistake is a fault, not a read
    // past the end.
    PlaceAt(cars.at(static_cast<size_t>(carIndex)), parkingLots.at(static_cast<size_t>(houseIndex)).Get());

  if (cameraScript) cameraScript->ShowcaseHouse();
  CreateBoughtItems();
  StartCameraDrift();

  // Hidden before the weekend check below, since hiding it afterwards would undo what WeekendPopup
  // shows.
  if (happyWeekend) happyWeekend->gameObject()->SetActive(false);
  UIManager* ui = UIManager::instance;
  if (ui && ui->IsWeekend()) WeekendPopup();
  if (ui) {
    ui->ShowMoneyBar();
    ui->ShowFreeMoneyRewardButton(true);
  }
}

void HomeManager::CreateBoughtItems() {
  // Other owned cars, the car in use excepted.
  size_t spot = 0;
  for (size_t p = 0; p < carString.size() && p < cars.size(); ++p) {
    // The spot advances only when a car is placed, so skipped cars leave no gap in the row. With
    // carString "1011" and carIndex 0, cars 2 and 3 take spots 0 and 1.
    if (static_cast<int32_t>(p) == carIndex || !Owned(carString, p)) continue;
    Transform* at = Spot(carPointArray, 0, spot);
    if (!at) break;
    PlaceAt(cars[p], at);
    ++spot;
  }

  // The character in use at spot 0 of this house, the others from spot 1.
  const auto house = static_cast<size_t>(std::max(houseIndex, 0));
  // Placed without looking at the ownership string, so the default character 0 appears even when
  // nothing has been saved yet.
  if (charIndex >= 0 && static_cast<size_t>(charIndex) < chars.size())
    PlaceAt(chars[static_cast<size_t>(charIndex)], Spot(charPointArray, house, 0));
  const std::string charString = PlayerPrefs::GetString(Consts::CHAR, "");
  spot = 1;
  for (size_t p = 0; p < charString.size() && p < chars.size(); ++p) {
    if (!Owned(charString, p) || static_cast<int32_t>(p) == charIndex) continue;
    Transform* at = Spot(charPointArray, house, spot);
    if (!at) break;
    PlaceAt(chars[p], at);
    ++spot;
  }

  spot = 0;
  for (size_t p = 0; p < planeString.size() && p < planes.size(); ++p) {
    if (!Owned(planeString, p)) continue;
    Transform* at = Spot(planePointArray, 0, spot);
    if (!at) break;
    PlaceAt(planes[p], at);
    ++spot;
  }

  // Boats are models already in the scene rather than copies, so the loop covers the whole list
  // and also switches the unowned ones off.
  for (size_t p = 0; p < boats.size(); ++p) SetActive(boats[p], Owned(boatString, p));
}

void HomeManager::StartCameraDrift() {
  if (!cameraHolder) return;
  Transform* holder = cameraHolder.Get();
  // Along the grounds to the garage row and back, turning toward the house as it goes, so the
  // house stays in frame while the cars and people beside it come into view.
  DOMove(*holder, transform()->position() + kDriftOffset, kDriftSeconds)
      ->SetEase(Ease::InOutSine)
      ->SetLoops(-1, LoopType::Yoyo);
  // Same duration, easing and looping as the move, so the turn and the travel reach both ends
  // together.
  DORotate(*holder, {0, kDriftYaw, 0}, kDriftSeconds)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
}

void HomeManager::WeekendPopup() {
  if (UIManager::instance) UIManager::instance->SetWeekendOff();
  if (happyWeekend) {
    Transform* popup = happyWeekend.Get();
    // Scaled to zero before it is activated, so the popup grows from nothing instead of flashing
    // at full size.
    popup->SetLocalScale({0, 0, 0});
    popup->gameObject()->SetActive(true);
    DOScale(*popup, 1.0f, 1.0f)->SetEase(Ease::OutBounce)->OnComplete([this] {
      Invoke("HideWeekend", 2.0f, [this] {
        if (happyWeekend) happyWeekend->gameObject()->SetActive(false);
      });
    });
  }
  // OpenStoreMenu starts its own 2 second timer that hides the greeting. The one above starts only
  // after the 1 second bounce, so the earlier timer decides how long the greeting shows.
  OpenStoreMenu();
}

void HomeManager::UpdateMarkers() {
  UIManager* ui = UIManager::instance;
  auto mark = [&](size_t i, bool on) {
    // A list with fewer than four marks is accepted, and the surplus results are dropped. Without
    // a UIManager the marks are switched off.
    if (i < exclamations.size()) SetActive(exclamations[i], on);
  };
  mark(0, ui && ui->CheckAvaialblePurchase(8));
  mark(1, ui && (ui->CheckAvaialblePurchase(6) || ui->CheckAvaialblePurchase(7)));
  mark(2, ui && ui->CheckAvaialblePurchase(4));
  mark(3, ui && ui->CheckAvaialblePurchase(5));
}

void HomeManager::OpenStoreMenu() {
  UpdateMarkers();
  Invoke("CloseWeekend", 2.0f, [this] {
    if (happyWeekend) happyWeekend->gameObject()->SetActive(false);
  });
  if (storeMenu) DOAnchorPosY(*storeMenu, kStoreOpenY, 0.5f, true)->SetEase(Ease::OutBack);
}

void HomeManager::CloseStore() {
  if (storeMenu) DOAnchorPosY(*storeMenu, kStoreClosedY, 0.5f)->SetEase(Ease::OutBack);
}

void HomeManager::Leave(int32_t scene) {
  // The drift loops without end and would otherwise keep driving a transform of the scene being
  // left. KillAll is not limited to this object's tweens.
  context().Get<TweenManager>().KillAll();
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
  if (UIManager::instance) UIManager::instance->SelectScene(scene);
}

void HomeManager::GoBack() { Leave(static_cast<int32_t>(UIManager::Scenes::Gameplay)); }
void HomeManager::GoCarShop() { Leave(static_cast<int32_t>(UIManager::Scenes::CarShop)); }
void HomeManager::GoHouseShop() { Leave(static_cast<int32_t>(UIManager::Scenes::HouseShop)); }
void HomeManager::GoPlaneShop() { Leave(static_cast<int32_t>(UIManager::Scenes::PlaneShop)); }
void HomeManager::GoBlingShop() { Leave(static_cast<int32_t>(UIManager::Scenes::BlingShop)); }
void HomeManager::GoBoatShop() { Leave(static_cast<int32_t>(UIManager::Scenes::BoatShop)); }
void HomeManager::GoCharShop() { Leave(static_cast<int32_t>(UIManager::Scenes::CharShop)); }
