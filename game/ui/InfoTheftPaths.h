#pragma once
// The paths of the info-theft level's objects that others reach (the tests): the office with its
// computer and the guard behind the door, the code paper, and the keypad that rides in front of
// the camera. The level's builder names its objects from these, so renaming one is one edit here
// and the compiler checks that every path still sits under its parent's.
//
//   GameObject::Find(InfoTheftPaths::Key("5"));
#include <string>

#include "game/ui/BonusUiPaths.h"
#include "game/ui/ObjectPath.h"

struct InfoTheftPaths {
  static constexpr const char* kOffice = "Office";  // the room and everything in it
  static constexpr const char* kComputer = "Office/Computer";
  static constexpr const char* kScreen = "Office/Computer/Screen";       // the monitor's world canvas
  static constexpr const char* kLogin = "Office/Computer/Screen/Login";  // the screen asking for the code
  static constexpr const char* kLoginBack = "Office/Computer/Screen/Login/Back";
  static constexpr const char* kGuard = "Office/Guard";
  static constexpr const char* kGuardBody = "Office/Guard/Body";
  static constexpr const char* kGuardTorso = "Office/Guard/Body/Torso";
  static constexpr const char* kGuardHead = "Office/Guard/Body/Head";

  // The paper with the code, laid at one of the office's paper points when the level starts: a
  // name to find wherever it lies.
  static constexpr const char* kCodePaper = "CodePaper";

  // The keypad, in front of the eye once the paper is found.
  static constexpr const char* kKeyPadMount = "Main Camera/KeyPadMount";
  static constexpr const char* kKeyPad = "Main Camera/KeyPadMount/KeyPad";
  static constexpr const char* kKeys = "Main Camera/KeyPadMount/KeyPad/Keys";
  // A key by its label: "0" to "9", and "删" to rub out.
  static std::string KeyName(const std::string& label) { return "Key" + label; }
  static std::string Key(const std::string& label) { return std::string(kKeys) + "/" + KeyName(label); }
};

static_assert(ObjectPath::Parent(InfoTheftPaths::kComputer) == InfoTheftPaths::kOffice);
static_assert(ObjectPath::Parent(InfoTheftPaths::kScreen) == InfoTheftPaths::kComputer);
static_assert(ObjectPath::Parent(InfoTheftPaths::kLogin) == InfoTheftPaths::kScreen);
static_assert(ObjectPath::Parent(InfoTheftPaths::kLoginBack) == InfoTheftPaths::kLogin);
static_assert(ObjectPath::Parent(InfoTheftPaths::kGuard) == InfoTheftPaths::kOffice);
static_assert(ObjectPath::Parent(InfoTheftPaths::kGuardBody) == InfoTheftPaths::kGuard);
static_assert(ObjectPath::Parent(InfoTheftPaths::kGuardTorso) == InfoTheftPaths::kGuardBody);
static_assert(ObjectPath::Parent(InfoTheftPaths::kGuardHead) == InfoTheftPaths::kGuardBody);
static_assert(ObjectPath::Parent(InfoTheftPaths::kKeyPadMount) == BonusUiPaths::kCamera);
static_assert(ObjectPath::Parent(InfoTheftPaths::kKeyPad) == InfoTheftPaths::kKeyPadMount);
static_assert(ObjectPath::Parent(InfoTheftPaths::kKeys) == InfoTheftPaths::kKeyPad);
