/*
 * Spells out object names for the persistent UI as compile-time strings, so the code that builds
 * an object and the code that looks it up read the same constant. Two kinds stand side by side:
 * full paths that start at a root object, and short names that mean something only below another
 * object. Under joins the two kinds at run time, and MarkOf, IconOf and CaptionOf are that join
 * with the short name already chosen. The assertions after the struct run ObjectPath's Parent and
 * Leaf over the literals, so a path that drifts from its parent stops the build. Nothing here
 * holds state or needs a call order.
 */
#pragma once
// The paths of the persistent UI's objects that others reach (the tests, the bot, the tutorial):
// PersistentUi names its objects from these, so renaming one is one edit here and the compiler
// checks that every path still sits under its parent's.
//
//   h.Click(PersistentUiPaths::kPlay);
#include <string>
#include <string_view>

#include "game/ui/ObjectPath.h"

// The members are static, so no instance is needed. A constant's name does not show whether it is
// a full path or a relative name: kUpgrade is full ("UI-6/Start/Upgrade") while kPanel is just
// "Panel". Check the literal before passing one to a lookup or to Under.
struct PersistentUiPaths {
  // The root of the tree, repeated as literal text in the paths below it. Changing it means
  // changing those too, and the assertions fail until they agree. GiftWindowPaths also asserts
  // that its window sits under this canvas, so that header has to follow.
  static constexpr const char* kCanvas = "UI-6";
  static constexpr const char* kStart = "UI-6/Start";  // the start menu
  static constexpr const char* kPlay = "UI-6/Start/Play";
  static constexpr const char* kGetFreeMoney = "UI-6/Start/GetFreeMoney";
  static constexpr const char* kHome = "UI-6/Start/Home";
  static constexpr const char* kCity = "UI-6/Start/City";
  static constexpr const char* kMining = "UI-6/Start/Mining";
  static constexpr const char* kUpgrade = "UI-6/Start/Upgrade";
  // The start menu's object; the window is kStatsWindow, "UI-6/Stats". Both have the leaf "Stats",
  // so only the full path tells them apart.
  static constexpr const char* kStats = "UI-6/Start/Stats";
  static constexpr const char* kInvest = "UI-6/Start/Invest";
  static constexpr const char* kSettings = "UI-6/Start/Settings";
  static constexpr const char* kRepeatBonusLevel = "UI-6/Start/RepeatBonusLevel";
  static constexpr const char* kDayBar = "UI-6/Start/DayBar";
  static constexpr const char* kDayBarTrack = "UI-6/Start/DayBar/Track";
  // Sits inside the track, not directly in the bar, so it is reached from kDayBar as "Track/Fill".
  static constexpr const char* kDayBarFill = "UI-6/Start/DayBar/Track/Fill";
  // The weekend's rent window and the note that the rent came in.
  static constexpr const char* kRentMenu = "UI-6/Start/RentMenu";
  static constexpr const char* kRentPanel = "UI-6/Start/RentMenu/Panel";
  static constexpr const char* kRentCollect = "UI-6/Start/RentMenu/Panel/Collect";
  static constexpr const char* kRentCollectMore = "UI-6/Start/RentMenu/Panel/CollectMore";
  // A child of the start menu that stands beside kRentMenu, not inside it. Its leaf is
  // "RentCollectPanel", so joining kRentMenu with kPanel gives kRentPanel and never this object.
  static constexpr const char* kRentCollectPanel = "UI-6/Start/RentCollectPanel";

  // The trading day's bars.
  static constexpr const char* kGameplay = "UI-6/Gameplay";
  static constexpr const char* kTargetBar = "UI-6/Gameplay/TargetBar";
  // Shares the leaf "Text" with kBidBarText, and an assertion below keeps the two equal. Rename
  // both together.
  static constexpr const char* kTargetBarText = "UI-6/Gameplay/TargetBar/Text";
  static constexpr const char* kBidBar = "UI-6/Gameplay/BidBar";
  static constexpr const char* kBidBarText = "UI-6/Gameplay/BidBar/Text";
  static constexpr const char* kFillBar = "UI-6/Gameplay/FillBar";
  static constexpr const char* kTaxStopText = "UI-6/Gameplay/TaxStopText";

