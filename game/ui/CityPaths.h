#pragma once
// The paths of the city view's objects that others reach (the tests): the city's builder names
// its objects from these, so renaming one is one edit here. The real-estate shop shows the
// shops' panel (ShopPaths).
//
//   GameObject::Find(CityPaths::Lot(9) + "/" + CityPaths::kBillboard);
#include <string>

#include "game/ui/ObjectPath.h"

struct CityPaths {
  static constexpr const char* kCity = "City";
  // The shop's own object, holding its RealEstateShop.
  static constexpr const char* kRealEstateShop = "RealEstateShop";
  // Relative to a lot: its for-sale board, shown until the lot is bought.
  static constexpr const char* kBillboard = "Billboard";

  // Lot i of the city, which holds its board and its building.
  static std::string LotName(int i) { return "Lot" + std::to_string(i); }
  static std::string Lot(int i) { return std::string(kCity) + "/" + LotName(i); }
};
