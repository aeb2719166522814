/*
 * Builds the report details window in code and stores what it makes in the fields of the
 * `UIReportDetails` component on the window's object. Build adds the window, then the header with
 * its buttons, then a hidden panel for each report kind. The holders must exist before the panel
 * builders run, since those dereference them. Rows and loot cells are mostly not made here: the
 * panels keep the addresses of ListingRow and LootCell as templates for later copies. Positions
 * are relative to the parent, with y growing upward.
 */
#include "comms/ReportDetailsScene.h"

#include "comms/UIMonsterReportLootItem.h"
#include "comms/UIReportDetails.h"
#include "core/GameManager.h"
#include "data/MemoryManagedUISprite.h"
#include "engine/GameObject.h"
#include "engine/widgets/Widgets.h"
#include "map/UIModalCoordonatesButton.h"
#include "ui/MainScene.h"
#include "ui/SceneBuilding.h"
#include "ui/SceneParts.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIRowListing.h"

#include <string>

namespace zolt {

using sceneparts::ButtonAt;
using sceneparts::Child;
using sceneparts::LabelAt;
using sceneparts::SpriteOn;
using engine::GameObject;
namespace w = engine::widgets;

namespace {

// Panels are laid out from their centre, so the top edge is at y 450 and the sides are at x -500
// and 500.
constexpr int kPanelWidth = 1000;
constexpr int kPanelHeight = 900;

// One kind's panel under the holder, hidden until its report is shown.
w::Widget& KindPanel(GameObject& holder, const char* name) {
    // No offset is given, so the panels of all kinds lie on the same spot in the holder and are
    // meant to be shown one at a time.
    GameObject& panel = Child(name, holder);
    auto& widget = WidgetOn<w::Widget>(panel, kPanelWidth, kPanelHeight, 2);
    panel.SetActive(false);
    return widget;
}

// `Action` is a pointer to a member function of UIReportDetails without arguments; the click calls
// it on the window's component.
template <typename Action>
void Bind(w::Button& button, UIReportDetails& details, Action action) {
    // The ref is captured by value because this local is gone by the time of a tap. It is tested
    // at each tap, and an empty ref makes the tap do nothing.
    engine::Ref<UIReportDetails> held(&details);
    button.onClick.Add([held, action] {
        if (held) (held.get()->*action)();
    });
}

void BuildHeader(GameObject& root, UIReportDetails& details) {
    details.reportTitle = &LabelAt("Title", root, 0, 380, 800);
    details.reportDetails = &LabelAt("Subtitle", root, 0, 340, 800);
    // Makes one captioned button in the row at y 290. It captures by reference, which holds
    // because it is called within this function alone; the click itself goes through Bind, which
    // keeps its own copies.
    const auto button = [&](const char* name, float x, const char* sprite, std::string caption,
                            void (UIReportDetails::*action)()) -> GameObject& {
        w::Button& b = ButtonAt(name, root, x, 290, sprite);
        LabelAt("Label", b.gameObject(), 0, 0, 150).SetText(std::move(caption));
        Bind(b, details, action);
        return b.gameObject();
    };
    // This button and the copy button are kept in fields, so the window can reach them later. The
    // delete button's object is not kept.
    details.goToMapButton =
        &button("Go To Map", -380, "button_blue", ScriptLocalization::Translate("ReportGoToMap"),
                &UIReportDetails::GoToMap);
    details.copyCoordinatesButton = &button("Copy Coordinates", -190, "button_blue",
                                            ScriptLocalization::Translate("ReportCopyCoordinates"),
                                            &UIReportDetails::CopyCoordinates);
    button("Delete", 380, "button_red", ScriptLocalization::Delete(),
           &UIReportDetails::DeleteCurrentMessage);
}

// A module of a panel: a widget held to the panel's sides and top, growing downward from its top.
w::Widget& Module(const char* name, w::Widget& panel, int top, int height) {
    // `top` is an offset from the panel's top edge, usually negative: -200 gives y 450 - 200 =
    // 250, the same place the top anchor below works out.
    GameObject& o = Child(name, panel.gameObject(), 0, static_cast<float>(kPanelHeight / 2 + top));
    auto& widget = WidgetOn<w::Widget>(o, kPanelWidth, height, 2);
    // With the pivot at the top, a change of height moves the bottom edge and leaves the top where
    // it is.
    widget.SetRawPivot(w::Pivot::Top);
    // The first number is a fraction of the panel and the second an offset: 0 is the left edge, 1
    // the right or top edge. There is no bottom anchor, so the height stays free to follow the
    // rows.
    widget.leftAnchor.Set(&panel.gameObject(), 0, 0);
    widget.rightAnchor.Set(&panel.gameObject(), 1, 0);
    widget.topAnchor.Set(&panel.gameObject(), 1, top);
    return widget;
}

// A label whose tap opens the coordinates options for the place it names.
w::Label& CoordinatesLabel(const char* name, GameObject& parent, float x, float y) {
    w::Label& label = LabelAt(name, parent, x, y, 420);
    // The collider gives the label an area that can be hit; without it the button component would
    // get no taps. The place itself is set later, through SetPlace.
    label.gameObject().AddComponent<w::BoxCollider>();
    label.gameObject().AddComponent<UIModalCoordonatesButton>();
    return label;
}

// A two-column row with its icon: an item won, a resource.
GameObject* ListingRow(GameObject& parent) {
    // Used as a row template, hence the plain signature from parent to new object. AddItemRows
    // looks for the widget and the UIRowListing on the returned object, so both must sit on the
    // row itself and not on a child.
    GameObject& row = Child("Row", parent);
    WidgetOn<w::Widget>(row, 900, 50, 3);
    auto* listing = row.AddComponent<UIRowListing>();
    listing->icon = &SpriteOn(Child("Icon", row, -420, 0), "", 44, 44, 4);
    listing->leftLabel = &LabelAt("Left", row, -150, 0, 480);
    listing->rightLabel = &LabelAt("Right", row, 320, 0, 200);
    return &row;
}

// One loot cell: icon, title and the amount, hidden until one is written.
GameObject* LootCell(GameObject& parent) {
    // The template for fort and monster loot. The cell's 140 by 140 widget fits the 300 by 150
    // grid cells set in BuildHuntFigures.
    GameObject& cell = Child("Loot Item", parent);
    WidgetOn<w::Widget>(cell, 140, 140, 3);
    auto* loot = cell.AddComponent<UIMonsterReportLootItem>();
    loot->icon = &SpriteOn(Child("Icon", cell, 0, 20), "", 90, 90, 4);
    loot->label = &LabelAt("Label", cell, 0, -50, 140);
    w::Label& amount = LabelAt("Amount", cell, 40, 50, 60);
    amount.gameObject().SetActive(false);
    loot->amountLabel = &amount;
    return &cell;
}

// Fills one side's labels across its three modules, in a column at `x`. The battle panel passes
// -250 and 250: the columns are 500 apart and the labels 420 wide, so the two sides do not run
// into each other.
void BuildSide(ReportSideDetails& side, GameObject& nameModule, GameObject& army, GameObject& lord,
               float x) {
    side.name = &LabelAt("Name", nameModule, x, 30, 420);
    side.coordinates = &CoordinatesLabel("Coordinates", nameModule, x, 0);
    side.power = &LabelAt("Power", nameModule, x, -30, 420);
    side.armyLabel = &LabelAt("Army", army, x, 90, 420);
    side.totalTroops = &LabelAt("Total", army, x, 60, 420);
    side.troopsLost = &LabelAt("Lost", army, x, 30, 420);
    side.troopsKilled = &LabelAt("Killed", army, x, 0, 420);
    side.troopsWounded = &LabelAt("Wounded", army, x, -30, 420);
    side.troopsSurvived = &LabelAt("Survived", army, x, -60, 420);
    side.heroHeaderLabel = &LabelAt("Lord Header", lord, x, 60, 420);
    side.heroNameLabel = &LabelAt("Lord", lord, x, 30, 420);
    // The holder already stands at `x`, so its labels use 0. Giving them `x` again would put the
    // attacker's at -500.
    GameObject& hero = Child("Lord Details", lord, x, 0);
    side.heroDetailsHolder = &hero;
    side.heroLevelLabel = &LabelAt("Level", hero, 0, 0, 420);
    side.heroXPLabel = &LabelAt("Experience", hero, 0, -30, 420);
}

void BuildBattlePanel(UIReportDetails& details) {
    w::Widget& panel = *details.battleReportHolder;
    GameObject& root = panel.gameObject();
    BattleReportDetails& battle = details.battleReport;
    GameObject& banner = Child("Banner", root, 0, 400);
    WidgetOn<w::Sprite>(banner, 600, 120, 3);
    // Just the atlas is chosen here; the banner's picture is left open.
    banner.AddComponent<MemoryManagedUISprite>()->selectedAtlas = DynamicAtlases::Type::ReportCards;
    battle.battleBanner = &banner;
    battle.battleStatusSprite = &SpriteOn(Child("Status", root, 0, 330), "status_bar", 600, 50, 3);
    battle.battleStatusLabel = &LabelAt("Status Label", root, 0, 330, 560);
    // The icon's centre, 50 below the module's top, is the middle of its 100 height, and the
    // icon's own 90 fits inside.
    battle.lostAllTroopsWidget = &Module("Lost All Troops", panel, -150, 100);
    SpriteOn(Child("Icon", battle.lostAllTroopsWidget->gameObject(), 0, -50), "lost_all_troops",
             120, 90, 3);
    // Starts with height 0 because its grid has no rows yet; the grid hangs 40 below the module's
    // top.
    battle.itemsGainedWidget = &Module("Items Gained", panel, -160, 0);
    auto* grid =
        Child("Grid", battle.itemsGainedWidget->gameObject(), 0, -40).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(55);
    battle.ItemsGainedGrid = grid;
    // The function's address is stored, not a row: a row is made when the template is called.
    battle.itemRow = &ListingRow;
    battle.resourceWidget = &Module("Resources", panel, -200, 392);
    GameObject& resources = battle.resourceWidget->gameObject();
    // Places an icon and its label on one line and returns the label for the caller to keep. The
    // five lines run from -60 to -300 in steps of 60, inside the module's height of 392.
    const auto resource = [&](const char* name, const char* icon, float y) {
        SpriteOn(Child(std::string(name) + " Icon", resources, -300, y), icon, 44, 44, 4);
        return &LabelAt(name, resources, 0, y, 400);
    };
    battle.resources.stoneResourceAmoutLabel = resource("Stone", "stone_s", -60);
    battle.resources.woodResourceAmoutLabel = resource("Wood", "wood_s", -120);
    battle.resources.ironResourceAmoutLabel = resource("Iron", "iron_s", -180);
    battle.resources.foodResourceAmoutLabel = resource("Food", "food_s", -240);
    battle.resources.silverResourceAmoutLabel = resource("Silver", "silver_s", -300);
    // From here the modules follow one another by offset plus height: names 600 + 100 = 700,
    // troops lost 700 + 40 = 740, armies 740 + 200 = 940. A changed height means shifting the tops
    // after it. The attacker's and the defender's modules share each top.
    battle.attackerNameWidget = &Module("Attacker", panel, -600, 100);
    battle.defenderNameWidget = &Module("Defender", panel, -600, 100);
    battle.troopsLostWidget = &Module("Troops Lost", panel, -700, 40);
    battle.yourArmyWidget = &Module("Attacker Army", panel, -740, 200);
    battle.opponentArmyWidget = &Module("Defender Army", panel, -740, 200);
    battle.yourHeroWidget = &Module("Attacker Lord", panel, -940, 120);
    battle.opponentHeroWidget = &Module("Defender Lord", panel, -940, 120);
    // Comes after the modules are made, because their objects are passed as the labels' parents.
    BuildSide(battle.attackerDetails, battle.attackerNameWidget->gameObject(),
              battle.yourArmyWidget->gameObject(), battle.yourHeroWidget->gameObject(), -250);
    BuildSide(battle.defenderDetails, battle.defenderNameWidget->gameObject(),
              battle.opponentArmyWidget->gameObject(), battle.opponentHeroWidget->gameObject(),
              250);
    // Measured from the panel's centre, not from its top: the lord modules end at 450 - 940 - 120
    // = -610, so -1100 is well below them.
    battle.battleDetailsButton = &ButtonAt("Details", root, 0, -1100, "button_blue", 220);
}

// A fort's or a monster's figures: the message, the losses and the loot cells.
// With `sizedGrid` the grid carries a widget whose height follows its lines.
template <typename Panel>
void BuildHuntFigures(Panel& panel, GameObject& root, bool sizedGrid) {
    // Works on whichever panel struct has these field names, here the fort's and the monster's.
    // Both callers place their own icon, name and location above y 280.
    panel.messageBody = &LabelAt("Message", root, 0, 280, 900);
    panel.powerLost = &LabelAt("Power Lost", root, -250, 220, 420);
    panel.injuredTroops = &LabelAt("Injured Troops", root, 250, 220, 420);
    panel.totalTroops = &LabelAt("Total Troops", root, -250, 180, 420);
    panel.remainingTroops = &LabelAt("Remaining Troops", root, 250, 180, 420);
    GameObject& loot = Child("Loot", root, 0, 100);
    panel.lootHolder = &loot;
    // Three cells of 300 make a line of 900, which is also the width of the optional widget. A
    // fourth item starts a second line, 150 further on.
    GameObject& gridObject = Child("Grid", loot, -300, 0);
    if (sizedGrid) WidgetOn<w::Widget>(gridObject, 900, 150, 2);
    auto* grid = gridObject.AddComponent<w::Grid>();
    grid->SetMaxPerLine(3);
    grid->SetCellWidth(300);
    grid->SetCellHeight(150);
    panel.lootItemsGrid = grid;
    panel.reportLootItem = &LootCell;
}

void BuildFortPanel(UIReportDetails& details) {
    w::Widget& panel = *details.fortReportHolder;
    GameObject& root = panel.gameObject();
    FortReportDetails& fort = details.fortReport;
    // Kept as a widget in the struct, so that its size can be changed later; 200 is its starting
    // height.
    fort.background = &WidgetOn<w::Widget>(Child("Background", root, 0, -200), kPanelWidth, 200, 1);
    fort.fortIcon = &SpriteOn(Child("Fort Icon", root, -380, 350), "", 120, 120, 3);
    fort.fortName = &LabelAt("Fort Name", root, 0, 380, 600);
    w::Label& location = CoordinatesLabel("Fort Location", root, 0, 340);
    fort.fortLocation = &location;
    // CoordinatesLabel has just added this component to the same object, so the lookup finds it.
    fort.fortLocationButton = location.gameObject().GetComponent<UIModalCoordonatesButton>();
    BuildHuntFigures(fort, root, true);
    fort.battleDetailsButton = &ButtonAt("Details", root, 0, -380, "button_blue", 220);
}

// A list of two-column rows, one under the other.
w::Grid& RowGrid(GameObject& parent, float y, const char* name = "Grid") {
    // The cell height of 60 is the same figure as kRowHeight in ReportDetailsParts.h; keep the two
    // equal. Rows from ListingRow are 50 high, which leaves a gap of 10.
    auto* grid = Child(name, parent, 0, y).AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    grid->SetCellHeight(60);
    return *grid;
}

// A troop module: its header of the estimated count and its rows.
void TroopModule(w::Widget& panel, const char* name, int top, engine::Ref<w::Widget>& widget,
                 engine::Ref<w::Grid>& grid, engine::Ref<w::Label>& header) {
    // The refs are outputs. `widget` has to be assigned first, since its object is the parent of
    // the other two. The grid starts 100 down, where the module's starting height ends, so rows
    // extend below an empty module.
    widget = &Module(name, panel, top, 100);
    GameObject& o = widget->gameObject();
    header = &LabelAt("Count", o, 300, -40, 300);
    grid = &RowGrid(o, -100);
}

void BuildScoutPanel(UIReportDetails& details) {
    w::Widget& panel = *details.scoutReportHolder;
    GameObject& root = panel.gameObject();
    ScoutReportDetails& scout = details.scoutReport;
    scout.row = &ListingRow;
    scout.infoLabelHeader = &LabelAt("Info Header", root, 0, 400, 900);
    scout.infoLabelContent = &LabelAt("Info", root, 0, 360, 900);
    // Height 0 at first: the header and grid inside it do not count until the module is resized.
    scout.resourceWidget = &Module("Resources", panel, -120, 0);
    GameObject& resources = scout.resourceWidget->gameObject();
    scout.resourceHeaderWidget =
        &WidgetOn<w::Widget>(Child("Header", resources), kPanelWidth, 52, 3);
    scout.resourceGrid = &RowGrid(resources, -80);
    // The tops suit modules without rows: troops 200 + 100 = 300, where the lord's begins, and 300
    // + 131 = 431, just above the next at 440. Once rows are added the modules below need new
    // tops.
    scout.totalTroopsWidget = &Module("Troops", panel, -200, 100);
    GameObject& troops = scout.totalTroopsWidget->gameObject();
    scout.totalTroopsKindLabel = &LabelAt("Kind", troops, -200, -40, 400);
    scout.totalTroopsTotalLabel = &LabelAt("Total", troops, 300, -40, 300);
    scout.totalTroopsGrid = &RowGrid(troops, -100);
    scout.heroLevelWidget = &Module("Lord", panel, -300, 131);
    GameObject& lord = scout.heroLevelWidget->gameObject();
    // The avatar's centre, 65 below the top, is about the middle of the module's 131, and its
    // height of 110 fits inside.
    scout.heroAvatarIcon = &SpriteOn(Child("Avatar", lord, -400, -65), "", 110, 110, 4);
    scout.heroNameLabel = &LabelAt("Name", lord, 0, -30, 600);
    scout.heroLevelLabel = &LabelAt("Level", lord, 0, -65, 600);
    scout.heroStatusLabel = &LabelAt("Status", lord, 0, -100, 600);
    scout.heroStatusLabel->SetText(ScriptLocalization::Translate("ScoutReportLordPresent"));
    // The widget, grid and header passed must belong to the same group. All groups have the same
    // three types, so the compiler does not catch a mix-up. The tops go down by 100 per module,
    // the height of an empty one.
    TroopModule(panel, "Reinforcing Troops", -440, scout.reinforcingTroopsWidget,
                scout.reinforcingTroopsGrid, scout.reinforcingHeaderEstimatedLabel);
    TroopModule(panel, "Reinforcing Players", -540, scout.reinforcingPlayersWidget,
                scout.reinforcingPlayersGrid, scout.reinforcingPlayersHeaderEstimatedLabel);
    TroopModule(panel, "Rally", -640, scout.ralliedTroopsWidget, scout.ralliedTroopsGrid,
                scout.ralliedHeaderEstimatedLabel);
    // The object is named for the wounded, while the fields it fills are the injured ones.
    TroopModule(panel, "Wounded", -740, scout.injuredTroopsWidget, scout.injuredTroopsGrid,
                scout.injuredHeaderEstimatedLabel);
    TroopModule(panel, "Healing", -840, scout.healingTroopsWidget, scout.healingTroopsGrid,
                scout.healingHeaderEstimatedLabel);
    scout.buildingsWidget = &Module("Buildings", panel, -940, 100);
    GameObject& buildings = scout.buildingsWidget->gameObject();
    scout.buildingsCountLabel = &LabelAt("Count", buildings, 300, -40, 300);
    scout.buildingsCountLabel->SetText(ScriptLocalization::Translate("ScoutReportBuildings"));
    w::Grid& grid = RowGrid(buildings, -100);
    // Set on this grid alone, after RowGrid has set the arrangement and cell height they share.
    grid.SetSorting(w::Sorting::Alphabetic);
    scout.buildingsGrid = &grid;
}

void BuildMonsterPanel(UIReportDetails& details) {
    GameObject& root = details.monsterReportHolder->gameObject();
    MonsterReportDetails& monster = details.monsterReport;
    // The picture hangs on an object of its own, so the first-kill mark can be switched on or off
    // as a whole.
    GameObject& firstKill = Child("First Kill", root, 380, 380);
    SpriteOn(firstKill, "first_kill", 120, 120, 4);
    monster.firstKillStatus = &firstKill;
    monster.monsterIcon = &SpriteOn(Child("Monster Icon", root, -380, 350), "", 120, 120, 3);
    monster.monsterName = &LabelAt("Monster Name", root, 0, 380, 600);
    // The label alone is stored; its coordinates button is found again through the label's object
    // when a place is set.
    monster.monsterLocation = &CoordinatesLabel("Monster Location", root, 0, 340);
    BuildHuntFigures(monster, root, false);
}

void BuildGatherPanel(UIReportDetails& details) {
    w::Widget& panel = *details.gatherReportHolder;
    GameObject& root = panel.gameObject();
    GatherReportDetails& gather = details.gatherReport;
    gather.icon = &SpriteOn(Child("Icon", root, -380, 380), "", 120, 120, 3);
    gather.infoLabel = &CoordinatesLabel("Info", root, 0, 380);
    gather.resourcesWidget = &Module("Resources", panel, -120, 120);
    // ListingRow is called directly here, which makes a real row at once. It returns the address
    // of the object it has just created, so the dereference needs no test.
    GameObject& row = *ListingRow(gather.resourcesWidget->gameObject());
    gather.resourceRow = row.GetComponent<UIRowListing>();
    // Begins where the resources end, 120 + 120 = 240 below the top, and stays empty with height
    // 0.
    gather.materialsWidget = &Module("Materials", panel, -240, 0);
    gather.itemsGainedWidget = &Module("Items Gained", panel, -260, 0);
    gather.ItemsGainedGrid = &RowGrid(gather.itemsGainedWidget->gameObject(), -40);
    // RowGrid has set 60; this must follow it to give the item rows 55, the same as in the battle
    // panel.
    gather.ItemsGainedGrid->SetCellHeight(55);
    gather.itemRow = &ListingRow;
}

// The rows of resources or prizes under their header.
void BuildRowsPanel(TradeReportDetails& panel, w::Widget& holder, int top) {
    // Takes the trade holder by reference, so the event prize panel, which derives from it, can be
    // passed as well. `top` moves the header and the rows together.
    panel.row = &ListingRow;
    panel.resourceWidget = &Module("Rows", holder, top, 100);
    GameObject& rows = panel.resourceWidget->gameObject();
    panel.resourceHeaderWidget = &WidgetOn<w::Widget>(Child("Header", rows), kPanelWidth, 52, 3);
    panel.resourceGrid = &RowGrid(rows, -80);
}

void BuildNoticePanels(UIReportDetails& details) {
    BuildRowsPanel(details.tradeReport, *details.tradeReportHolder, -40);
    BuildRowsPanel(details.kingTaxReport, *details.kingTaxReportHolder, -40);
    BuildRowsPanel(details.eventPrizeReport, *details.eventPrizeReportHolder, -100);
    // The label stands at y 400 and the rows begin at 450 - 100 = 350, so the position text has
    // its own line above them.
    details.eventPrizeReport.positionLabel =
        &LabelAt("Position", details.eventPrizeReportHolder->gameObject(), 0, 400, 800);

    GameObject& alliancePrize = details.allianceEventPrizeReportHolder->gameObject();
    AllianceEventPrizeReportDetails& prize = details.allianceEventPrizeReport;
    prize.infoLabel = &LabelAt("Info", alliancePrize, 0, 400, 900);
    prize.RewardTitle = &LabelAt("Reward Title", alliancePrize, 0, 320, 800);
    prize.icon = &SpriteOn(Child("Icon", alliancePrize, -300, 240), "", 100, 100, 3);
    prize.name = &LabelAt("Name", alliancePrize, 0, 240, 500);
    prize.amount = &LabelAt("Amount", alliancePrize, 350, 240, 200);

    w::Widget& invitePanel = *details.inviteReportHolder;
    InviteReportDetails& invite = details.inviteReport;
    invite.infoLabel = &LabelAt("Info", invitePanel.gameObject(), 0, 400, 900);
    invite.rewardTitle = &LabelAt("Reward Title", invitePanel.gameObject(), 0, 320, 800);
    // Starts 160 below the top, at y 290, under the reward title at 320. Unlike the other row
    // modules it is given a height of 300 from the start.
    invite.widget = &Module("Rewards", invitePanel, -160, 300);
    invite.grid = &RowGrid(invite.widget->gameObject(), -40);
    invite.row = &ListingRow;

    GameObject& shieldPanel = details.shieldDeactivateReportHolder->gameObject();
    ShieldDeactivateReportDetails& shield = details.shieldDeactivateReport;
    shield.icon = &SpriteOn(Child("Icon", shieldPanel, -380, 380), "", 120, 120, 3);
    shield.infoLabel = &LabelAt("Info", shieldPanel, 0, 380, 700);
    shield.reasonLabel = &LabelAt("Reason", shieldPanel, 0, 280, 900);

    GameObject& supplyPanel = details.supplyExpirationReportHolder->gameObject();
    // The holder's field says "Expiration" and the details' field says "Expired"; both belong to
    // the supply panel.
    details.supplyExpiredReport.icon =
        &SpriteOn(Child("Icon", supplyPanel, -380, 380), "", 120, 120, 3);
    details.supplyExpiredReport.infoLabel = &LabelAt("Info", supplyPanel, 0, 380, 700);

    details.allianceGiftLevelReport.infoLabel =
        &LabelAt("Info", details.allianceGiftLevelReportHolder->gameObject(), 0, 380, 900);
    details.staminaRefundReport.infoLabel =
        &LabelAt("Info", details.staminaRefundReportHolder->gameObject(), 0, 380, 900);
    // A coordinates label instead of a plain one, so a place set on it can be opened by a tap.
    details.kingdomPassExpiredReport.reasonLabel =
        &CoordinatesLabel("Reason", details.kingdomPassExpiredReportHolder->gameObject(), 0, 380);
}

void BuildPanels(GameObject& root, UIReportDetails& details) {
    // The common parent of the panels, 60 below the window's centre; moving it shifts every kind
    // and leaves the header alone.
    GameObject& holder = Child("Reports Details Holder", root, 0, -60);
    details.reportsDetailsHolder = &holder;
    // All holders are made before the first builder below runs. A new kind needs its holder here
    // and its contents in a builder called afterwards, or that builder dereferences an unset ref.
    details.battleReportHolder = &KindPanel(holder, "Battle Report");
    details.gatherReportHolder = &KindPanel(holder, "Gather Report");
    details.scoutReportHolder = &KindPanel(holder, "Scout Report");
    details.tradeReportHolder = &KindPanel(holder, "Trade Report");
    details.inviteReportHolder = &KindPanel(holder, "Invite Report");
    details.eventPrizeReportHolder = &KindPanel(holder, "Event Prize Report");
    details.monsterReportHolder = &KindPanel(holder, "Monster Report");
    details.allianceGiftLevelReportHolder = &KindPanel(holder, "Alliance Gift Level Report");
    details.allianceEventPrizeReportHolder = &KindPanel(holder, "Alliance Event Prize Report");
    details.kingTaxReportHolder = &KindPanel(holder, "King Tax Report");
    details.shieldDeactivateReportHolder = &KindPanel(holder, "Shield Report");
    details.supplyExpirationReportHolder = &KindPanel(holder, "Supply Report");
    details.kingdomPassExpiredReportHolder = &KindPanel(holder, "Kingdom Pass Expired Report");
    details.fortReportHolder = &KindPanel(holder, "Fort Report");
    details.staminaRefundReportHolder = &KindPanel(holder, "Stamina Refund Report");
    BuildBattlePanel(details);
    BuildFortPanel(details);
    BuildScoutPanel(details);
    BuildMonsterPanel(details);
    BuildGatherPanel(details);
    BuildNoticePanels(details);
}

}  // namespace

// Returns null, with no component added, when the window cannot be made, so callers must test the
// result. Otherwise the returned component sits on the window's own object, with the kind panels
// still hidden.
UIReportDetails* ReportDetailsScene::Build(GameManager& hub) {
    w::Panel* window = MainScene::AddWindow(hub, "ReportDetails");
    if (!window) return nullptr;
    GameObject& root = window->gameObject();
    auto* details = root.AddComponent<UIReportDetails>();
    details->thisPanel = window;
    BuildHeader(root, *details);
    BuildPanels(root, *details);
    return details;
}

}  // namespace zolt
