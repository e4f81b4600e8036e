#pragma once
// The paths of the bonus menu's objects that others reach (the tests, the bot, the confetti's
// clear areas), and of the stage every bonus scene stands on. BonusSceneKit names its objects
// from these, so renaming one is one edit here and the compiler checks that every path still
// sits under its parent's. Each level's own objects are in its own header (UploadVirusPaths, ...).
//
//   h.Click(BonusUiPaths::kContinue);
#include "game/ui/ObjectPath.h"

struct BonusUiPaths {
  // The stage.
  static constexpr const char* kCamera = "Main Camera";
  static constexpr const char* kLight = "Directional Light";

  // The menu canvas.
  static constexpr const char* kCanvas = "BonusUI";
  static constexpr const char* kPlay = "BonusUI/Play";  // each level's own UI goes here
  static constexpr const char* kStartMenu = "BonusUI/StartMenu";
  static constexpr const char* kStartHeading = "BonusUI/StartMenu/Heading";
  static constexpr const char* kRules = "BonusUI/StartMenu/Rules";
  static constexpr const char* kStartButton = "BonusUI/StartButton";
  static constexpr const char* kTutorial = "BonusUI/Tutorial";
  static constexpr const char* kTutorialText = "BonusUI/Tutorial/Text";
  static constexpr const char* kFinger = "BonusUI/Finger";
  static constexpr const char* kEndMenu = "BonusUI/EndMenu";
  static constexpr const char* kEndPanel = "BonusUI/EndMenu/Panel";
  static constexpr const char* kResult = "BonusUI/EndMenu/Panel/Result";
  static constexpr const char* kReward = "BonusUI/EndMenu/Panel/Reward";
  static constexpr const char* kTriple = "BonusUI/EndMenu/Panel/Triple";
  static constexpr const char* kContinue = "BonusUI/EndMenu/Panel/Continue";
  static constexpr const char* kBanner = "BonusUI/Banner";
  static constexpr const char* kBannerTitle = "BonusUI/Banner/Title";
};

static_assert(ObjectPath::Parent(BonusUiPaths::kPlay) == BonusUiPaths::kCanvas);
static_assert(ObjectPath::Parent(BonusUiPaths::kStartMenu) == BonusUiPaths::kCanvas);
static_assert(ObjectPath::Parent(BonusUiPaths::kStartHeading) == BonusUiPaths::kStartMenu);
static_assert(ObjectPath::Parent(BonusUiPaths::kRules) == BonusUiPaths::kStartMenu);
static_assert(ObjectPath::Parent(BonusUiPaths::kStartButton) == BonusUiPaths::kCanvas);
static_assert(ObjectPath::Parent(BonusUiPaths::kTutorial) == BonusUiPaths::kCanvas);
static_assert(ObjectPath::Parent(BonusUiPaths::kTutorialText) == BonusUiPaths::kTutorial);
static_assert(ObjectPath::Parent(BonusUiPaths::kFinger) == BonusUiPaths::kCanvas);
static_assert(ObjectPath::Parent(BonusUiPaths::kEndMenu) == BonusUiPaths::kCanvas);
static_assert(ObjectPath::Parent(BonusUiPaths::kEndPanel) == BonusUiPaths::kEndMenu);
static_assert(ObjectPath::Parent(BonusUiPaths::kResult) == BonusUiPaths::kEndPanel);
static_assert(ObjectPath::Parent(BonusUiPaths::kReward) == BonusUiPaths::kEndPanel);
static_assert(ObjectPath::Parent(BonusUiPaths::kTriple) == BonusUiPaths::kEndPanel);
static_assert(ObjectPath::Parent(BonusUiPaths::kContinue) == BonusUiPaths::kEndPanel);
static_assert(ObjectPath::Parent(BonusUiPaths::kBanner) == BonusUiPaths::kCanvas);
static_assert(ObjectPath::Parent(BonusUiPaths::kBannerTitle) == BonusUiPaths::kBanner);
