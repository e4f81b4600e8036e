#pragma once
// The paths of the home view's objects that others reach (the tests, the bot): the home's
// builder names its objects from these, so renaming one is one edit here and the compiler checks
// that every path still sits under its parent's. The models on the grounds (a house, a boat, a
// car on its spot) carry the names the catalogue gives them.
//
//   h.Click(HomePaths::kStore);
//   GameObject::Find(HomePaths::CarSpot(0));
#include <string>

#include "game/ui/ObjectPath.h"

struct HomePaths {
  // The object holding the HomeManager, and the camera's holder that drifts along the grounds.
  static constexpr const char* kManager = "HomeManager";
  static constexpr const char* kCameraHolder = "CameraHolder";

  static constexpr const char* kGrounds = "Grounds";
  static constexpr const char* kHouses = "Grounds/Houses";                  // one model per house, the one in use shown
  static constexpr const char* kParkingLots = "Grounds/ParkingLots";        // one per house: the car in use
  static constexpr const char* kCarSpots = "Grounds/CarSpots";              // the other cars
  static constexpr const char* kCharacterSpots = "Grounds/CharacterSpots";  // one group per house
  static constexpr const char* kPlaneSpots = "Grounds/PlaneSpots";
  static constexpr const char* kBoats = "Grounds/Boats";        // one model per boat, the owned shown
  static constexpr const char* kShowcase = "Grounds/Showcase";  // the jewellery's shelves
  static constexpr const char* kShowcaseRear = "Grounds/Showcase/Rear";

  static constexpr const char* kCanvas = "HomeUI";
  static constexpr const char* kBack = "HomeUI/Back";
  static constexpr const char* kStore = "HomeUI/Store";  // opens the store menu
  static constexpr const char* kStoreMenu = "HomeUI/StoreMenu";
  static constexpr const char* kStoreClose = "HomeUI/StoreMenu/Close";
  // The store menu's button to each shop.
  static constexpr const char* kCarShop = "HomeUI/StoreMenu/CarShop";
  static constexpr const char* kHouseShop = "HomeUI/StoreMenu/HouseShop";
  static constexpr const char* kPlaneShop = "HomeUI/StoreMenu/PlaneShop";
  static constexpr const char* kBoatShop = "HomeUI/StoreMenu/BoatShop";
  static constexpr const char* kBlingShop = "HomeUI/StoreMenu/BlingShop";
  static constexpr const char* kCharShop = "HomeUI/StoreMenu/CharShop";
  // Relative to a shop's button: its icon, and the mark lit when something there is affordable.
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kExclamation = "Exclamation";
  static constexpr const char* kCarShopMark = "HomeUI/StoreMenu/CarShop/Exclamation";
  static constexpr const char* kHappyWeekend = "HomeUI/HappyWeekend";  // the weekend's greeting
  static constexpr const char* kHappyWeekendStar = "HomeUI/HappyWeekend/Star";

  // The names of the numbered points the grounds are laid out with.
  static std::string ParkingLotName(int house) { return "ParkingLot" + std::to_string(house); }
  static std::string HouseGroupName(int house) { return "House" + std::to_string(house); }
  static std::string SpotName(int i) { return "Spot" + std::to_string(i); }
  static std::string RowName(int shelf) { return "Row" + std::to_string(shelf); }
  static std::string PlaceName(int place) { return "Place" + std::to_string(place); }

  static std::string ParkingLot(int house) { return std::string(kParkingLots) + "/" + ParkingLotName(house); }
  static std::string CarSpot(int i) { return std::string(kCarSpots) + "/" + SpotName(i); }
  // Spot 0 is at the door of the house shown, the others on its lawn.
  static std::string CharacterSpot(int house, int i) {
    return std::string(kCharacterSpots) + "/" + HouseGroupName(house) + "/" + SpotName(i);
  }
  static std::string PlaneSpot(int i) { return std::string(kPlaneSpots) + "/" + SpotName(i); }
  // A place on the showcase's shelf (one shelf per kind of jewellery).
  static std::string ShowcasePlace(int shelf, int place) {
    return std::string(kShowcase) + "/" + RowName(shelf) + "/" + PlaceName(place);
  }
};

static_assert(ObjectPath::Parent(HomePaths::kHouses) == HomePaths::kGrounds);
static_assert(ObjectPath::Parent(HomePaths::kParkingLots) == HomePaths::kGrounds);
static_assert(ObjectPath::Parent(HomePaths::kCarSpots) == HomePaths::kGrounds);
static_assert(ObjectPath::Parent(HomePaths::kCharacterSpots) == HomePaths::kGrounds);
static_assert(ObjectPath::Parent(HomePaths::kPlaneSpots) == HomePaths::kGrounds);
static_assert(ObjectPath::Parent(HomePaths::kBoats) == HomePaths::kGrounds);
static_assert(ObjectPath::Parent(HomePaths::kShowcase) == HomePaths::kGrounds);
static_assert(ObjectPath::Parent(HomePaths::kShowcaseRear) == HomePaths::kShowcase);
static_assert(ObjectPath::Parent(HomePaths::kBack) == HomePaths::kCanvas);
static_assert(ObjectPath::Parent(HomePaths::kStore) == HomePaths::kCanvas);
static_assert(ObjectPath::Parent(HomePaths::kStoreMenu) == HomePaths::kCanvas);
static_assert(ObjectPath::Parent(HomePaths::kStoreClose) == HomePaths::kStoreMenu);
static_assert(ObjectPath::Parent(HomePaths::kCarShop) == HomePaths::kStoreMenu);
static_assert(ObjectPath::Parent(HomePaths::kHouseShop) == HomePaths::kStoreMenu);
static_assert(ObjectPath::Parent(HomePaths::kPlaneShop) == HomePaths::kStoreMenu);
static_assert(ObjectPath::Parent(HomePaths::kBoatShop) == HomePaths::kStoreMenu);
static_assert(ObjectPath::Parent(HomePaths::kBlingShop) == HomePaths::kStoreMenu);
static_assert(ObjectPath::Parent(HomePaths::kCharShop) == HomePaths::kStoreMenu);
static_assert(ObjectPath::Parent(HomePaths::kCarShopMark) == HomePaths::kCarShop);
static_assert(ObjectPath::Leaf(HomePaths::kCarShopMark) == HomePaths::kExclamation);
static_assert(ObjectPath::Parent(HomePaths::kHappyWeekend) == HomePaths::kCanvas);
static_assert(ObjectPath::Parent(HomePaths::kHappyWeekendStar) == HomePaths::kHappyWeekend);
