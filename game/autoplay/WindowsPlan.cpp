#include "game/autoplay/WindowsPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/ui/DeskPaths.h"
#include "game/ui/PersistentUiPaths.h"
#include "game/ui/SaveNoticePaths.h"

using Window = AutoplayScreen::Window;

namespace {

// The review prompt and the settings: not what the bot came for.
constexpr const char* kAside[] = {DeskPaths::kReviewLater, DeskPaths::kSettingsClose};

}  // namespace

bool WindowsPlan::AppliesTo(const AutoplayScreen& screen) const {
  if (screen.Shows(SaveNoticePaths::kClose)) return true;
  switch (screen.TopWindow()) {
    case Window::Wheel:
      return false;
    case Window::None:
      for (const char* path : kAside)
        if (screen.Shows(path)) return true;
      return false;
    default:
      return true;
  }
}

bool WindowsPlan::Decide(AutoplayScreen& screen) {
  const bool greedy = strategy_ == AutoplayStrategy::Greedy;
  // The notice of an unreadable save covers everything until it is closed.
  if (screen.PressPath(SaveNoticePaths::kClose)) return true;
  // The window on top is answered, or nothing is.
  switch (screen.TopWindow()) {
    case Window::WelcomeBack:
      return screen.PressPath(greedy ? PersistentUiPaths::kWelcomeDouble : PersistentUiPaths::kWelcomeCollect) ||
             screen.PressPath(PersistentUiPaths::kWelcomeCollect);
    case Window::TradeUpgrade:
      return screen.PressPath(strategy_ == AutoplayStrategy::Idle ? PersistentUiPaths::kTradeUpgradeNo
                                                                  : PersistentUiPaths::kTradeUpgradeYes);
    case Window::Rent:
      return screen.PressPath(PersistentUiPaths::kRentCollect);
    case Window::Stats:
      return screen.PressPath(PersistentUiPaths::kStatsClose);
    case Window::Wheel:
      return false;
    case Window::None:
      break;
  }
  for (const char* path : kAside)
    if (screen.PressPath(path)) return true;
  return false;
}
