/*
 * Fills the building details window for one city tile and keeps its timer buttons in step with a
 * running construction. Enabling the window runs ShowDetails, which stores the tile, kind, level
 * and construction timer in member fields; the content panel, figure rows and buttons are then
 * derived from those fields. A subscription to the timer bar's ticks calls CheckBuildingState
 * again while the window is open. Disabling unbinds the bar, ends the subscription and, except at
 * shutdown, destroys the figure rows, so the next enabling starts afresh.
 */
#include "city/UIBuildingDetails.h"

#include "city/Building.h"
#include "city/UICityTile.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "core/VIPState.h"
#include "data/BuildingsTypes.h"
#include "data/Requirements.h"
#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/widgets/Widgets.h"
#include "services/MetricsManagerHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIQueueTimer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace zolt {

namespace {

using engine::GameObject;
using engine::Log;
namespace w = engine::widgets;

// Handed both to ApplyRTLfix for the help tip and to GetTranslation for the demolish question, so
// the two texts are treated alike.
constexpr int kRightToLeftLine = 40;

// Null when the hub, its modals or the dialog itself is absent, so callers test the result before
// using it.
UIGeneralModalWithConfirmation* Confirmation() {
    const UIHolders* hub = UIHooks::Hub();
    return hub && hub->uiModals ? hub->uiModals->generalModalWithConfirmation.get() : nullptr;
}

void CloseDialog() {
    if (UIGeneralModalWithConfirmation* dialog = Confirmation()) dialog->CloseModal();
}

// Text in a left-to-right language comes back unchanged.
std::string WithRightToLeftFix(std::string text) {
    if (engine::LocalizationManager::Instance().IsRight2Left())
        return engine::LocalizationManager::ApplyRTLfix(text, kRightToLeftLine);
    return text;
}

// The city's storage term of a resource (1 stone, 2 wood, 3 iron, 4 food, 5 silver).
std::string CapacityTerm(std::int32_t resource) {
    // A number outside 1 to 5 gives an empty label. ShowFigures passes 0 when the tile's view slot
    // is empty, so that case ends here as well.
    switch (resource) {
        case 1: return ScriptLocalization::CityStoneCapacity();
        case 2: return ScriptLocalization::CityWoodCapacity();
        case 3: return ScriptLocalization::CityOreCapacity();
        case 4: return ScriptLocalization::CityFoodCapacity();
        case 5: return ScriptLocalization::CitySilverCapacity();
        default: return std::string();
    }
}

// Figure rows hold signed values, so a capacity above INT64_MAX is capped there. A plain cast of
// 2^63 would turn into a negative number and be drawn in the colour for 0 or below.
std::int64_t Saturated(std::uint64_t value) {
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(value, static_cast<std::uint64_t>(INT64_MAX)));
}

