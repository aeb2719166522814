/*
 * Fills and refreshes the menu of buildings for an empty tile. One table ties each kind to its
 * warning label, and the label's parent object is the kind's menu entry; the shared entry map and
 * the requirement check both walk that table. Opening the window starts a routine that picks the
 * urban or rural grid from the tapped tile's tag and starts a repeating check, which runs until
 * the window is disabled.
 */
#include "city/UIConstructBuilding.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "data/BuildingsTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIWindow.h"

#include <array>

namespace zolt {

namespace {

namespace w = engine::widgets;
using engine::GameObject;
using Label = engine::Ref<w::Label>;

// The labels are pointers to members, so one constant table serves the window's own holders. The
// null pointer tells which holder to read: FARM has no urban member, so its label comes from
// `ruralBuildings`.
struct Kind {
    int type;
    Label UrbanBuildings::*urban;  // one of the two is set
    Label RuralBuildings::*rural;
};

constexpr std::array<Kind, 14> kKinds{{
    {BuildingsTypes::FARM, nullptr, &RuralBuildings::farmWarningLabel},
    {BuildingsTypes::LUMBER_CAMP, nullptr, &RuralBuildings::lumberCampWarningLabel},
    {BuildingsTypes::IRON_MINE, nullptr, &RuralBuildings::ironMineWarningLabel},
    {BuildingsTypes::QUARRY, nullptr, &RuralBuildings::quarryWarningLabel},
    {BuildingsTypes::GOLD_MINE, nullptr, &RuralBuildings::goldMineWarningLabel},
    {BuildingsTypes::HOUSE, &UrbanBuildings::houseWarningLabel, nullptr},
    {BuildingsTypes::BARRACKS, &UrbanBuildings::barracksWarningLabel, nullptr},
    {BuildingsTypes::UNIVERSITY, &UrbanBuildings::universityWarningLabel, nullptr},
    {BuildingsTypes::HOSPITAL, &UrbanBuildings::hospitalWarningLabel, nullptr},
    {BuildingsTypes::STOREHOUSE, &UrbanBuildings::storehouseWarningLabel, nullptr},
    {BuildingsTypes::WATCHTOWER, &UrbanBuildings::watchtowerWarningLabel, nullptr},
    {BuildingsTypes::MARKETPLACE, &UrbanBuildings::marketplaceWarningLabel, nullptr},
    {BuildingsTypes::EMBASSY, &UrbanBuildings::embassyWarningLabel, nullptr},
    {BuildingsTypes::HALL_OF_WAR, &UrbanBuildings::hallOfWarWarningLabel, nullptr},
}};

// The timer is started and cancelled by this name, so both uses must share it.
constexpr std::string_view kCheck = "CheckRequirements";

void Reposition(const engine::Ref<GameObject>& holder) {
    if (holder)
        if (auto* grid = holder->GetComponent<w::Grid>()) grid->Reposition();
}

}  // namespace

void UIConstructBuilding::Awake() {
    constructBuildingMenuEntries.clear();
    for (const Kind& kind : kKinds) {
        const Label& label = kind.urban ? urbanBuildings.*kind.urban : ruralBuildings.*kind.rural;
        // A kind whose label is unset, or has no parent, gets no entry.
        if (GameObject* entry = label ? label->gameObject().parent() : nullptr)
            constructBuildingMenuEntries.insert_or_assign(entry, ConstructBuildingMenuEntry(kind.type));
    }
    requirementsWarningMessage = ScriptLocalization::RequirementsNotMet();
}

// Entries are found by the same label-to-parent step as in `Awake`. `CheckBuildings` skips a
// reference that is still null, so a pass made before this one leaves that entry as it was.
void UIConstructBuilding::Start() {
    const auto entryOf = [](const Label& label) -> GameObject* {
        return label ? label->gameObject().parent() : nullptr;
    };
    universityButton = entryOf(urbanBuildings.universityWarningLabel);
    storehouseButton = entryOf(urbanBuildings.storehouseWarningLabel);
    watchtowerButton = entryOf(urbanBuildings.watchtowerWarningLabel);
    marketplaceButton = entryOf(urbanBuildings.marketplaceWarningLabel);
    goldMineButton = entryOf(ruralBuildings.goldMineWarningLabel);
    embassyButton = entryOf(urbanBuildings.embassyWarningLabel);
    hallOfWarButton = entryOf(urbanBuildings.hallOfWarWarningLabel);
}

void UIConstructBuilding::OnDestroy() {
    // The entries are this window's children: no stale key outlives them.
    constructBuildingMenuEntries.clear();
}

void UIConstructBuilding::ShowMenuEntries() {
    // The tile is settled here, during the click, because the routine goes on after the frame's
    // end, when the clicked button can no longer be asked for.
    engine::Ref<GameObject> tapped;
    if (w::Button* clicked = w::Button::current()) {
        tapped = &clicked->gameObject();
    } else {
        const auto& tiles = GameManager::cityTiles;
        const int tile = GameManager::activeTileId;
        // An id of -1 or past the list leaves `tapped` null, which `ListRoutine` treats as a rural
        // tile.
        if (tile >= 0 && static_cast<std::size_t>(tile) < tiles.size())
            tapped = tiles[static_cast<std::size_t>(tile)];
    }
    UIWindow::Show(gameObject().GetComponent<w::Panel>(), true);
    // If a parent keeps the window hidden, no routine is started and the list stays as it was.
    if (gameObject().activeInHierarchy()) StartRoutine(ListRoutine(tapped));
}

engine::Routine UIConstructBuilding::ListRoutine(engine::Ref<GameObject> tapped) {
    CheckBuildings();
    co_await engine::EndOfFrame();
    CheckBuildings();
    // Whatever is not tagged "Urban", a null tile included, gets the rural list, so exactly one
    // grid is chosen.
    const bool urban = tapped && tapped->tag() == "Urban";
    if (urbanBuildings.gridHolder) urbanBuildings.gridHolder->SetActive(urban);
    if (ruralBuildings.gridHolder) ruralBuildings.gridHolder->SetActive(!urban);
    if (windowTip)
        windowTip->SetText(urban ? ScriptLocalization::ConstructBuildingUrbanWindowTip()
                                 : ScriptLocalization::ConstructBuildingRuralWindowTip());
    Reposition(urban ? urbanBuildings.gridHolder : ruralBuildings.gridHolder);
}

void UIConstructBuilding::CheckBuildings() {
    const Game& game = Game::Instance();
    const std::pair<const engine::Ref<GameObject>*, bool> unique[] = {
        {&universityButton, game.hasUniversityBuilding},
        {&storehouseButton, game.hasStorehouseBuilding},
        {&watchtowerButton, game.hasWatchtowerBuilding},
        {&marketplaceButton, game.hasMarketplaceBuilding},
        {&goldMineButton, game.hasGoldMineBuilding},
        {&embassyButton, game.hasEmbassyBuilding},
        {&hallOfWarButton, game.hasHallOfWarBuilding},
    };
    // Kinds missing from the table above, such as houses or farms, are never hidden here, as a
    // city may hold several.
    for (const auto& [entry, built] : unique)
        if (*entry) (*entry)->SetActive(!built);
    // `ListRoutine` calls this twice per opening; without the cancel a second timer would run
    // beside the first.
    CancelInvoke(kCheck);
    engine::Ref<UIConstructBuilding> self(this);
    // The first check comes almost at once, then one each second. The reference is tested because
    // the timer may fire after the window is gone.
    InvokeRepeating(std::string(kCheck), [self] {
        if (self) self->CheckRequirements();
    }, 0.001, 1.0);
}

void UIConstructBuilding::CheckRequirements() {
    const Game& game = Game::Instance();
    for (const Kind& kind : kKinds) {
        const Label& label = kind.urban ? urbanBuildings.*kind.urban : ruralBuildings.*kind.rural;
        // An empty text clears a warning left by an earlier pass once the requirements are met.
        if (label)
            label->SetText(game.areConstructionRequirementsMet(kind.type, 1)
                               ? std::string()
                               : requirementsWarningMessage);
    }
    RepositionGrids();
}

void UIConstructBuilding::RepositionGrids() {
    Reposition(urbanBuildings.gridHolder);
    Reposition(ruralBuildings.gridHolder);
}

// Ends the check that `CheckBuildings` started and puts the list back to its start for the next
// opening.
void UIConstructBuilding::OnDisable() {
    if (scrollView) scrollView->SetDragAmount(0, 0, false);
    CancelInvoke(kCheck);
}

}  // namespace zolt
