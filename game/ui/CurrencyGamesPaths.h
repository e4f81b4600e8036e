#pragma once
// The paths of the currency mini-games' objects that others reach (the tests): the picker that
// opens them, the best-currency game's notes and progress marks, and the currency match's points,
// lines and skip button, all on the menu's play layer. CurrencyGames names its objects from
// these, so renaming one is one edit here and the compiler checks that every path still sits
// under its parent's.
//
//   h.Click(CurrencyGamesPaths::kPickCurrencyMatch);
//   h.Click(CurrencyGamesPaths::Note(0));
#include <string>

#include "game/ui/BonusUiPaths.h"
#include "game/ui/ObjectPath.h"

struct CurrencyGamesPaths {
  // The picker.
  static constexpr const char* kPicker = "MiniGamePicker";
  static constexpr const char* kPickerPanel = "MiniGamePicker/Panel";
  static constexpr const char* kPickBestCurrency = "MiniGamePicker/Panel/BestCurrency";
  static constexpr const char* kPickCurrencyMatch = "MiniGamePicker/Panel/CurrencyMatch";
  static constexpr const char* kPickerClose = "MiniGamePicker/Panel/Close";

  // Best currency: note i from 0 at the top, its right-or-wrong mark, and turn i's progress
  // mark; the names count from 1.
  static std::string NoteName(int i) { return "Note" + std::to_string(i + 1); }
  static std::string Note(int i) { return std::string(BonusUiPaths::kPlay) + "/" + NoteName(i); }
  static constexpr const char* kMarkName = "Mark";
  static std::string NoteMark(int i) { return Note(i) + "/" + kMarkName; }
  static std::string ProgressName(int i) { return "Progress" + std::to_string(i + 1); }
  static std::string Progress(int i) { return std::string(BonusUiPaths::kPlay) + "/" + ProgressName(i); }

  // Currency match: point k from 0 (the flags 0 to 2 on the left, the notes 3 to 5 on the right)
  // and line l that joins a matched pair; the names count from 1.
  static std::string PointName(int k) { return "Point" + std::to_string(k + 1); }
  static std::string Point(int k) { return std::string(BonusUiPaths::kPlay) + "/" + PointName(k); }
  static constexpr const char* kLines = "BonusUI/Play/Lines";
  static std::string LineName(int l) { return "Line" + std::to_string(l + 1); }
  static std::string Line(int l) { return std::string(kLines) + "/" + LineName(l); }
  static constexpr const char* kMatchSkip = "BonusUI/Play/Skip";  // skips the match for a rewarded ad
};

static_assert(ObjectPath::Parent(CurrencyGamesPaths::kPickerPanel) == CurrencyGamesPaths::kPicker);
static_assert(ObjectPath::Parent(CurrencyGamesPaths::kPickBestCurrency) == CurrencyGamesPaths::kPickerPanel);
static_assert(ObjectPath::Parent(CurrencyGamesPaths::kPickCurrencyMatch) == CurrencyGamesPaths::kPickerPanel);
static_assert(ObjectPath::Parent(CurrencyGamesPaths::kPickerClose) == CurrencyGamesPaths::kPickerPanel);
static_assert(ObjectPath::Parent(CurrencyGamesPaths::kLines) == BonusUiPaths::kPlay);
static_assert(ObjectPath::Parent(CurrencyGamesPaths::kMatchSkip) == BonusUiPaths::kPlay);
