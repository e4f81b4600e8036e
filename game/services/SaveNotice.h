#pragma once
// Tells the player, once per start, that the save could not be read: the store kept the
// unreadable file aside and loaded the backup (or, with no usable backup, started afresh).
class SaveNotice {
 public:
  static constexpr const char* kRestored = "存档损坏，已恢复备份";
  static constexpr const char* kStartedAfresh = "存档损坏，已重新开始";
  static constexpr float kHoldSeconds = 3.0f;

  // Shows the toast when the last load found an unreadable save and nobody has been told yet;
  // true when it did.
  static bool ShowIfUnreadable();
};
