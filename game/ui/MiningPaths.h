#pragma once
// The paths of the bitcoin mine's objects that others reach (the tests, the bot): the mine's
// builder names its objects from these, so renaming one is one edit here and the compiler checks
// that every path still sits under its parent's.
//
//   h.Click(MiningPaths::kUpgrade);
#include <string>

#include "game/ui/ObjectPath.h"

struct MiningPaths {
  static constexpr const char* kCanvas = "MiningUI";
  static constexpr const char* kPriceBar = "MiningUI/PriceBar";  // the coin's price and its uplift
  static constexpr const char* kPanel = "MiningUI/Panel";        // the rate, the upgrade and the sale
  static constexpr const char* kUpgrade = "MiningUI/Panel/Upgrade";
  static constexpr const char* kCash = "MiningUI/Panel/Cash";
  static constexpr const char* kBack = "MiningUI/Panel/Back";
  static constexpr const char* kFinger = "MiningUI/Finger";  // points at the upgrade in the tutorial
  // The first visit's tutorial, a modal with its own panel.
  static constexpr const char* kTutorial = "MiningUI/Tutorial";
  static constexpr const char* kTutorialPanel = "MiningUI/Tutorial/Panel";
  static constexpr const char* kTutorialNext = "MiningUI/Tutorial/Panel/Next";
  // What was mined while away, a modal with its own panel.
  static constexpr const char* kWelcome = "MiningUI/Welcome";
  static constexpr const char* kWelcomePanel = "MiningUI/Welcome/Panel";
  static constexpr const char* kCollect = "MiningUI/Welcome/Panel/Collect";

  // The server room: a floor plate per slot and a rig per level, switched on as the mine levels up.
  static constexpr const char* kRoom = "Room";
  // Relative to a rig: its glowing front and lid.
  static constexpr const char* kFront = "Front";
  static constexpr const char* kLid = "Lid";
  static std::string SlotName(int i) { return "Slot" + std::to_string(i); }
  static std::string MachineName(int i) { return "Machine" + std::to_string(i); }
  static std::string Slot(int i) { return std::string(kRoom) + "/" + SlotName(i); }
  static std::string Machine(int i) { return std::string(kRoom) + "/" + MachineName(i); }
};

static_assert(ObjectPath::Parent(MiningPaths::kPriceBar) == MiningPaths::kCanvas);
static_assert(ObjectPath::Parent(MiningPaths::kPanel) == MiningPaths::kCanvas);
static_assert(ObjectPath::Parent(MiningPaths::kUpgrade) == MiningPaths::kPanel);
static_assert(ObjectPath::Parent(MiningPaths::kCash) == MiningPaths::kPanel);
static_assert(ObjectPath::Parent(MiningPaths::kBack) == MiningPaths::kPanel);
static_assert(ObjectPath::Parent(MiningPaths::kFinger) == MiningPaths::kCanvas);
static_assert(ObjectPath::Parent(MiningPaths::kTutorial) == MiningPaths::kCanvas);
static_assert(ObjectPath::Parent(MiningPaths::kTutorialPanel) == MiningPaths::kTutorial);
static_assert(ObjectPath::Parent(MiningPaths::kTutorialNext) == MiningPaths::kTutorialPanel);
static_assert(ObjectPath::Parent(MiningPaths::kWelcome) == MiningPaths::kCanvas);
static_assert(ObjectPath::Parent(MiningPaths::kWelcomePanel) == MiningPaths::kWelcome);
static_assert(ObjectPath::Parent(MiningPaths::kCollect) == MiningPaths::kWelcomePanel);
