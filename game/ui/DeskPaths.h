/*
 * Names the desk's objects as constant strings of two kinds: full paths that start at one of three
 * roots (Desk, DeskHud, DeskPopups), and relative ones that start at a trade machine, a screen or
 * another inner object. A full path can be looked up as it is; a relative one must first be joined
 * to the path of the object it starts from, with Under or a slash. Numbered objects get their
 * names from small functions that append the number to a prefix. The asserts at the end compare
 * each nested constant with its direct parent, so a whole chain is checked link by link.
 */
#pragma once
// The paths of the trading desk's objects that others reach (the tests, the bot, the keyboard and
// pad controls, the chart): the desk's builders name their objects from these, so renaming one is
// one edit here and the compiler checks that every path still sits under its parent's.
//
//   h.Click(DeskPaths::kSettingsClose);
//   GameObject::Find(DeskPaths::TradeMachine(0) + "/" + DeskPaths::kBuyButton);
#include <string>
#include <string_view>

#include "game/ui/ObjectPath.h"

// Every member is static, so no instance is needed, and static constexpr members are implicitly
// inline, so many source files can include them without duplicate definitions. The asserts can
// read the constants at compile time; the functions build their strings at run time, so no assert
// covers their results.
struct DeskPaths {
  static constexpr const char* kDesk = "Desk";  // the 3D desk, its machines and its room
  static constexpr const char* kRoom = "Desk/Room";
  static constexpr const char* kShowroom = "Desk/Showroom";
  static constexpr const char* kEffects = "Desk/Effects";
  // There is one exchange machine, so its parts have full paths, unlike the trade machines' parts,
  // which start at the machine.
  static constexpr const char* kExchangeMachine = "Desk/ExchangeMachine";
  static constexpr const char* kExchangeButtonHolder = "Desk/ExchangeMachine/ExchangeButtonHolder";
  // The button's name comes back in its holder's, with kHolderSuffix added. Renaming the button
  // means changing both, and the asserts check only the parent link, not that the two names match.
  static constexpr const char* kExchangeButton = "Desk/ExchangeMachine/ExchangeButtonHolder/ExchangeButton";
  static constexpr const char* kLedgeLabel = "Desk/ExchangeMachine/LedgeLabel";
  static constexpr const char* kAtmBody = "Desk/ExchangeMachine/Body";
  static constexpr const char* kAtmCard = "Desk/ExchangeMachine/Card";
  // Eight more constants pass through this name, from Bg down to the gauge's track. Renaming the
  // screen means editing them all; one left behind breaks a parent link and stops the build.
  static constexpr const char* kAtmScreen = "Desk/ExchangeMachine/AtmScreen";
  static constexpr const char* kAtmScreenBg = "Desk/ExchangeMachine/AtmScreen/Bg";
  static constexpr const char* kAtmAmount = "Desk/ExchangeMachine/AtmScreen/Amount";
  static constexpr const char* kAtmInsertCard = "Desk/ExchangeMachine/AtmScreen/InsertCard";
  static constexpr const char* kAtmInsertCardAsk = "Desk/ExchangeMachine/AtmScreen/InsertCard/Ask";
  static constexpr const char* kAtmExchange = "Desk/ExchangeMachine/AtmScreen/Exchange";
  static constexpr const char* kAtmDollars = "Desk/ExchangeMachine/AtmScreen/Exchange/Dollars";
  static constexpr const char* kAtmGauge = "Desk/ExchangeMachine/AtmScreen/Exchange/Gauge";
  // The deepest full path here, six names long. Each link has its own assert, so a mismatch is
  // reported at the exact level where it occurs.
  static constexpr const char* kAtmGaugeTrack = "Desk/ExchangeMachine/AtmScreen/Exchange/Gauge/Track";
  static constexpr const char* kLedgeLabelText = "Desk/ExchangeMachine/LedgeLabel/Text";

