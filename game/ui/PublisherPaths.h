#pragma once
// The paths of the desktop publisher's objects that others reach (the tests, the bot): its
// overlay with the ad panel, the banner and the promotion icon, and the native ad's canvas under
// the game. DesktopPublisher names its objects from these, so renaming one is one edit here and
// the compiler checks that every path still sits under its parent's.
//
//   h.Click(PublisherPaths::kAdClose);
#include "game/ui/ObjectPath.h"

struct PublisherPaths {
  static constexpr const char* kOverlay = "PublisherOverlay";  // over everything, made on first use
  static constexpr const char* kAdPanel = "PublisherOverlay/AdPanel";
  static constexpr const char* kAdBackdrop = "PublisherOverlay/AdPanel/Backdrop";
  static constexpr const char* kAdCard = "PublisherOverlay/AdPanel/Card";
  static constexpr const char* kAdProgress = "PublisherOverlay/AdPanel/Card/Progress";
  static constexpr const char* kAdProgressFill = "PublisherOverlay/AdPanel/Card/Progress/Fill";
  static constexpr const char* kAdClose = "PublisherOverlay/AdPanel/Close";  // skips, then closes
  static constexpr const char* kBanner = "PublisherOverlay/Banner";
  static constexpr const char* kPushItem = "PublisherOverlay/PushItem";  // the promotion icon
  static constexpr const char* kNative = "PublisherNative";              // under the game's canvases
  static constexpr const char* kLoadMsg = "PublisherNative/LoadMsg";
};

static_assert(ObjectPath::Parent(PublisherPaths::kAdPanel) == PublisherPaths::kOverlay);
static_assert(ObjectPath::Parent(PublisherPaths::kAdBackdrop) == PublisherPaths::kAdPanel);
static_assert(ObjectPath::Parent(PublisherPaths::kAdCard) == PublisherPaths::kAdPanel);
static_assert(ObjectPath::Parent(PublisherPaths::kAdProgress) == PublisherPaths::kAdCard);
static_assert(ObjectPath::Parent(PublisherPaths::kAdProgressFill) == PublisherPaths::kAdProgress);
static_assert(ObjectPath::Parent(PublisherPaths::kAdClose) == PublisherPaths::kAdPanel);
static_assert(ObjectPath::Parent(PublisherPaths::kBanner) == PublisherPaths::kOverlay);
static_assert(ObjectPath::Parent(PublisherPaths::kPushItem) == PublisherPaths::kOverlay);
static_assert(ObjectPath::Parent(PublisherPaths::kLoadMsg) == PublisherPaths::kNative);