  static constexpr const char* kResult = "UI-6/Result";  // the won and lost days' window
  static constexpr const char* kResultPanel = "UI-6/Result/Panel";
  static constexpr const char* kResultBand = "UI-6/Result/Panel/Band";
  // One level deeper than the panel's other entries: the title belongs to the band, so moving or
  // renaming the band changes this path as well.
  static constexpr const char* kResultTitle = "UI-6/Result/Panel/Band/Title";
  static constexpr const char* kTradeProfit = "UI-6/Result/Panel/TradeProfit";
  static constexpr const char* kTradeProfitValue = "UI-6/Result/Panel/TradeProfit/Value";
  static constexpr const char* kTotal = "UI-6/Result/Panel/Total";
  static constexpr const char* kTotalValue = "UI-6/Result/Panel/Total/Value";
  static constexpr const char* kRewardWin = "UI-6/Result/Panel/RewardWin";
  static constexpr const char* kRewardLose = "UI-6/Result/Panel/RewardLose";
  // The gift window has a "Continue" of its own under "UI-6/GiftWindow", so the leaf alone does
  // not identify this one.
  static constexpr const char* kContinue = "UI-6/Result/Panel/Continue";

  static constexpr const char* kLevelText = "UI-6/LevelText";
  static constexpr const char* kMoneyBar = "UI-6/MoneyBar";
  static constexpr const char* kMoneyBarIcon = "UI-6/MoneyBar/Icon";
  static constexpr const char* kMoneyBarAmount = "UI-6/MoneyBar/Amount";
  static constexpr const char* kBtcBar = "UI-6/BtcBar";
  static constexpr const char* kBtcBarAmount = "UI-6/BtcBar/Amount";

  // The popups of the day.
  static constexpr const char* kStatsWindow = "UI-6/Stats";
  static constexpr const char* kStatsPanel = "UI-6/Stats/Panel";
  static constexpr const char* kStatsPlaneShop = "UI-6/Stats/Panel/PlaneShop";
  static constexpr const char* kStatsClose = "UI-6/Stats/Panel/Close";
  // The statistics' rows, one a kind, and each row's cells by their name under the row.
  static constexpr const char* kStatRealEstate = "UI-6/Stats/Panel/StatRealEstate";
  static constexpr const char* kStatBoats = "UI-6/Stats/Panel/StatBoats";
  static constexpr const char* kStatPlanes = "UI-6/Stats/Panel/StatPlanes";
  static constexpr const char* kStatBitcoin = "UI-6/Stats/Panel/StatBitcoin";
  static constexpr const char* kStatCars = "UI-6/Stats/Panel/StatCars";
  static constexpr const char* kStatHouses = "UI-6/Stats/Panel/StatHouses";
  // This and the next three are cell names relative to a row, to be joined with Under: kStatBoats
  // with kStatAmount gives "UI-6/Stats/Panel/StatBoats/Amount". No assertion covers the joined
  // cell paths.
  static constexpr const char* kStatTitle = "Title";
  static constexpr const char* kStatAmount = "Amount";
  static constexpr const char* kStatValue = "Value";
  static constexpr const char* kStatEarnings = "Earnings";
  static constexpr const char* kWelcomeBack = "UI-6/WelcomeBack";
  static constexpr const char* kWelcomePanel = "UI-6/WelcomeBack/Panel";
  static constexpr const char* kWelcomeCollect = "UI-6/WelcomeBack/Panel/Collect";
  static constexpr const char* kWelcomeDouble = "UI-6/WelcomeBack/Panel/Double";
  static constexpr const char* kTradeUpgrade = "UI-6/TradeUpgradePopup";
  static constexpr const char* kTradeUpgradePanel = "UI-6/TradeUpgradePopup/Panel";
  static constexpr const char* kTradeUpgradeYes = "UI-6/TradeUpgradePopup/Panel/Yes";
  static constexpr const char* kTradeUpgradeNo = "UI-6/TradeUpgradePopup/Panel/No";