  // The trade machines, one a tier ("Desk/TradeMachine0"...), and the characters, one a figure.
  static constexpr const char* kTradeMachinePrefix = "Desk/TradeMachine";
  // Incomplete on its own: the figure's index must follow directly, with no slash between.
  static constexpr const char* kCharacterPrefix = "Desk/Character";
  // The tier is not checked: TradeMachine(-1) still returns a string, Desk/TradeMachine-1. Callers
  // must keep to tiers that have a machine.
  static std::string TradeMachine(int tier) { return kTradeMachinePrefix + std::to_string(tier); }
  // The index is used as it stands, not shifted to count from 1: Character(2) gives
  // Desk/Character2.
  static std::string Character(int index) { return kCharacterPrefix + std::to_string(index); }
  // A trade machine's parts, by their path under the machine.
  static constexpr const char* kScreenMount = "ScreenMount";
  // Being relative, one constant serves every tier: joined to TradeMachine(0) it becomes
  // Desk/TradeMachine0/ScreenMount/IdleScreen, and joined to TradeMachine(1) it names the same
  // screen on the next machine.
  static constexpr const char* kIdleScreen = "ScreenMount/IdleScreen";
  static constexpr const char* kBidScreen = "ScreenMount/BidScreen";
  static constexpr const char* kTradeScreen = "ScreenMount/TradeScreen";
  static constexpr const char* kTaxScreen = "ScreenMount/TaxScreen";
  static constexpr const char* kConsole = "Console";
  static constexpr const char* kBuyButtonHolder = "Console/BuyButtonHolder";
  // The holder is part of the path, so the button is two levels below the console:
  // Desk/TradeMachine1/Console/BuyButtonHolder/BuyButton in full for tier 1.
  static constexpr const char* kBuyButton = "Console/BuyButtonHolder/BuyButton";
  static constexpr const char* kSellButtonHolder = "Console/SellButtonHolder";
  static constexpr const char* kSellButton = "Console/SellButtonHolder/SellButton";
  static constexpr const char* kButtonLabels = "Console/ButtonLabels";
  // The labels hang from ButtonLabels, not from the buttons or their holders, so a search under a
  // button does not find its label.
  static constexpr const char* kBuyLabel = "Console/ButtonLabels/Buy";
  static constexpr const char* kSellLabel = "Console/ButtonLabels/Sell";
  // A press button's holder is named after it.
  static constexpr const char* kHolderSuffix = "Holder";
  // Every station screen's title, by its path under the screen.
  static constexpr const char* kScreenTitle = "Title";
  // The bid screen's buttons, by their path under the screen: "Bid0"... a share of the money each.
  static constexpr const char* kBidPrefix = "Bid";
  // Returns only the last name, so both the machine and the screen must come before it:
  // Under(Under(TradeMachine(0), kBidScreen), Bid(1)) gives
  // Desk/TradeMachine0/ScreenMount/BidScreen/Bid1.
  static std::string Bid(int share) { return kBidPrefix + std::to_string(share); }
  // This button and the next have fixed names outside the numbering, so a loop over Bid does not
  // reach them.
  static constexpr const char* kAllInNoRv = "AllInNoRv";
  static constexpr const char* kAllInRv = "AllInRv";
  // The tax screen's stop, by its path under the screen.
  static constexpr const char* kTaxBar = "TaxBar";
  // The stop button and the rate are inside TaxBar, while TaxResult starts at the screen itself,
  // beside the bar and not in it.
  static constexpr const char* kStopButton = "TaxBar/StopButton";
  static constexpr const char* kTaxRate = "TaxBar/Rate";
  static constexpr const char* kTaxResult = "TaxResult";
  static constexpr const char* kTaxResultRow = "TaxResult/Row";
  static constexpr const char* kTaxResultFigure = "TaxResult/Figure";
  // The trade screen's price, by its path under the screen.
  static constexpr const char* kPrice = "Price";
  // The trade screen's chart, by its path under the screen; the chart's parts by their path under
  // its area ("TradeWindow"), the tooltip's by theirs under the tooltip.
  static constexpr const char* kChart = "Chart";
  // In full for tier 0 this is Desk/TradeMachine0/ScreenMount/TradeScreen/Chart/TradeWindow. The
  // label templates and the tooltip are joined to that path, not to the trade screen's.
  static constexpr const char* kTradeWindow = "Chart/TradeWindow";
  static constexpr const char* kLabelTemplateX = "labelTemplateX";
  static constexpr const char* kLabelTemplateY = "labelTemplateY";
  static constexpr const char* kTooltip = "tooltip";
  // Already contains the tooltip's own name, so it is joined to the path of the object that holds
  // the tooltip. Starting from the tooltip itself, only the last name, text, remains.
  static constexpr const char* kTooltipText = "tooltip/text";
  static constexpr const char* kTooltipBackground = "tooltip/background";

