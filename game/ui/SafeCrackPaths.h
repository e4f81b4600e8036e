#pragma once
// The paths of the safe-crack level's objects that others reach (the tests, the confetti's clear
// areas): the safe with its step lamps and the gold inside, and the door on its hinge with the
// dial. The level's builder names its objects from these, so renaming one is one edit here and
// the compiler checks that every path still sits under its parent's.
//
//   shot.AtWorld(GameObject::Find(SafeCrackPaths::Lamp(0))->transform()->position());
#include <string>

#include "game/ui/ObjectPath.h"

struct SafeCrackPaths {
  static constexpr const char* kLevel = "SafeCrackLevel";  // the vault and the safe
  static constexpr const char* kSafe = "SafeCrackLevel/Safe";
  static constexpr const char* kGold = "SafeCrackLevel/Safe/Gold";       // the first gold bar inside
  static constexpr const char* kDoorHinge = "SafeCrackLevel/DoorHinge";  // turns to open the door
  static constexpr const char* kDoor = "SafeCrackLevel/DoorHinge/Door";
  static constexpr const char* kDial = "SafeCrackLevel/DoorHinge/Door/Dial";

  // The step lamps over the door, from 0 on the viewer's left; the names count from 1.
  static std::string LampName(int i) { return "Lamp" + std::to_string(i + 1); }
  static std::string Lamp(int i) { return std::string(kSafe) + "/" + LampName(i); }
};

static_assert(ObjectPath::Parent(SafeCrackPaths::kSafe) == SafeCrackPaths::kLevel);
static_assert(ObjectPath::Parent(SafeCrackPaths::kGold) == SafeCrackPaths::kSafe);
static_assert(ObjectPath::Parent(SafeCrackPaths::kDoorHinge) == SafeCrackPaths::kLevel);
static_assert(ObjectPath::Parent(SafeCrackPaths::kDoor) == SafeCrackPaths::kDoorHinge);
static_assert(ObjectPath::Parent(SafeCrackPaths::kDial) == SafeCrackPaths::kDoor);