  // Under any popup: its dimmed backdrop and the panel that pops in.
  static constexpr const char* kBackdrop = "Backdrop";
  // Five popup panels (rent, result, statistics, welcome back, trade upgrade) are asserted to end
  // in this name. That is what lets Under(popup, kPanel) reach the same object as the popup's own
  // panel constant.
  static constexpr const char* kPanel = "Panel";
  // Under a start menu button: its icon, its caption and the catalogue's mark.
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kCaption = "Caption";
  // The object's name is "Exclamation", not "Mark". Use the constant or MarkOf and don't type the
  // name from the identifier.
  static constexpr const char* kMark = "Exclamation";
  // Under a rewarded offer's button: the ad mark.
  static constexpr const char* kAdIcon = "AdIcon";

  // A child of the object at `path`, by its path relative to that object.
  static std::string Under(std::string_view path, std::string_view relative) {
    // Both views are copied into a new string, so the result does not depend on the arguments'
    // lifetime, but a pointer taken from an unnamed result dies with the full expression. The
    // slash is added unconditionally: an empty `relative` leaves a trailing slash and an empty
    // `path` a leading one. `relative` may have several parts, so kDayBar with "Track/Fill" gives
    // kDayBarFill.
    return std::string(path) + "/" + std::string(relative);
  }
  // Only builds text and does not check that the button has a mark: kHome gives
  // "UI-6/Start/Home/Exclamation".
  static std::string MarkOf(std::string_view button) { return Under(button, kMark); }
  // Works for anything whose icon child has the shared name. For kMoneyBar it gives
  // "UI-6/MoneyBar/Icon", the same text as kMoneyBarIcon, which the assertions below guarantee.
  static std::string IconOf(std::string_view button) { return Under(button, kIcon); }
  static std::string CaptionOf(std::string_view button) { return Under(button, kCaption); }

  // The fade overlay: a canvas of its own above every game canvas.
  static constexpr const char* kFader = "Fader";
  // Lies under its own root, so a path built from kCanvas does not reach it.
  static constexpr const char* kFaderImage = "Fader/Image";
};

// Parent cuts at the last slash: "UI-6/Start" becomes "UI-6". It returns a string_view, so ==
// compares characters; two bare const char* would compare addresses. These checks fix the parent
// part only, which leaves the last part free to be renamed.
static_assert(ObjectPath::Parent(PersistentUiPaths::kStart) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kPlay) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kGetFreeMoney) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kHome) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kCity) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kMining) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kUpgrade) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStats) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kInvest) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kSettings) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kRepeatBonusLevel) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kDayBar) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kDayBarTrack) == PersistentUiPaths::kDayBar);
static_assert(ObjectPath::Parent(PersistentUiPaths::kDayBarFill) == PersistentUiPaths::kDayBarTrack);
static_assert(ObjectPath::Parent(PersistentUiPaths::kRentMenu) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kRentPanel) == PersistentUiPaths::kRentMenu);
// Together with the Parent check above, this makes kRentPanel equal to Under(kRentMenu, kPanel).
// Either check alone would let the two spellings drift apart.
static_assert(ObjectPath::Leaf(PersistentUiPaths::kRentPanel) == PersistentUiPaths::kPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kRentCollect) == PersistentUiPaths::kRentPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kRentCollectMore) == PersistentUiPaths::kRentPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kRentCollectPanel) == PersistentUiPaths::kStart);
static_assert(ObjectPath::Parent(PersistentUiPaths::kGameplay) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTargetBar) == PersistentUiPaths::kGameplay);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTargetBarText) == PersistentUiPaths::kTargetBar);
static_assert(ObjectPath::Parent(PersistentUiPaths::kBidBar) == PersistentUiPaths::kGameplay);
static_assert(ObjectPath::Parent(PersistentUiPaths::kBidBarText) == PersistentUiPaths::kBidBar);
// Compares two leaves with each other because no constant holds the shared name "Text". One
// relative name then fits both bars.
static_assert(ObjectPath::Leaf(PersistentUiPaths::kBidBarText) == ObjectPath::Leaf(PersistentUiPaths::kTargetBarText));
static_assert(ObjectPath::Parent(PersistentUiPaths::kFillBar) == PersistentUiPaths::kGameplay);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTaxStopText) == PersistentUiPaths::kGameplay);
static_assert(ObjectPath::Parent(PersistentUiPaths::kResult) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kResultPanel) == PersistentUiPaths::kResult);
static_assert(ObjectPath::Leaf(PersistentUiPaths::kResultPanel) == PersistentUiPaths::kPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kResultBand) == PersistentUiPaths::kResultPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kResultTitle) == PersistentUiPaths::kResultBand);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTradeProfit) == PersistentUiPaths::kResultPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTradeProfitValue) == PersistentUiPaths::kTradeProfit);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTotal) == PersistentUiPaths::kResultPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTotalValue) == PersistentUiPaths::kTotal);
// Keeps "Value" as the leaf of both result lines, so the same relative name finds the figure in
// either.
static_assert(ObjectPath::Leaf(PersistentUiPaths::kTotalValue) ==
              ObjectPath::Leaf(PersistentUiPaths::kTradeProfitValue));
