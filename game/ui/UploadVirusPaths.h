#pragma once
// The paths of the upload-virus level's objects that others reach (the tests): the room with the
// hacker, the monitor and the guard, and the gauge and countdown on the menu's play layer. The
// level's builder names its objects from these, so renaming one is one edit here and the
// compiler checks that every path still sits under its parent's.
//
//   GameObject::Find(UploadVirusPaths::kCode);
//   shot.AtUi(UploadVirusPaths::Zone(2));
#include <string>

#include "game/ui/BonusUiPaths.h"
#include "game/ui/ObjectPath.h"

struct UploadVirusPaths {
  static constexpr const char* kLevel = "UploadVirusLevel";  // the room and everything in it
  // The monitor's face, its world canvas, the first of its screens and the code typed so far.
  static constexpr const char* kScreenMount = "UploadVirusLevel/ScreenMount";
  static constexpr const char* kScreen = "UploadVirusLevel/ScreenMount/Screen";
  static constexpr const char* kTyping = "UploadVirusLevel/ScreenMount/Screen/Typing";
  static constexpr const char* kCode = "UploadVirusLevel/ScreenMount/Screen/Typing/Code";
  static constexpr const char* kTower = "UploadVirusLevel/Tower";
  static constexpr const char* kTowerLamp = "UploadVirusLevel/Tower/TowerLamp";  // the first of its blinking lamps
  static constexpr const char* kHacker = "UploadVirusLevel/Hacker";
  static constexpr const char* kHackerBody = "UploadVirusLevel/Hacker/Body";
  static constexpr const char* kGuard = "UploadVirusLevel/SecurityGuy";
  static constexpr const char* kGuardBody = "UploadVirusLevel/SecurityGuy/Body";

  // On the menu's play layer.
  static constexpr const char* kGauge = "BonusUI/Play/Gauge";  // the typing speed's needle gauge
  static constexpr const char* kCountDown = "BonusUI/Play/CountDown";
  static constexpr const char* kSeconds = "BonusUI/Play/CountDown/Seconds";

  // The gauge's five zones, slow red at 0 through the green middle at 2 to red at 4.
  static std::string ZoneName(int i) { return "Zone" + std::to_string(i); }
  static std::string Zone(int i) { return std::string(kGauge) + "/" + ZoneName(i); }
};

static_assert(ObjectPath::Parent(UploadVirusPaths::kScreenMount) == UploadVirusPaths::kLevel);
static_assert(ObjectPath::Parent(UploadVirusPaths::kScreen) == UploadVirusPaths::kScreenMount);
static_assert(ObjectPath::Parent(UploadVirusPaths::kTyping) == UploadVirusPaths::kScreen);
static_assert(ObjectPath::Parent(UploadVirusPaths::kCode) == UploadVirusPaths::kTyping);
static_assert(ObjectPath::Parent(UploadVirusPaths::kTower) == UploadVirusPaths::kLevel);
static_assert(ObjectPath::Parent(UploadVirusPaths::kTowerLamp) == UploadVirusPaths::kTower);
static_assert(ObjectPath::Parent(UploadVirusPaths::kHacker) == UploadVirusPaths::kLevel);
static_assert(ObjectPath::Parent(UploadVirusPaths::kHackerBody) == UploadVirusPaths::kHacker);
static_assert(ObjectPath::Parent(UploadVirusPaths::kGuard) == UploadVirusPaths::kLevel);
static_assert(ObjectPath::Parent(UploadVirusPaths::kGuardBody) == UploadVirusPaths::kGuard);
static_assert(ObjectPath::Parent(UploadVirusPaths::kGauge) == BonusUiPaths::kPlay);
static_assert(ObjectPath::Parent(UploadVirusPaths::kCountDown) == BonusUiPaths::kPlay);
static_assert(ObjectPath::Parent(UploadVirusPaths::kSeconds) == UploadVirusPaths::kCountDown);
