#pragma once
// The paths of the unreadable-save notice's objects that others reach (the tests, the bot).
// SaveNotice names its objects from these, so renaming one is one edit here and the compiler
// checks that every path still sits under its parent's.
//
//   h.Click(SaveNoticePaths::kClose);
#include "game/ui/ObjectPath.h"

struct SaveNoticePaths {
  static constexpr const char* kCanvas = "SaveNotice";  // only while the notice is up
  static constexpr const char* kPanel = "SaveNotice/Panel";
  static constexpr const char* kMessage = "SaveNotice/Panel/Message";
  static constexpr const char* kDetail = "SaveNotice/Panel/Detail";
  static constexpr const char* kClose = "SaveNotice/Panel/Close";
};

static_assert(ObjectPath::Parent(SaveNoticePaths::kPanel) == SaveNoticePaths::kCanvas);
static_assert(ObjectPath::Parent(SaveNoticePaths::kMessage) == SaveNoticePaths::kPanel);
static_assert(ObjectPath::Parent(SaveNoticePaths::kDetail) == SaveNoticePaths::kPanel);
static_assert(ObjectPath::Parent(SaveNoticePaths::kClose) == SaveNoticePaths::kPanel);