static_assert(ObjectPath::Parent(PersistentUiPaths::kRewardWin) == PersistentUiPaths::kResultPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kRewardLose) == PersistentUiPaths::kResultPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kContinue) == PersistentUiPaths::kResultPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kLevelText) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kMoneyBar) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kMoneyBarIcon) == PersistentUiPaths::kMoneyBar);
static_assert(ObjectPath::Parent(PersistentUiPaths::kMoneyBarAmount) == PersistentUiPaths::kMoneyBar);
static_assert(ObjectPath::Parent(PersistentUiPaths::kBtcBar) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kBtcBarAmount) == PersistentUiPaths::kBtcBar);
// The money and bitcoin bars must both call their figure "Amount". Renaming one alone fails here.
static_assert(ObjectPath::Leaf(PersistentUiPaths::kBtcBarAmount) ==
              ObjectPath::Leaf(PersistentUiPaths::kMoneyBarAmount));
// Ties the bar's icon to the shared kIcon name, which IconOf relies on.
static_assert(ObjectPath::Leaf(PersistentUiPaths::kMoneyBarIcon) == PersistentUiPaths::kIcon);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatsWindow) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatsPanel) == PersistentUiPaths::kStatsWindow);
static_assert(ObjectPath::Leaf(PersistentUiPaths::kStatsPanel) == PersistentUiPaths::kPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatsPlaneShop) == PersistentUiPaths::kStatsPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatsClose) == PersistentUiPaths::kStatsPanel);
// The rows hang directly from the statistics panel. A new row needs its own constant and a check
// like these, since nothing generates them from a list.
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatRealEstate) == PersistentUiPaths::kStatsPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatBoats) == PersistentUiPaths::kStatsPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatPlanes) == PersistentUiPaths::kStatsPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatBitcoin) == PersistentUiPaths::kStatsPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatCars) == PersistentUiPaths::kStatsPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kStatHouses) == PersistentUiPaths::kStatsPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kWelcomeBack) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kWelcomePanel) == PersistentUiPaths::kWelcomeBack);
static_assert(ObjectPath::Leaf(PersistentUiPaths::kWelcomePanel) == PersistentUiPaths::kPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kWelcomeCollect) == PersistentUiPaths::kWelcomePanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kWelcomeDouble) == PersistentUiPaths::kWelcomePanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTradeUpgrade) == PersistentUiPaths::kCanvas);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTradeUpgradePanel) == PersistentUiPaths::kTradeUpgrade);
static_assert(ObjectPath::Leaf(PersistentUiPaths::kTradeUpgradePanel) == PersistentUiPaths::kPanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTradeUpgradeYes) == PersistentUiPaths::kTradeUpgradePanel);
static_assert(ObjectPath::Parent(PersistentUiPaths::kTradeUpgradeNo) == PersistentUiPaths::kTradeUpgradePanel);
// kFader and kCanvas have no check of their own: they contain no slash, so Parent would return an
// empty view for them.
static_assert(ObjectPath::Parent(PersistentUiPaths::kFaderImage) == PersistentUiPaths::kFader);
