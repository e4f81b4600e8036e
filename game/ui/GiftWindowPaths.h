#pragma once
// The paths of the gift window's objects that others reach (the tests, the bot): the window with
// the prize wheel under the persistent UI's canvas. GiftWindowUi names its objects from these, so
// renaming one is one edit here and the compiler checks that every path still sits under its
// parent's.
//
//   h.Click(GiftWindowPaths::kContinue);
#include <string>

#include "game/ui/ObjectPath.h"
#include "game/ui/PersistentUiPaths.h"

struct GiftWindowPaths {
  static constexpr const char* kWindow = "UI-6/GiftWindow";  // hidden until a won day
  static constexpr const char* kTitle = "UI-6/GiftWindow/Title";
  static constexpr const char* kRim = "UI-6/GiftWindow/Rim";      // stays still round the wheel
  static constexpr const char* kWheel = "UI-6/GiftWindow/Wheel";  // turns inside its still rim
  static constexpr const char* kHub = "UI-6/GiftWindow/Hub";
  static constexpr const char* kPointer = "UI-6/GiftWindow/Pointer";
  static constexpr const char* kBox = "UI-6/GiftWindow/Box";  // the gift box and its fill cover
  static constexpr const char* kBoxCaption = "UI-6/GiftWindow/BoxCaption";
  static constexpr const char* kPercent = "UI-6/GiftWindow/Percent";
  static constexpr const char* kOpenGift = "UI-6/GiftWindow/OpenGift";      // rewarded: spins the wheel
  static constexpr const char* kAccelerate = "UI-6/GiftWindow/Accelerate";  // rewarded: fills the box
  static constexpr const char* kContinue = "UI-6/GiftWindow/Continue";      // closes the window

  // Under the wheel: segment i, clockwise from the pointer, and the prize drawn on it.
  static constexpr const char* kSegmentPrefix = "Segment";
  static constexpr const char* kPrizePrefix = "Prize";
  static std::string SegmentName(int i) { return kSegmentPrefix + std::to_string(i); }
  static std::string PrizeName(int i) { return kPrizePrefix + std::to_string(i); }
  static std::string Segment(int i) { return std::string(kWheel) + "/" + SegmentName(i); }
  static std::string Prize(int i) { return std::string(kWheel) + "/" + PrizeName(i); }
};

static_assert(ObjectPath::Parent(GiftWindowPaths::kWindow) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(GiftWindowPaths::kTitle) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kRim) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kWheel) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kHub) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kPointer) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kBox) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kBoxCaption) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kPercent) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kOpenGift) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kAccelerate) == GiftWindowPaths::kWindow);
static_assert(ObjectPath::Parent(GiftWindowPaths::kContinue) == GiftWindowPaths::kWindow);
