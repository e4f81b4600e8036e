/*
 * Builds the panel that reports an unreadable save, choosing its texts by whether the backup was
 * loaded. The store's report is logged and acknowledged before the panel is made, and the panel
 * then lives on its own canvas until its button destroys it.
 */
#include "game/services/SaveNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ui/ObjectPath.h"
#include "game/ui/SaveNoticePaths.h"
#include "game/ui/UiKit.h"

using namespace engine;
using P = SaveNoticePaths;

bool SaveNotice::ShowIfUnreadable() {
  PrefsStore* store = PlayerPrefs::Current();
  if (!store || !store->Unreadable()) return false;
  // This refers to data held by the store, so the outcome and the paths are copied out before
  // AcknowledgeUnreadable, and nothing after that call reads the report.
  const PrefsStore::UnreadableReport& report = *store->Unreadable();
  const bool restored = report.outcome == PrefsStore::LoadOutcome::RestoredFromBackup;
  std::string kept;
  // Joins the paths with a separator before all but the first: a and b become "a, b".
  for (const std::string& path : report.keptAs) kept += (kept.empty() ? "" : ", ") + path;
  Log::Warn(std::string("Told the player the save could not be read (") +
            (restored ? "the backup was loaded" : "no usable backup, started afresh") +
            "); the unreadable file is kept as " + kept);
  store->AcknowledgeUnreadable();

  GameObject* canvas = UiKit::MakeCanvas(ObjectPath::Name(P::kCanvas), kSortingOrder);
  // Kept across a scene load, so it cannot vanish before the player has read it.
  DontDestroyOnLoad(canvas);
  UiKit::MakeBackdrop(canvas->transform(), "Dim", Color(0.05f, 0.07f, 0.12f, 0.7f));
  GameObject* panel = UiKit::MakePanel(canvas->transform(), ObjectPath::Name(P::kPanel), {{0, 0}, {900, 480}});
  Transform* p = panel->transform();
  UiKit::MakeText(p, ObjectPath::Name(P::kMessage), restored ? kRestored : kStartedAfresh, UiKit::kTitle, UiKit::kText,
                  {{0, -70}, {840, 110}, {0.5f, 1}}, true);
  UiKit::MakeText(p, ObjectPath::Name(P::kDetail), restored ? kRestoredDetail : kAfreshDetail, UiKit::kBody,
                  UiKit::kMuted, {{0, -185}, {840, 70}, {0.5f, 1}});
  // The canvas survives scene loads, so this button is what removes it. Destroying the canvas
  // takes the backdrop, the texts and the button along with it.
  UiKit::MakeButton(p, ObjectPath::Name(P::kClose), "知道了", UiKit::ButtonStyle::Primary,
                    {{0, 110}, {UiKit::kButtonWidth, UiKit::kButtonHeight}, {0.5f, 0}}, canvas,
                    [canvas] { Destroy(canvas); });
  return true;
}