  // The desk's overlay on the screen.
  static constexpr const char* kHud = "DeskHud";
  // DeskHud is a root beside Desk, not a child of it, so a search under the 3D desk does not lead
  // here.
  static constexpr const char* kTutorial = "DeskHud/Tutorial";
  static constexpr const char* kTutorialTip = "DeskHud/TutorialTip";
  static constexpr const char* kTradeResult = "DeskHud/TradeResult";
  static constexpr const char* kXPromo = "DeskHud/XPromo";

  // Every constant from here to kMoneyCollect starts with this name. After a rename the asserts of
  // the six direct children fail first; once those are corrected, the next level's fail, until the
  // whole tree agrees.
  static constexpr const char* kPopups = "DeskPopups";
  static constexpr const char* kSettings = "DeskPopups/Settings";
  // Panel stands between the popup and its controls, as it does in NewGame, Review and Invest. A
  // control's path that leaves it out fails its assert.
  static constexpr const char* kSettingsPanel = "DeskPopups/Settings/Panel";
  static constexpr const char* kSettingsTitle = "DeskPopups/Settings/Panel/Title";
  static constexpr const char* kSettingsVibration = "DeskPopups/Settings/Panel/Vibration";
  static constexpr const char* kSettingsMusic = "DeskPopups/Settings/Panel/Music";
  static constexpr const char* kSettingsPrivacy = "DeskPopups/Settings/Panel/Privacy";
  static constexpr const char* kSettingsLanguage = "DeskPopups/Settings/Panel/Language";
  // A sibling of Language, although its name begins the same way: paths are compared by whole
  // names between slashes.
  static constexpr const char* kSettingsLanguageNote = "DeskPopups/Settings/Panel/LanguageNote";
  static constexpr const char* kSettingsAds = "DeskPopups/Settings/Panel/Ads";
  // Shares its last name with the confirmation kNewGame, which sits directly under DeskPopups.
  // Only the full path tells the two apart, so do not search for NewGame by name alone.
  static constexpr const char* kSettingsNewGame = "DeskPopups/Settings/Panel/NewGame";
  static constexpr const char* kSettingsAdjust = "DeskPopups/Settings/Panel/Adjust";
  static constexpr const char* kSettingsMiniGames = "DeskPopups/Settings/Panel/MiniGames";
  static constexpr const char* kSettingsClose = "DeskPopups/Settings/Panel/Close";
  static constexpr const char* kNewGame = "DeskPopups/NewGame";  // the new game's confirmation
  static constexpr const char* kNewGamePanel = "DeskPopups/NewGame/Panel";
  static constexpr const char* kNewGameTitle = "DeskPopups/NewGame/Panel/Title";
  static constexpr const char* kNewGameBody = "DeskPopups/NewGame/Panel/Body";
  static constexpr const char* kNewGameStart = "DeskPopups/NewGame/Panel/Start";
  static constexpr const char* kNewGameKeep = "DeskPopups/NewGame/Panel/Keep";
  static constexpr const char* kReview = "DeskPopups/Review";
  static constexpr const char* kReviewPanel = "DeskPopups/Review/Panel";
  static constexpr const char* kReviewRate = "DeskPopups/Review/Panel/Rate";
  static constexpr const char* kReviewLater = "DeskPopups/Review/Panel/Later";
  static constexpr const char* kReviewStarPrefix = "DeskPopups/Review/Panel/Star";
  // Unlike Bid, this returns a full path, ready for a lookup: ReviewStar(3) gives
  // DeskPopups/Review/Panel/Star3. The range is not enforced; 0 would simply give Star0.
  static std::string ReviewStar(int stars) { return kReviewStarPrefix + std::to_string(stars); }  // 1 to 5
  static constexpr const char* kInvest = "DeskPopups/Invest";
  static constexpr const char* kInvestPanel = "DeskPopups/Invest/Panel";
  static constexpr const char* kInvestRealEstate = "DeskPopups/Invest/Panel/RealEstate";
  static constexpr const char* kInvestBoats = "DeskPopups/Invest/Panel/Boats";
  static constexpr const char* kInvestPlanes = "DeskPopups/Invest/Panel/Planes";
  static constexpr const char* kInvestClose = "DeskPopups/Invest/Panel/Close";
  static constexpr const char* kGiftCanvas = "DeskPopups/GiftCanvas";
  static constexpr const char* kMoneyCollect = "DeskPopups/MoneyCollect";

