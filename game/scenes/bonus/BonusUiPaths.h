#pragma once
// The paths of the bonus menu's objects that others reach (the tests, the bot, the confetti's
// clear areas). BonusSceneKit names its objects from these, so renaming one is one edit here and
// the compiler checks that every path still sits under its parent's.
//
//   h.Click(BonusUiPaths::kContinue);
#include <string_view>

struct BonusUiPaths {
  static constexpr const char* kCanvas = "BonusUI";
  static constexpr const char* kPlay = "BonusUI/Play";  // each level's own UI goes here
  static constexpr const char* kStartMenu = "BonusUI/StartMenu";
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

  // The name the builder gives the object at `path`: its last part.
  static constexpr std::string_view Leaf(std::string_view path) { return path.substr(path.rfind('/') + 1); }
  static constexpr std::string_view Parent(std::string_view path) { return path.substr(0, path.rfind('/')); }
};

static_assert(BonusUiPaths::Parent(BonusUiPaths::kPlay) == BonusUiPaths::kCanvas);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kStartMenu) == BonusUiPaths::kCanvas);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kStartButton) == BonusUiPaths::kCanvas);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kTutorial) == BonusUiPaths::kCanvas);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kTutorialText) == BonusUiPaths::kTutorial);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kFinger) == BonusUiPaths::kCanvas);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kEndMenu) == BonusUiPaths::kCanvas);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kEndPanel) == BonusUiPaths::kEndMenu);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kResult) == BonusUiPaths::kEndPanel);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kReward) == BonusUiPaths::kEndPanel);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kTriple) == BonusUiPaths::kEndPanel);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kContinue) == BonusUiPaths::kEndPanel);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kBanner) == BonusUiPaths::kCanvas);
static_assert(BonusUiPaths::Parent(BonusUiPaths::kBannerTitle) == BonusUiPaths::kBanner);
