#pragma once
// The paths of the shops' objects that others reach (the tests, the bot, the confetti's clear areas):
// the shop kit names the shared panel from these and each shop scene its shop and its world, so
// renaming one is one edit here and the compiler checks that every path still sits under its
// parent's. The real-estate shop in the city uses the same panel.
//
//   h.Click(ShopPaths::kBuy);
//   GameObject::Find(ShopPaths::Spot(ShopPaths::kMarina, 0));
#include <string>

#include "game/ui/ObjectPath.h"

struct ShopPaths {
  // The panel every shop shows over its world.
  static constexpr const char* kCanvas = "ShopUI";
  static constexpr const char* kBack = "ShopUI/Back";
  static constexpr const char* kMoney = "ShopUI/Money";  // the player's cash, top right
  static constexpr const char* kMoneyAmount = "ShopUI/Money/Amount";
  static constexpr const char* kTitle = "ShopUI/Title";  // the shop's name on its plate
  static constexpr const char* kCard = "ShopUI/Card";    // the bottom card
  static constexpr const char* kName = "ShopUI/Card/Name";
  static constexpr const char* kPrice = "ShopUI/Card/Price";
  static constexpr const char* kBuy = "ShopUI/Card/Buy";
  static constexpr const char* kPrev = "ShopUI/Card/Prev";
  static constexpr const char* kNext = "ShopUI/Card/Next";
  // Added by the boat shop: the party button of an owned boat.
  static constexpr const char* kParty = "ShopUI/Card/Party";
  // Added by the character shop: the hint of the first, free choice.
  static constexpr const char* kAvatarNote = "ShopUI/AvatarNote";

  // Each shop's own object, holding its ShopScript.
  static constexpr const char* kHouseShop = "HouseShop";
  static constexpr const char* kCarShop = "CarShop";
  static constexpr const char* kPlaneShop = "PlaneShop";
  static constexpr const char* kBoatShop = "BoatShop";
  static constexpr const char* kCharShop = "CharShop";
  static constexpr const char* kBlingShop = "BlingShop";
  static constexpr const char* kPcShop = "PcShop";

  // Each shop's world, which holds one display spot per item (Spot).
  static constexpr const char* kStreet = "Street";      // the houses
  static constexpr const char* kShowroom = "Showroom";  // the cars
  static constexpr const char* kAirfield = "Airfield";  // the planes
  static constexpr const char* kMarina = "Marina";      // the boats
  static constexpr const char* kStage = "Stage";        // the characters
  static constexpr const char* kStore = "Store";        // the computers
  static constexpr const char* kCounter = "Counter";    // the jewellery

  // The display spot of item i in a shop's world; also the name a row of spots gives its i-th.
  static std::string SpotName(int i) { return "Spot" + std::to_string(i); }
  static std::string Spot(const char* world, int i) { return std::string(world) + "/" + SpotName(i); }
};

static_assert(ObjectPath::Parent(ShopPaths::kBack) == ShopPaths::kCanvas);
static_assert(ObjectPath::Parent(ShopPaths::kMoney) == ShopPaths::kCanvas);
static_assert(ObjectPath::Parent(ShopPaths::kMoneyAmount) == ShopPaths::kMoney);
static_assert(ObjectPath::Parent(ShopPaths::kTitle) == ShopPaths::kCanvas);
static_assert(ObjectPath::Parent(ShopPaths::kCard) == ShopPaths::kCanvas);
static_assert(ObjectPath::Parent(ShopPaths::kName) == ShopPaths::kCard);
static_assert(ObjectPath::Parent(ShopPaths::kPrice) == ShopPaths::kCard);
static_assert(ObjectPath::Parent(ShopPaths::kBuy) == ShopPaths::kCard);
static_assert(ObjectPath::Parent(ShopPaths::kPrev) == ShopPaths::kCard);
static_assert(ObjectPath::Parent(ShopPaths::kNext) == ShopPaths::kCard);
static_assert(ObjectPath::Parent(ShopPaths::kParty) == ShopPaths::kCard);
static_assert(ObjectPath::Parent(ShopPaths::kAvatarNote) == ShopPaths::kCanvas);
