#pragma once
// Every possession the game sells, as data: names, prices, weekly rents and the models. The
// economy behind the prices is written down in ARCHITECTURE.md ("The economy").
#include <cstdint>
#include <string>
#include <vector>

#include "game/possessions/DashboardManager.h"
#include "game/possessions/Item.h"

class Catalogue {
 public:
  // Positions of the kinds in the possession catalogue's item lists. 0 to 4 are fixed by the
  // controller's rent, marker and gift rules; 8 is left out of net worth (characters have no
  // resale value).
  enum Position : int32_t {
    kRealEstate = 0,
    kBoats = 1,
    kPlanes = 2,
    kBitcoin = 3,  // no items: the statistics row of the coins
    kCars = 4,
    kHouses = 5,
    kWatches = 6,
    kNecklaces = 7,
    kChars = 8,
    kRings = 9,
    kGlasses = 10,
    kListCount = 11,
  };

  static const std::vector<Item>& RealEstate();
  static const std::vector<Item>& Boats();
  static const std::vector<Item>& Planes();
  static const std::vector<Item>& Cars();
  static const std::vector<Item>& Houses();
  static const std::vector<Item>& Chars();
  // The trading computers, one per machine tier; price = the day from which it can be unlocked.
  static const std::vector<Item>& Computers();
  // The jewellery categories, in shop order: watch, necklace, ring, glass.
  struct Jewellery {
    std::string name;  // category name on its button
    std::string key;   // purchase-status key
    const std::vector<Item>* items;
  };
  static const std::vector<Jewellery>& JewelleryCategories();
  static const std::vector<Item>& Watches();
  static const std::vector<Item>& Necklaces();
  static const std::vector<Item>& Rings();
  static const std::vector<Item>& Glasses();

  // All kinds in their positions, for the possession catalogue.
  static std::vector<DashboardManager::ItemList> Lists();
};