void SetShown(const engine::Ref<w::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

// The default branch relies on HALL_OF_WAR being the highest kind number: a number from 1 up to it
// without a case of its own gets the default panel, and anything else gets null, which leaves
// every panel hidden in ShowDetails.
GameObject* UIBuildingDetails::ContentPanelOf(std::int32_t buildingType) const {
    switch (buildingType) {
        case BuildingsTypes::CASTLE: return contentType.castle.get();
        case BuildingsTypes::STOREHOUSE: return contentType.vault.get();
        case BuildingsTypes::BARRACKS: return contentType.barracks.get();
        case BuildingsTypes::UNIVERSITY: return contentType.university.get();
        case BuildingsTypes::HOSPITAL: return contentType.hospital.get();
        case BuildingsTypes::WATCHTOWER: return contentType.watchtower.get();
        case BuildingsTypes::MARKETPLACE: return contentType.marketplace.get();
        case BuildingsTypes::GOLD_MINE: return contentType.goldMine.get();
        case BuildingsTypes::EMBASSY: return contentType.embassy.get();
        case BuildingsTypes::HALL_OF_WAR: return contentType.hallOfWar.get();
        default:
            return buildingType >= 1 && buildingType <= BuildingsTypes::HALL_OF_WAR
                       ? contentType._default.get()
                       : nullptr;
    }
}

// ShowDetails has to run first, because the grid layout, the button states and the demolish test
// below use the rows and fields it sets.
void UIBuildingDetails::OnEnable() {
    ShowDetails();
    // A tickId_ of 0 means not subscribed. The test keeps a second enabling from adding another
    // handler, and OnDisable puts the 0 back.
    if (timerDisplay && !tickId_) {
        engine::Ref<UIBuildingDetails> self(this);
        tickId_ = timerDisplay->QueueTick.Add([self](const std::shared_ptr<QueueTimer>& timer) {
            if (self) self->OnQueueTick(timer);
        });
    }
    // The rows have just been created by ShowDetails, so the grid can place them only now.
    if (entry.grid) entry.grid->Reposition();
    CheckBuildingState();
    if (header.demolishButton) {
        const int tile = GameManager::activeTileId;
        const Game& game = Game::Instance();
        const auto building = game.GetBuilding(tile);
        const auto& busy = GameManager::currentlyBuildingTileId;
        // Four conditions must hold: the game has a building on the tile, the requirements are
        // loaded, the kind may be demolished, and the tile is not in the list of tiles under
        // construction. The requirements are tested before they are dereferenced. The result is
        // worked out on enabling only; the ticks do not touch it.
        const bool demolishable =
            building && game.Requirements &&
            game.Requirements->ConstructionRequirements().CanDemolish(building->Type()) &&
            std::find(busy.begin(), busy.end(), currentTileId) == busy.end();
        header.demolishButton->SetIsEnabled(demolishable);
    }
}

void UIBuildingDetails::OnDisable() {
    // The hidden bar would count on and play the completion sound beside the queue's bar.
    if (timerDisplay) timerDisplay->DisplayTimer(nullptr);
    if (timerDisplay && tickId_) timerDisplay->QueueTick.Remove(tickId_);
    tickId_ = 0;
    // During shutdown no row is destroyed from here, and rows_ and entries keep their contents.
    if (!GameManager::isShuttingDown) DestroyRows();
}

// Clears rows_ and entries together, so neither list describes rows of an earlier tile. Each
// reference is tested because a row may already be gone.
void UIBuildingDetails::DestroyRows() {
    for (const auto& row : rows_)
        if (row) GameObject::Destroy(row.get());
    rows_.clear();
    entries.clear();
}

void UIBuildingDetails::ShowDetails(std::optional<std::int32_t> tileId) {
    if (header.upgradeButtonLabel) header.upgradeButtonLabel->SetText(ScriptLocalization::Upgrade());
    const std::int32_t tile = tileId.value_or(GameManager::activeTileId);
    // Both checks come before any field is written, so a refused tile leaves currentTileId,
    // buildingOnTile and the selected kind and level as they were. Later code, such as
    // ShowFigures, indexes with currentTileId and depends on this range check.
    if (tile < 0 || static_cast<std::size_t>(tile) >= GameManager::kCityTiles) {
        Log::Warning("Building details: tile {} is not a city tile; nothing shown", tile);
        return;
    }
    const auto building = GameManager::buildingTiles[static_cast<std::size_t>(tile)];
    if (!building) {
        Log::Warning("Building details: tile {} shows no building; nothing shown", tile);
        return;
    }
    currentTileId = tile;
    const Game& game = Game::Instance();
    // Yields the construction's timer object rather than a yes or no. It is null when nothing is
    // being built on the tile, and the timer bar and CheckBuildingState both branch on that.
    buildingOnTile = game.IsBuildingOnTile(tile);
    const std::int32_t maxLevel = Game::constructionMaxLevel;
    // Compares the next level with the maximum: if the maximum were 10, level 9 gives 10 <= 10 and
    // enables the button, while level 10 gives 11 and disables it.
    if (header.upgradeButton) header.upgradeButton->SetIsEnabled(building->Level() + 1 <= maxLevel);
    selectedBuildingType = building->Type();
    selectedBuildingLevel = building->Level();
    if (header.buildingLevel)
        header.buildingLevel->SetText(
            fmt::format("{} {}/{}", ScriptLocalization::Level(), selectedBuildingLevel, maxLevel));

    if (windowTitle) windowTitle->SetText(building->Name());
    if (windowTip) {
        // The frame around the tip is the label's parent, so hiding it for the university hides
        // the tip text too.
        if (GameObject* frame = windowTip->gameObject().parent())
            frame->SetActive(selectedBuildingType != BuildingsTypes::UNIVERSITY);
        windowTip->SetText(WithRightToLeftFix(building->HelpTip()));
    }
    if (header.buildingIcon) {
        // cityTiles is a different container from buildingTiles, so it needs its own bounds check.
        // With no object, or with another tag than "Urban", the rural atlas is used.
        const GameObject* object = static_cast<std::size_t>(tile) < GameManager::cityTiles.size()
                                       ? GameManager::cityTiles[static_cast<std::size_t>(tile)]
                                       : nullptr;
        const bool urban = object && object->tag() == "Urban";
        if (TextureHandler* textures = TextureHandler::Instance())
            header.buildingIcon->SetAtlas(urban ? textures->urbanBuildingsAtlas.Reference
                                                : textures->ruralBuildingsAtlas.Reference);
        const auto& ids = BuildingsTypes::stringId;
        // The sprite name is the kind's string id followed by a level suffix. A kind outside the
        // table, including a negative one that the cast turns into a huge index, falls back to the
        // entry at 0.
        const std::string_view id = static_cast<std::size_t>(selectedBuildingType) < ids.size()
                                        ? ids[static_cast<std::size_t>(selectedBuildingType)]
                                        : ids[0];
        header.buildingIcon->SetSpriteName(
            fmt::format("{}{}", id, UICityTile::LevelSuffix(selectedBuildingLevel)));
    }

    engine::Ref<UIBuildingDetails> self(this);
    // ShowDetails runs many times on the same buttons, so the flag makes sure each click handler
    // is added once. Without it, one click would ask for help as often as the window had been
    // filled.
    if (!clicksWired_) {
        clicksWired_ = true;
        if (header.useSpeedUpButton)
            speedUpClick_ = header.useSpeedUpButton->onClick.Add([self] {
                if (self && self->timerDisplay) self->timerDisplay->SetTimerForSpeedupWindow();
            });
        if (header.requestHelpButton)
            helpClick_ = header.requestHelpButton->onClick.Add([self] {
                if (self) self->RequestHelp();
            });
    }
    if (timeDisplayHolder) {
        // A construction with less than 1 left counts as over: its bar is hidden and not bound.
        const bool running = buildingOnTile && buildingOnTile->TimeLeft() >= 1;
        timeDisplayHolder->SetActive(running);
        if (running && timerDisplay) timerDisplay->DisplayTimer(buildingOnTile);
    }

    // Every panel is switched off before one is switched on, since the window may last have shown
    // another kind.
    if (detailsHolder)
        for (std::size_t i = 0; i < detailsHolder->childCount(); ++i)
            if (GameObject* panel = detailsHolder->GetChild(i)) panel->SetActive(false);
    if (defaultMoreInfoButton) defaultMoreInfoButton->SetActive(false);
    DestroyRows();
    if (GameObject* panel = ContentPanelOf(selectedBuildingType)) panel->SetActive(true);
    // The range test depends on the resource kinds being numbered without a gap from HOUSE to
    // QUARRY. The walls share the information button but get no figures, which the inner test
    // ensures as long as WALLS is numbered below HOUSE.
    if (selectedBuildingType == BuildingsTypes::WALLS ||
        (selectedBuildingType >= BuildingsTypes::HOUSE &&
         selectedBuildingType <= BuildingsTypes::QUARRY)) {
        if (defaultMoreInfoButton) defaultMoreInfoButton->SetActive(true);
        if (selectedBuildingType >= BuildingsTypes::HOUSE)
            ShowFigures(selectedBuildingType, selectedBuildingLevel);
    }
}

// Collects the figures in entries first and then makes one row for each, so the order of the
// emplace_back calls is the order on screen. Missing requirements or a missing resource give 0
// rather than dropping a row.
void UIBuildingDetails::ShowFigures(std::int32_t buildingType, std::int32_t level) {
    const Game& game = Game::Instance();
    const auto& building = GameManager::buildingTiles[static_cast<std::size_t>(currentTileId)];
    const std::int32_t resourceType = building ? building->ResourceType() : 0;
    const auto resource = game.getResource(resourceType);
    const std::uint32_t income =
        game.Requirements
            ? game.Requirements->ConstructionRequirements().getBuildingIncome(buildingType, level)
            : 0;
    entries.emplace_back(ScriptLocalization::HourlyIncome(), income);
    entries.emplace_back(CapacityTerm(resourceType), resource ? Saturated(resource->Capacity()) : 0);
    entries.emplace_back(ScriptLocalization::OverallHourlyIncome(),
                         resource ? resource->OverallHourlyIncome() : 0);
    // Only farms show upkeep, as a negative figure: an upkeep of 120 becomes -120. The cast to a
    // signed 64-bit type comes before the minus, so the negation cannot wrap in an unsigned type.
    if (buildingType == BuildingsTypes::FARM)
        entries.emplace_back(ScriptLocalization::TotalHourlyUpkeep(),
                             resource ? -static_cast<std::int64_t>(resource->Upkeep()) : 0);
    for (const auto& [label, value] : entries) ShowBuildingStats(label, value);
}

// Builds the row from the template under the grid and records it in rows_, through which
// DestroyRows later finds it. A child or label missing from the template is passed over and the
// rest of the row is still filled.
void UIBuildingDetails::ShowBuildingStats(const std::string& label, std::int64_t value) {
    if (!entry.row || !entry.grid) return;
    GameObject* row = entry.row(entry.grid->gameObject());
    if (!row) return;
    rows_.emplace_back(row);
    if (GameObject* name = row->Find("Name"))
        if (auto* text = name->GetComponent<w::Label>()) text->SetText(label);
    // The colour code is put in front of the number as text: 250 becomes "[B5E121]250", and 0
    // becomes "[D8004CFF]0".
    if (GameObject* shown = row->Find("Value"))
        if (auto* text = shown->GetComponent<w::Label>())
            text->SetText(fmt::format("{}{}", value > 0 ? kPositive : kNotPositive,
                                      Utils::FormatNumber(value)));
    if (auto* widget = row->GetComponent<w::Widget>(); widget && anchorObject) {
        // The left edge is tied to fraction 0 of the anchor object plus the inset and the right
        // edge to fraction 1 minus it, so beside an anchor 400 wide a row is 370 wide.
        widget->leftAnchor.Set(anchorObject.get(), 0, kRowInset);
        widget->rightAnchor.Set(anchorObject.get(), 1, -kRowInset);
    }
}

// With a construction running, exactly one of the three buttons is shown. Take a free window of
// 300: 240 left shows the free speed-up; 900 left shows the help button for an alliance member who
// has not asked yet, and the paid speed-up for everyone else.
void UIBuildingDetails::CheckBuildingState() {
    if (!buildingOnTile) {
        SetShown(header.useSpeedUpButton, false);
        SetShown(header.requestHelpButton, false);
        SetShown(header.freeSpeedUpButton, false);
        if (timeDisplayHolder) timeDisplayHolder->SetActive(false);
        return;
    }
    const Game& game = Game::Instance();
    const std::uint32_t freeWindow =
        VIPState::FreeSpeedUpWindow(game.VipState.get(), Game::VIPLevels);
    const std::int32_t left = buildingOnTile->TimeLeft();
    // The signed test has to come first: a time left of -1 cast to unsigned would be 4294967295
    // and would look longer than any free window.
    const bool free = left <= 0 || static_cast<std::uint32_t>(left) <= freeWindow;
    const bool inAlliance = game.User && game.User->IsInAlliance();
    const bool help = !free && !buildingOnTile->isHelpRequested() && inAlliance;
    SetShown(header.freeSpeedUpButton, free);
    SetShown(header.requestHelpButton, help);
    SetShown(header.useSpeedUpButton, !free && !help);
}

void UIBuildingDetails::RequestHelp() {
    if (!buildingOnTile) return;
    if (GameManager* hub = GameManager::Instance()) hub->RequestHelp(buildingOnTile);
}

void UIBuildingDetails::UseFreeSpeedUp() {
    if (GameManager* hub = GameManager::Instance()) hub->UseFreeSpeedUp(buildingOnTile);
}

void UIBuildingDetails::DemolishButton() {
    // Without the gold the method ends here and the confirmation never opens.
    if (!GameManager::CheckIfEnoughGoldAvailable(1)) return;
    UIGeneralModalWithConfirmation* dialog = Confirmation();
    if (!dialog) return;
    // The handlers capture nothing from this window and look up the manager and the dialog when
    // clicked, so they do not depend on the window still being open.
    dialog->SetValues(
        [] {
            if (GameManager* hub = GameManager::Instance()) hub->InstantDemolish();
        },
        [] {
            CloseDialog();
            MetricsManagerHandler::Log_ActionCityView({"Demolish", "Instant Demolish Cancel button"});
        },
        ScriptLocalization::Demolish(),
        engine::LocalizationManager::Instance().GetTranslation("AreYouSureDemolishPopUp", true,
                                                                kRightToLeftLine));
    // Shown only after SetValues, so the dialog opens with its texts and handlers in place.
    UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
}

// The timer argument is not needed, because CheckBuildingState reads the time left from
// buildingOnTile.
void UIBuildingDetails::OnQueueTick(const std::shared_ptr<QueueTimer>& /*timer*/) {
    CheckBuildingState();
}

}  // namespace zolt
