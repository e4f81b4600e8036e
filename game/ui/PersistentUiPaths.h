#pragma once
// The paths of the persistent UI's objects that others reach (the tests, the bot, the tutorial):
// PersistentUi names its objects from these, so renaming one is one edit here and the compiler
// checks that every path still sits under its parent's.
//
//   h.Click(PersistentUiPaths::kPlay);
#include "game/ui/ObjectPath.h"

struct PersistentUiPaths {
  static constexpr const char* kCanvas = "UI-6";
  static constexpr const char* kStart = "UI-6/Start";  // the start menu
  static constexpr const char* kPlay = "UI-6/Start/Play";
  static constexpr const char* kGetFreeMoney = "UI-6/Start/GetFreeMoney";
  static constexpr const char* kHome = "UI-6/Start/Home";
  static constexpr const char* kCity = "UI-6/Start/City";
  static constexpr const char* kMining = "UI-6/Start/Mining";
  static constexpr const char* kUpgrade = "UI-6/Start/Upgrade";
  static constexpr const char* kStats = "UI-6/Start/Stats";
  static constexpr const char* kInvest = "UI-6/Start/Invest";
  static constexpr const char* kSettings = "UI-6/Start/Settings";
  static constexpr const char* kResult = "UI-6/Result";  // the won and lost days' window
  static constexpr const char* kResultPanel = "UI-6/Result/Panel";
  static constexpr const char* kContinue = "UI-6/Result/Panel/Continue";
  static constexpr const char* kMoneyBar = "UI-6/MoneyBar";
};

static_assert(ObjectPath::Parent(PersistentUiPaths::kStart) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kPlay) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kGetFreeMoney) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kHome) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kCity) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kMining) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kUpgrade) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStats) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kInvest) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kSettings) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kResult) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kResultPanel) == PersistentUiPaths::kResult);
static_assert(ObjectPath::Parent(PersistentUiPaths::kContinue) == PersistentUiPaths::kResultPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kMoneyBar) == PersistentUiPaths::kCanvas);
