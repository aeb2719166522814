// The element groups of the report details window's panels, one plain holder per report kind:
// labels, sprites, grids, widgets (for size and visibility), buttons, plain objects and the row
// templates the window copies rows from. The scene binds them; every element starts unset, and
// the window skips an element the scene left unset. The king tax panel uses the trade panel's
// holder. No behaviour. Main thread only.
#pragma once

#include "comms/UIMonsterReportLootItem.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

namespace zolt {

// Declaring these two is enough here, since the structs just hold refs to them; code that calls
// into them includes their own headers.
class UIModalCoordonatesButton;
class UIRowListing;

// The five resource figures of a battle.
struct ResourcesResult {
    // The scene stacks the five from top to bottom in this order, 60 apart, with the resource's
    // icon beside each.
    engine::Ref<engine::widgets::Label> stoneResourceAmoutLabel;
    engine::Ref<engine::widgets::Label> woodResourceAmoutLabel;
    engine::Ref<engine::widgets::Label> ironResourceAmoutLabel;
    engine::Ref<engine::widgets::Label> foodResourceAmoutLabel;
    engine::Ref<engine::widgets::Label> silverResourceAmoutLabel;
};

// One side of a battle: its name, place, power and troop figures, and its lord.
struct ReportSideDetails {
    // The name, coordinates and power share the side's name module; the figures from the army
    // heading to the survivors share its army module.
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Label> coordinates;
    engine::Ref<engine::widgets::Label> power;
    engine::Ref<engine::widgets::Label> troopsLost;
    engine::Ref<engine::widgets::Label> totalTroops;
    engine::Ref<engine::widgets::Label> troopsKilled;
    engine::Ref<engine::widgets::Label> troopsSurvived;
    engine::Ref<engine::widgets::Label> troopsWounded;
    engine::Ref<engine::widgets::Label> armyLabel;
    // The name and the header sit on the lord module itself, outside `heroDetailsHolder`, so
    // hiding that holder leaves both in view.
    engine::Ref<engine::widgets::Label> heroNameLabel;
    engine::Ref<engine::widgets::Label> heroLevelLabel;
    engine::Ref<engine::widgets::Label> heroXPLabel;
    engine::Ref<engine::widgets::Label> heroHeaderLabel;
    // Parent of the level and experience labels: switching it off hides the two together.
    engine::Ref<engine::GameObject> heroDetailsHolder;
};
// The two sides add nothing to the base. One builder fills either through a `ReportSideDetails`
// reference, while they stay distinct types.
struct ReportAttackerDetails : ReportSideDetails {};
struct ReportDefenderDetails : ReportSideDetails {};

struct BattleReportDetails {
    engine::ObjectTemplate itemRow;  // a `UIRowListing` row
    // Built with height 0, as its grid starts without rows.
    engine::Ref<engine::widgets::Widget> itemsGainedWidget;
    engine::Ref<engine::widgets::Widget> resourceWidget;
    // The two name widgets are built at the same top and told apart by the x of their labels, -250
    // and 250. Moving one without the other puts the two columns out of line.
    engine::Ref<engine::widgets::Widget> attackerNameWidget;
    engine::Ref<engine::widgets::Widget> defenderNameWidget;
    engine::Ref<engine::widgets::Widget> troopsLostWidget;
    // Despite the wording, the scene hangs the attacker's labels under the "your" widgets and the
    // defender's under the "opponent" ones, for the armies and the lords alike. Which side the
    // player was on does not enter into it there.
    engine::Ref<engine::widgets::Widget> yourArmyWidget;
    engine::Ref<engine::widgets::Widget> opponentArmyWidget;
    engine::Ref<engine::widgets::Widget> yourHeroWidget;
    engine::Ref<engine::widgets::Widget> opponentHeroWidget;
    engine::Ref<engine::widgets::Widget> lostAllTroopsWidget;
    engine::Ref<engine::GameObject> battleBanner;  // carries a `MemoryManagedUISprite`
    engine::Ref<engine::widgets::Sprite> battleStatusSprite;
    engine::Ref<engine::widgets::Label> battleStatusLabel;
    engine::Ref<engine::widgets::Grid> ItemsGainedGrid;
    ResourcesResult resources;
    ReportAttackerDetails attackerDetails;
    ReportDefenderDetails defenderDetails;
    // Placed on the panel's root rather than in a module, so moving the modules does not carry it
    // along.
    engine::Ref<engine::widgets::Button> battleDetailsButton;
};

// The scene fills the message, loss and loot fields here and in `MonsterReportDetails` through one
// function template that uses them by name. Renaming one of them in a single struct breaks that
// build.
struct FortReportDetails {
    engine::Ref<engine::widgets::Label> fortName;
    engine::Ref<engine::widgets::Label> fortLocation;
    engine::Ref<engine::widgets::Label> powerLost;
    engine::Ref<engine::widgets::Label> injuredTroops;
    engine::Ref<engine::widgets::Label> totalTroops;
    engine::Ref<engine::widgets::Label> remainingTroops;
    engine::Ref<engine::widgets::Label> messageBody;
    engine::Ref<engine::widgets::Sprite> fortIcon;
    // The component on the same object as `fortLocation`; the tap and the text belong to one
    // label.
    engine::Ref<UIModalCoordonatesButton> fortLocationButton;
    // A wrapping grid whose cells per line the scene sets; its object carries the grid's widget.
    engine::Ref<engine::widgets::Grid> lootItemsGrid;
    // Parent of the loot grid, so switching it off hides the grid with its cells.
    engine::Ref<engine::GameObject> lootHolder;
    engine::ObjectTemplate reportLootItem;  // a `UIMonsterReportLootItem` cell
    engine::Ref<engine::widgets::Widget> background;
    engine::Ref<engine::widgets::Button> battleDetailsButton;
};

// Shares its figure and loot field names with `FortReportDetails`, as the scene's common builder
// requires.
struct MonsterReportDetails {
    engine::Ref<engine::GameObject> firstKillStatus;
    engine::Ref<engine::widgets::Label> monsterName;
    // Its object carries a coordinates button too, but no ref is kept here: the label overload of
    // SetPlace finds it as a component.
    engine::Ref<engine::widgets::Label> monsterLocation;
    engine::Ref<engine::widgets::Label> powerLost;
    engine::Ref<engine::widgets::Label> injuredTroops;
    engine::Ref<engine::widgets::Label> totalTroops;
    engine::Ref<engine::widgets::Label> remainingTroops;
    engine::Ref<engine::widgets::Label> messageBody;
    engine::Ref<engine::widgets::Sprite> monsterIcon;
    // Unlike the fort's grid, this one is built without a widget on its object, so code that sizes
    // the grid through one does not fit here.
    engine::Ref<engine::widgets::Grid> lootItemsGrid;
    engine::Ref<engine::GameObject> lootHolder;
    // The same cell builder as the fort's: a `UIMonsterReportLootItem` with its amount hidden at
    // first.
    engine::ObjectTemplate reportLootItem;
};

struct ScoutReportDetails {
    // The two-column row with a `UIRowListing`, as in the battle panel.
    engine::ObjectTemplate row;
    engine::Ref<engine::widgets::Label> infoLabelHeader;
    engine::Ref<engine::widgets::Label> infoLabelContent;
    engine::Ref<engine::widgets::Widget> resourceWidget;
    engine::Ref<engine::widgets::Grid> resourceGrid;
    engine::Ref<engine::widgets::Widget> resourceHeaderWidget;
    engine::Ref<engine::widgets::Widget> totalTroopsWidget;
    engine::Ref<engine::widgets::Grid> totalTroopsGrid;
    // Shares the header line of the troops module with `totalTroopsKindLabel`: the kind on the
    // left, the total on the right.
    engine::Ref<engine::widgets::Label> totalTroopsTotalLabel;
    engine::Ref<engine::widgets::Label> totalTroopsKindLabel;
    engine::Ref<engine::widgets::Widget> heroLevelWidget;
    // The scene writes its text once while building, so it has a caption before a report is shown.
    engine::Ref<engine::widgets::Label> heroStatusLabel;
    engine::Ref<engine::widgets::Label> heroNameLabel;
    engine::Ref<engine::widgets::Label> heroLevelLabel;
    engine::Ref<engine::widgets::Sprite> heroAvatarIcon;
    // Injured, healing and reinforcing troops, reinforcing players and rallied troops: a widget,
    // a grid and the header of estimated counts each.
    engine::Ref<engine::widgets::Widget> injuredTroopsWidget;
    engine::Ref<engine::widgets::Grid> injuredTroopsGrid;
    engine::Ref<engine::widgets::Label> injuredHeaderEstimatedLabel;
    engine::Ref<engine::widgets::Widget> healingTroopsWidget;
    engine::Ref<engine::widgets::Grid> healingTroopsGrid;
    engine::Ref<engine::widgets::Label> healingHeaderEstimatedLabel;
    engine::Ref<engine::widgets::Widget> reinforcingTroopsWidget;
    engine::Ref<engine::widgets::Grid> reinforcingTroopsGrid;
    engine::Ref<engine::widgets::Label> reinforcingHeaderEstimatedLabel;
    engine::Ref<engine::widgets::Widget> reinforcingPlayersWidget;
    engine::Ref<engine::widgets::Grid> reinforcingPlayersGrid;
    engine::Ref<engine::widgets::Label> reinforcingPlayersHeaderEstimatedLabel;
    engine::Ref<engine::widgets::Widget> ralliedTroopsWidget;
    engine::Ref<engine::widgets::Grid> ralliedTroopsGrid;
    engine::Ref<engine::widgets::Label> ralliedHeaderEstimatedLabel;
    engine::Ref<engine::widgets::Widget> buildingsWidget;
    // Sorted alphabetically, unlike the panel's other grids, so the order in which rows are added
    // does not decide where they appear.
    engine::Ref<engine::widgets::Grid> buildingsGrid;
    // Starts with a translated caption written by the scene, not with a number.
    engine::Ref<engine::widgets::Label> buildingsCountLabel;
};

struct GatherReportDetails {
    engine::Ref<engine::widgets::Widget> itemsGainedWidget;
    engine::Ref<engine::widgets::Widget> resourcesWidget;
    // Built empty and with height 0; the scene puts no children in it.
    engine::Ref<engine::widgets::Widget> materialsWidget;
    // A real row made together with the panel, not a template: it is there to be rewritten, while
    // the items gained are copied from `itemRow`.
    engine::Ref<UIRowListing> resourceRow;
    // Built as a coordinates label, so it can carry a place to open as well as text.
    engine::Ref<engine::widgets::Label> infoLabel;
    engine::Ref<engine::widgets::Sprite> icon;
    engine::Ref<engine::widgets::Grid> ItemsGainedGrid;
    engine::ObjectTemplate itemRow;
};

// The trade and king tax panels.
struct TradeReportDetails {
    // Makes the two-column rows that go into `resourceGrid`; the header widget is a sibling of
    // that grid inside `resourceWidget`.
    engine::ObjectTemplate row;
    engine::Ref<engine::widgets::Widget> resourceWidget;
    engine::Ref<engine::widgets::Widget> resourceHeaderWidget;
    engine::Ref<engine::widgets::Grid> resourceGrid;
};

// Deriving from the trade holder lets the same builder lay out its rows. They start 100 below the
// panel's top instead of 40, which leaves room for the position label at 50 below it.
struct EventPrizeReportDetails : TradeReportDetails {
    engine::Ref<engine::widgets::Label> positionLabel;
};

// Shows a single reward with its icon, name and amount, hence no grid and no row template.
struct AllianceEventPrizeReportDetails {
    engine::Ref<engine::widgets::Label> infoLabel;
    engine::Ref<engine::widgets::Label> RewardTitle;
    engine::Ref<engine::widgets::Label> amount;
    engine::Ref<engine::widgets::Label> name;
    engine::Ref<engine::widgets::Sprite> icon;
};

struct InviteReportDetails {
    engine::Ref<engine::widgets::Label> infoLabel;
    engine::Ref<engine::widgets::Label> rewardTitle;
    engine::Ref<engine::widgets::Grid> grid;
    engine::ObjectTemplate row;
    // The module around `grid`; the info label and reward title lie outside it and stay when it is
    // hidden.
    engine::Ref<engine::widgets::Widget> widget;
};

struct ShieldDeactivateReportDetails {
    engine::Ref<engine::widgets::Label> infoLabel;
    engine::Ref<engine::widgets::Label> reasonLabel;
    engine::Ref<engine::widgets::Sprite> icon;
};

struct SupplyExpirationReportDetails {
    engine::Ref<engine::widgets::Label> infoLabel;
    engine::Ref<engine::widgets::Sprite> icon;
};

struct AllianceGiftLevelReportDetails {
    engine::Ref<engine::widgets::Label> infoLabel;
};
struct StaminaRefundReportDetails {
    engine::Ref<engine::widgets::Label> infoLabel;
};

struct KingdomPassExpiredReportDetails {
    // Built as a coordinates label, so its text can be tapped once a place is set on it.
    engine::Ref<engine::widgets::Label> reasonLabel;
};

}  // namespace zolt
