#pragma once
// The paths of the boat party overlay's objects that others reach (the tests). BoatPartyPanel
// names its objects from these, so renaming one is one edit here and the compiler checks that
// every path still sits under its parent's. The party button it adds to the boat shop's card is
// the shop's (ShopPaths::kParty).
//
//   h.Click(BoatPartyPaths::kLeave);
#include <string>

#include "game/ui/ObjectPath.h"

struct BoatPartyPaths {
  static constexpr const char* kCanvas = "BoatParty";
  static constexpr const char* kGauge = "BoatParty/Gauge";
  static constexpr const char* kNeedle = "BoatParty/Gauge/Needle";
  static constexpr const char* kCount = "BoatParty/Count";  // the 3-2-1 before the track starts
  static constexpr const char* kLeave = "BoatParty/Leave";  // ends the party

  // The spinning records, 0 on the left and 1 on the right.
  static std::string RecordName(int i) { return "Record" + std::to_string(i); }
  static std::string Record(int i) { return std::string(kCanvas) + "/" + RecordName(i); }
};

static_assert(ObjectPath::Parent(BoatPartyPaths::kGauge) == BoatPartyPaths::kCanvas);
static_assert(ObjectPath::Parent(BoatPartyPaths::kNeedle) == BoatPartyPaths::kGauge);
static_assert(ObjectPath::Parent(BoatPartyPaths::kCount) == BoatPartyPaths::kCanvas);
static_assert(ObjectPath::Parent(BoatPartyPaths::kLeave) == BoatPartyPaths::kCanvas);
