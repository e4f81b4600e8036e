#pragma once
// The paths of the key help's objects (the keyboard controls build it for themselves and the pad
// controls fill it): KeyboardControls names its objects from these, so renaming one is one edit
// here and the compiler checks that every path still sits under its parent's.
#include <string>

#include "game/ui/ObjectPath.h"

struct KeyHelpPaths {
  static constexpr const char* kCanvas = "KeyHelp";
  static constexpr const char* kHelp = "KeyHelp/Help";
  static constexpr const char* kBackdrop = "KeyHelp/Help/Backdrop";
  static constexpr const char* kPanel = "KeyHelp/Help/Panel";
  static constexpr const char* kTitle = "KeyHelp/Help/Panel/Title";
  static constexpr const char* kClose = "KeyHelp/Help/Panel/Close";
  // One row a line of the help ("Row0"...), and its cells by their name under the row.
  static constexpr const char* kRowPrefix = "KeyHelp/Help/Panel/Row";
  static constexpr const char* kKey = "Key";
  static constexpr const char* kPad = "Pad";
  static constexpr const char* kDoes = "Does";
  static std::string Row(int line) { return kRowPrefix + std::to_string(line); }
  static std::string Cell(int line, const char* cell) { return Row(line) + "/" + cell; }
};

static_assert(ObjectPath::Parent(KeyHelpPaths::kHelp) == KeyHelpPaths::kCanvas);
static_assert(ObjectPath::Parent(KeyHelpPaths::kBackdrop) == KeyHelpPaths::kHelp);
static_assert(ObjectPath::Parent(KeyHelpPaths::kPanel) == KeyHelpPaths::kHelp);
static_assert(ObjectPath::Parent(KeyHelpPaths::kTitle) == KeyHelpPaths::kPanel);
static_assert(ObjectPath::Parent(KeyHelpPaths::kClose) == KeyHelpPaths::kPanel);
static_assert(ObjectPath::Parent(KeyHelpPaths::kRowPrefix) == KeyHelpPaths::kPanel);
