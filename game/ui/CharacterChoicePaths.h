#pragma once
// The paths of the character choice's objects that others reach (the tests, the bot): the
// scene's builder and the figure builder name their objects from these, so renaming one is one
// edit here and the compiler checks that every path still sits under its parent's.
//
//   h.Click(CharacterChoicePaths::kManBody);
#include "game/ui/ObjectPath.h"

struct CharacterChoicePaths {
  static constexpr const char* kSelection = "CharacterSelection";  // the chooser's own object
  static constexpr const char* kStage = "Stage";                   // the disc the figures stand on
  // The two figures, pressable as a whole through their body.
  static constexpr const char* kMan = "Man";
  static constexpr const char* kManBody = "Man/Body";
  static constexpr const char* kManTorso = "Man/Body/Torso";
  static constexpr const char* kManHead = "Man/Body/Head";
  static constexpr const char* kWoman = "Woman";
  static constexpr const char* kWomanBody = "Woman/Body";
  static constexpr const char* kWomanTorso = "Woman/Body/Torso";

  static constexpr const char* kCanvas = "ChooseCharacterUI";
  static constexpr const char* kTitle = "ChooseCharacterUI/Title";
  static constexpr const char* kHint = "ChooseCharacterUI/Hint";
  static constexpr const char* kManLabel = "ChooseCharacterUI/ManLabel";
  static constexpr const char* kManLabelText = "ChooseCharacterUI/ManLabel/Text";
  static constexpr const char* kWomanLabel = "ChooseCharacterUI/WomanLabel";
  static constexpr const char* kWomanLabelText = "ChooseCharacterUI/WomanLabel/Text";

  // Any character figure's parts (here, at the desk, at home, in the shop), by their path under
  // the figure's root.
  static constexpr const char* kFigureBody = "Body";
  static constexpr const char* kFigureTorso = "Body/Torso";
  static constexpr const char* kFigureHead = "Body/Head";
};

static_assert(ObjectPath::Parent(CharacterChoicePaths::kManBody) == CharacterChoicePaths::kMan);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kManTorso) == CharacterChoicePaths::kManBody);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kManHead) == CharacterChoicePaths::kManBody);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kWomanBody) == CharacterChoicePaths::kWoman);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kWomanTorso) == CharacterChoicePaths::kWomanBody);
static_assert(ObjectPath::Leaf(CharacterChoicePaths::kManBody) == CharacterChoicePaths::kFigureBody);
static_assert(ObjectPath::Leaf(CharacterChoicePaths::kWomanBody) == CharacterChoicePaths::kFigureBody);
static_assert(ObjectPath::Leaf(CharacterChoicePaths::kManTorso) ==
              ObjectPath::Leaf(CharacterChoicePaths::kFigureTorso));
static_assert(ObjectPath::Leaf(CharacterChoicePaths::kWomanTorso) ==
              ObjectPath::Leaf(CharacterChoicePaths::kFigureTorso));
static_assert(ObjectPath::Leaf(CharacterChoicePaths::kManHead) == ObjectPath::Leaf(CharacterChoicePaths::kFigureHead));
static_assert(ObjectPath::Parent(CharacterChoicePaths::kFigureTorso) == CharacterChoicePaths::kFigureBody);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kFigureHead) == CharacterChoicePaths::kFigureBody);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kTitle) == CharacterChoicePaths::kCanvas);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kHint) == CharacterChoicePaths::kCanvas);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kManLabel) == CharacterChoicePaths::kCanvas);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kManLabelText) == CharacterChoicePaths::kManLabel);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kWomanLabel) == CharacterChoicePaths::kCanvas);
static_assert(ObjectPath::Parent(CharacterChoicePaths::kWomanLabelText) == CharacterChoicePaths::kWomanLabel);
static_assert(ObjectPath::Leaf(CharacterChoicePaths::kManLabelText) ==
              ObjectPath::Leaf(CharacterChoicePaths::kWomanLabelText));