  // A child of the object at `path`, by its path relative to that object.
  static std::string Under(std::string_view path, std::string_view relative) {
    // Puts exactly one slash between the two and checks neither: an empty relative part leaves a
    // trailing slash, an empty path a leading one. Both views are copied, so the result outlives
    // the arguments, and calls can be nested to go down several levels.
    return std::string(path) + "/" + std::string(relative);
  }
};

// Each assert cuts the last name off a path and compares the rest with the parent's constant:
// Desk/Room leaves Desk. This proves that the constants agree with each other, not that such an
// object gets built. A new nested constant needs its own line here to be covered.
static_assert(ObjectPath::Parent(DeskPaths::kRoom) == DeskPaths::kDesk);
static_assert(ObjectPath::Parent(DeskPaths::kShowroom) == DeskPaths::kDesk);
static_assert(ObjectPath::Parent(DeskPaths::kEffects) == DeskPaths::kDesk);
static_assert(ObjectPath::Parent(DeskPaths::kExchangeMachine) == DeskPaths::kDesk);
static_assert(ObjectPath::Parent(DeskPaths::kExchangeButtonHolder) == DeskPaths::kExchangeMachine);
static_assert(ObjectPath::Parent(DeskPaths::kExchangeButton) == DeskPaths::kExchangeButtonHolder);
static_assert(ObjectPath::Parent(DeskPaths::kLedgeLabel) == DeskPaths::kExchangeMachine);
static_assert(ObjectPath::Parent(DeskPaths::kLedgeLabelText) == DeskPaths::kLedgeLabel);
static_assert(ObjectPath::Parent(DeskPaths::kAtmBody) == DeskPaths::kExchangeMachine);
static_assert(ObjectPath::Parent(DeskPaths::kAtmCard) == DeskPaths::kExchangeMachine);
static_assert(ObjectPath::Parent(DeskPaths::kAtmScreen) == DeskPaths::kExchangeMachine);
static_assert(ObjectPath::Parent(DeskPaths::kAtmScreenBg) == DeskPaths::kAtmScreen);
static_assert(ObjectPath::Parent(DeskPaths::kAtmAmount) == DeskPaths::kAtmScreen);
static_assert(ObjectPath::Parent(DeskPaths::kAtmInsertCard) == DeskPaths::kAtmScreen);
static_assert(ObjectPath::Parent(DeskPaths::kAtmInsertCardAsk) == DeskPaths::kAtmInsertCard);
static_assert(ObjectPath::Parent(DeskPaths::kAtmExchange) == DeskPaths::kAtmScreen);
static_assert(ObjectPath::Parent(DeskPaths::kAtmDollars) == DeskPaths::kAtmExchange);
static_assert(ObjectPath::Parent(DeskPaths::kAtmGauge) == DeskPaths::kAtmExchange);
static_assert(ObjectPath::Parent(DeskPaths::kAtmGaugeTrack) == DeskPaths::kAtmGauge);
// Relative paths are checked the same way against a relative parent: Console/ButtonLabels/Buy
// leaves Console/ButtonLabels.
static_assert(ObjectPath::Parent(DeskPaths::kBuyLabel) == DeskPaths::kButtonLabels);
static_assert(ObjectPath::Parent(DeskPaths::kSellLabel) == DeskPaths::kButtonLabels);
static_assert(ObjectPath::Parent(DeskPaths::kTaxRate) == DeskPaths::kTaxBar);
static_assert(ObjectPath::Parent(DeskPaths::kTaxResultRow) == DeskPaths::kTaxResult);
static_assert(ObjectPath::Parent(DeskPaths::kTaxResultFigure) == DeskPaths::kTaxResult);
// A number appended to the prefix only lengthens the last name, so checking the prefix covers the
// path of every tier.
static_assert(ObjectPath::Parent(DeskPaths::kTradeMachinePrefix) == DeskPaths::kDesk);
static_assert(ObjectPath::Parent(DeskPaths::kCharacterPrefix) == DeskPaths::kDesk);
static_assert(ObjectPath::Parent(DeskPaths::kIdleScreen) == DeskPaths::kScreenMount);
static_assert(ObjectPath::Parent(DeskPaths::kBidScreen) == DeskPaths::kScreenMount);
static_assert(ObjectPath::Parent(DeskPaths::kTradeScreen) == DeskPaths::kScreenMount);
static_assert(ObjectPath::Parent(DeskPaths::kTaxScreen) == DeskPaths::kScreenMount);
static_assert(ObjectPath::Parent(DeskPaths::kBuyButtonHolder) == DeskPaths::kConsole);
static_assert(ObjectPath::Parent(DeskPaths::kBuyButton) == DeskPaths::kBuyButtonHolder);
static_assert(ObjectPath::Parent(DeskPaths::kSellButtonHolder) == DeskPaths::kConsole);
static_assert(ObjectPath::Parent(DeskPaths::kSellButton) == DeskPaths::kSellButtonHolder);
// The chain ends at Console, as the screens' chain ends at ScreenMount: both are single names, so
// their link to a machine exists only once the paths are joined at run time.
static_assert(ObjectPath::Parent(DeskPaths::kButtonLabels) == DeskPaths::kConsole);
static_assert(ObjectPath::Parent(DeskPaths::kStopButton) == DeskPaths::kTaxBar);
static_assert(ObjectPath::Parent(DeskPaths::kTradeWindow) == DeskPaths::kChart);
static_assert(ObjectPath::Parent(DeskPaths::kTooltipText) == DeskPaths::kTooltip);
static_assert(ObjectPath::Parent(DeskPaths::kTooltipBackground) == DeskPaths::kTooltip);
static_assert(ObjectPath::Parent(DeskPaths::kTutorial) == DeskPaths::kHud);
static_assert(ObjectPath::Parent(DeskPaths::kTutorialTip) == DeskPaths::kHud);
static_assert(ObjectPath::Parent(DeskPaths::kTradeResult) == DeskPaths::kHud);
static_assert(ObjectPath::Parent(DeskPaths::kXPromo) == DeskPaths::kHud);
// The popups are checked from the outside in: the popup against DeskPopups, its panel against the
// popup, then the contents against the panel.
static_assert(ObjectPath::Parent(DeskPaths::kSettings) == DeskPaths::kPopups);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsPanel) == DeskPaths::kSettings);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsTitle) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsVibration) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsMusic) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsPrivacy) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsLanguage) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsLanguageNote) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsAds) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsNewGame) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsAdjust) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsMiniGames) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kSettingsClose) == DeskPaths::kSettingsPanel);
static_assert(ObjectPath::Parent(DeskPaths::kNewGame) == DeskPaths::kPopups);
static_assert(ObjectPath::Parent(DeskPaths::kNewGamePanel) == DeskPaths::kNewGame);
static_assert(ObjectPath::Parent(DeskPaths::kNewGameTitle) == DeskPaths::kNewGamePanel);
static_assert(ObjectPath::Parent(DeskPaths::kNewGameBody) == DeskPaths::kNewGamePanel);
static_assert(ObjectPath::Parent(DeskPaths::kNewGameStart) == DeskPaths::kNewGamePanel);
static_assert(ObjectPath::Parent(DeskPaths::kNewGameKeep) == DeskPaths::kNewGamePanel);
static_assert(ObjectPath::Parent(DeskPaths::kReview) == DeskPaths::kPopups);
static_assert(ObjectPath::Parent(DeskPaths::kReviewPanel) == DeskPaths::kReview);
static_assert(ObjectPath::Parent(DeskPaths::kReviewRate) == DeskPaths::kReviewPanel);
static_assert(ObjectPath::Parent(DeskPaths::kReviewLater) == DeskPaths::kReviewPanel);
// Stands for all the stars, since their digits come after the last slash.
static_assert(ObjectPath::Parent(DeskPaths::kReviewStarPrefix) == DeskPaths::kReviewPanel);
static_assert(ObjectPath::Parent(DeskPaths::kInvest) == DeskPaths::kPopups);
static_assert(ObjectPath::Parent(DeskPaths::kInvestPanel) == DeskPaths::kInvest);
static_assert(ObjectPath::Parent(DeskPaths::kInvestRealEstate) == DeskPaths::kInvestPanel);
static_assert(ObjectPath::Parent(DeskPaths::kInvestBoats) == DeskPaths::kInvestPanel);
static_assert(ObjectPath::Parent(DeskPaths::kInvestPlanes) == DeskPaths::kInvestPanel);
static_assert(ObjectPath::Parent(DeskPaths::kInvestClose) == DeskPaths::kInvestPanel);
static_assert(ObjectPath::Parent(DeskPaths::kGiftCanvas) == DeskPaths::kPopups);
static_assert(ObjectPath::Parent(DeskPaths::kMoneyCollect) == DeskPaths::kPopups);
