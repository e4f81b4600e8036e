#include "game/services/SaveNotice.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/HintPanel.h"

using namespace engine;

bool SaveNotice::ShowIfUnreadable() {
  PrefsStore* store = PlayerPrefs::Current();
  if (!store || !store->Unreadable()) return false;
  HintPanel* panel = HintPanel::Instance();
  if (!panel) return false;
  const PrefsStore::UnreadableReport& report = *store->Unreadable();
  const bool restored = report.outcome == PrefsStore::LoadOutcome::RestoredFromBackup;
  std::string kept;
  for (const std::string& path : report.keptAs) kept += (kept.empty() ? "" : ", ") + path;
  Log::Warn(std::string("Told the player the save could not be read (") +
            (restored ? "the backup was loaded" : "no usable backup, started afresh") +
            "); the unreadable file is kept as " + kept);
  panel->Show(restored ? kRestored : kStartedAfresh, kHoldSeconds);
  store->AcknowledgeUnreadable();
  return true;
}
