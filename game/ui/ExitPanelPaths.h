#pragma once
// The paths of the exit panel's objects that others reach (the tests, the pad and keyboard
// controls). ExitPanelUi names its objects from these, so renaming one is one edit here and the
// compiler checks that every path still sits under its parent's.
//
//   h.Click(ExitPanelPaths::kCancel);
#include "game/ui/ObjectPath.h"

struct ExitPanelPaths {
  static constexpr const char* kCanvas = "ExitPanel";     // kept from the start-up scene on
  static constexpr const char* kQuit = "ExitPanel/Quit";  // the confirmation, hidden until the back key
  static constexpr const char* kBackdrop = "ExitPanel/Quit/Backdrop";
  static constexpr const char* kPanel = "ExitPanel/Quit/Panel";
  static constexpr const char* kCancel = "ExitPanel/Quit/Panel/Cancel";
  static constexpr const char* kAffirm = "ExitPanel/Quit/Panel/Affirm";
  static constexpr const char* kUserAgreement = "ExitPanel/Quit/Panel/UserAgreement";
  static constexpr const char* kPrivacyPolicy = "ExitPanel/Quit/Panel/PrivacyPolicy";
  static constexpr const char* kMoreGames = "ExitPanel/Quit/Panel/MoreGames";  // channel "oppo" only
  static constexpr const char* kEmail = "ExitPanel/Quit/Panel/Email";          // channel "vivo" only
};

static_assert(ObjectPath::Parent(ExitPanelPaths::kQuit) == ExitPanelPaths::kCanvas);
static_assert(ObjectPath::Parent(ExitPanelPaths::kBackdrop) == ExitPanelPaths::kQuit);
static_assert(ObjectPath::Parent(ExitPanelPaths::kPanel) == ExitPanelPaths::kQuit);
static_assert(ObjectPath::Parent(ExitPanelPaths::kCancel) == ExitPanelPaths::kPanel);
static_assert(ObjectPath::Parent(ExitPanelPaths::kAffirm) == ExitPanelPaths::kPanel);
static_assert(ObjectPath::Parent(ExitPanelPaths::kUserAgreement) == ExitPanelPaths::kPanel);
static_assert(ObjectPath::Parent(ExitPanelPaths::kPrivacyPolicy) == ExitPanelPaths::kPanel);
static_assert(ObjectPath::Parent(ExitPanelPaths::kMoreGames) == ExitPanelPaths::kPanel);
static_assert(ObjectPath::Parent(ExitPanelPaths::kEmail) == ExitPanelPaths::kPanel);
