#pragma once
// Tells the player, once per start, that the save could not be read: the store kept the
// unreadable file aside and loaded the backup (or, with no usable backup, started afresh).
// A small panel over the first scene that stays until the player closes it (its paths are in
// SaveNoticePaths).
class SaveNotice {
 public:
  static constexpr int kSortingOrder = 15000;  // over every scene and the persistent UI
  static constexpr const char* kRestored = "存档损坏，已恢复备份";
  static constexpr const char* kStartedAfresh = "存档损坏，已重新开始";
  static constexpr const char* kRestoredDetail = "无法读取的存档已另存，进度取自备份。";
  static constexpr const char* kAfreshDetail = "存档与备份都无法读取，游戏从头开始。";

  // Shows the panel when the last load found an unreadable save and nobody has been told yet;
  // true when it did.
  static bool ShowIfUnreadable();
};
