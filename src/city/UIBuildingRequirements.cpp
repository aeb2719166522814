/*
 * Fills a window with what a building or research level needs and gives, and starts the work from
 * a normal and an instant button. An entry operation picks the mode, type and level; enabling the
 * window then binds the buttons and starts a routine that rebuilds the lists at intervals. A
 * rebuild runs through GetRequirements, which raises areRequirementsMet and lets the row builders
 * lower it, after which the routine copies the flag to the buttons. Unmet rows may lead to a
 * dialog or window that helps to meet them. Entry operations clear the button handlers, so they
 * belong before the window is enabled.
 */
#include "city/UIBuildingRequirements.h"

#include "account/AccountManager.h"
#include "city/Building.h"
#include "city/CityDialogs.h"
#include "city/CityHooks.h"
#include "city/ConstructBuildingMenuEntry.h"
#include "city/Research.h"
#include "city/ResearchTimer.h"
#include "city/UICityTile.h"
#include "city/UIConstructBuilding.h"
#include "city/UIRequirementItem.h"
#include "city/UpgradeBuildingTimer.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "core/Resource.h"
#include "data/BuildingsTypes.h"
#include "data/InstantBuildCosts.h"
#include "data/ResourcesTypes.h"
#include "data/StringExtensions.h"
#include "data/TextureHandler.h"
#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "engine/Tween.h"
#include "engine/widgets/BoxCollider.h"
#include "engine/widgets/DragScrollView.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/Widget.h"
#include "items/Booster.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "ui/QueueHooks.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModalButton.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace zolt {

namespace {

namespace w = engine::widgets;
using engine::GameObject;
using Type = Requirements::RequirementType;

// Colour tags for row labels. kClose ends the colour opened last and returns to the one before it,
// so text after a closed part takes the row's base colour, kMet.
constexpr std::string_view kMissing = "[D8004CFF]";
constexpr std::string_view kMet = "[FFFFAAFF]";
constexpr std::string_view kClose = "[-]";
// Highest research id taken as known, counting from 1. An id above it gets a row with its bare
// number and counts as unmet, so the bound must grow together with the research list.
constexpr int kResearchIds = 70;
// Building ids run from 1 to 17 and index names(), descriptions() and stringId directly, which is
// why the range is tested before those lookups.
constexpr int kBuildingIds = 17;

using Atlas = UIBuildingRequirements::Atlas;

Atlas GameSprites() {
    // Without a texture handler the result is null; the row builders then try this atlas once more
    // as their fallback and may still pass null on.
    TextureHandler* textures = TextureHandler::Instance();
    return textures ? textures->gameAtlas.Reference : nullptr;
}
Atlas BuildingSprites(bool urban) {
    TextureHandler* textures = TextureHandler::Instance();
    if (!textures) return nullptr;
    return urban ? textures->urbanBuildingsAtlas.Reference : textures->ruralBuildingsAtlas.Reference;
}
Atlas ResearchSprites() {
    TextureHandler* textures = TextureHandler::Instance();
    return textures ? textures->researchAtlas.Reference : nullptr;
}

// A pair's key as the id it names; none (logged) for a key that is not a decimal id.
std::optional<std::int32_t> KeyId(std::string_view key, std::string_view what) {
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    // from_chars stops at the first character it cannot use, so the end is compared as well: "12"
    // gives 12, while "12a", "-3" and a number too large for 32 bits are refused.
    if (key.empty() || error != std::errc() || end != key.data() + key.size() || id < 0) {
        engine::Log::Warning("Requirements: the {} key \"{}\" is not an id; no row", what, key);
        return std::nullopt;
    }
    return id;
}

// A value that cannot be converted counts as 0, so one bad entry does not stop the rest of the
// list.
std::int32_t Int(const engine::Json* value) { return ConvertJson::ToInt32(value).value_or(0); }
std::uint32_t UInt(const engine::Json* value) { return ConvertJson::ToUInt32(value).value_or(0); }
// A value shown as its text, escaped.
std::string Text(const engine::Json* value) {
    // Square brackets in the data would otherwise be read as colour tags by the label.
    return w::EscapeSymbols(ConvertJson::ToString(value));
}
std::string AsWords(std::string_view key) {
    return w::EscapeSymbols(Utils::FormatCamelCaseStrings(key, true));
}
std::vector<GameObject*> ChildrenOf(const GameObject& parent) {
    // Returns a separate list of pointers, so callers can retire children while walking it without
    // disturbing the parent's own indexing.
    std::vector<GameObject*> children;
    for (std::size_t i = 0; i < parent.childCount(); ++i) children.push_back(parent.GetChild(i));
    return children;
}

std::string Colour(bool met) { return std::string(met ? kMet : kMissing); }

std::string ResourceIcon(std::int32_t id) {
    return ResourcesTypes::SmallIconSprite(id);
}

std::string BuildingName(std::int32_t id) {
    // An id outside the table is shown as its number, which keeps the row readable and the array
    // index in range.
    if (id >= 1 && id <= kBuildingIds) return BuildingsTypes::names()[static_cast<std::size_t>(id)];
    return std::to_string(id);
}

using citydialogs::CloseDialog;
using citydialogs::Confirmation;
using citydialogs::ShowDialog;
using citydialogs::Windows;

}  // namespace

// ===== entry operations

void UIBuildingRequirements::ShowConstructionRequirements(int buildingLevel) {
    // Handlers of the previous selection go first. New ones are bound in OnEnable, so calling this
    // on a window that is already enabled leaves the buttons without an action until they are
    // bound again.
    ClearButtons();
    m_RequirementType = Type::Construction;
    ClearGrids();
    // A level below 1 asks for a new building, chosen by the clicked menu entry and shown at level
    // 1. Other values mean an upgrade of the building on the active tile; the number passed in is
    // not used further.
    if (buildingLevel < 1) {
        w::Button* clicked = w::Button::current();
        const auto& entries = UIConstructBuilding::constructBuildingMenuEntries;
        // The entry is looked up by the object of the button being clicked, so this branch works
        // from within a click handler. Elsewhere there is no current button and the warning is
        // logged.
        const auto entry = clicked ? entries.find(&clicked->gameObject()) : entries.end();
        if (entry != entries.end()) {
            selectedType = entry->second.BuildingType();
            isUrbanBuilding = clicked->gameObject().tag() == "Urban";
            GetRequirements(selectedType, 1);
        } else {
            engine::Log::Warning("Requirements: the clicked button is no construction entry");
        }
        if (header.buildButtonLabel) header.buildButtonLabel->SetText(ScriptLocalization::Build());
        if (header.instantBuildButtonLabel)
            header.instantBuildButtonLabel->SetText(ScriptLocalization::InstantBuild());
    } else {
        const int tile = GameManager::activeTileId;
        const auto building = Game::Instance().GetBuilding(tile);
        if (building) {
            const auto& tiles = GameManager::cityTiles;
            // The tile number is checked against the list and the slot against null before its tag
            // is read; a tile failing either check counts as rural.
            isUrbanBuilding = tile >= 0 && static_cast<std::size_t>(tile) < tiles.size() &&
                              tiles[static_cast<std::size_t>(tile)] &&
                              tiles[static_cast<std::size_t>(tile)]->tag() == "Urban";
            selectedType = building->Type();
            // The target is one above the present level: a building at level 4 shows what level 5
            // needs and gives.
            GetRequirements(selectedType, building->Level() + 1);
        } else {
            engine::Log::Warning("Requirements: no building on the active tile {}", tile);
        }
        if (header.buildButtonLabel)
            header.buildButtonLabel->SetText(ScriptLocalization::Upgrade());
        if (header.instantBuildButtonLabel)
            header.instantBuildButtonLabel->SetText(ScriptLocalization::InstantUpgrade());
    }
    // goldCost is a result of GetRequirements, so this label has to be written after the branches
    // above.
    if (header.instantBuildCostButtonLabel)
        header.instantBuildCostButtonLabel->SetText(Utils::FormatNumber(goldCost));
    if (windowTitle) windowTitle->SetText(BuildingName(selectedType));
    // The description table is indexed by id, so an unknown type clears the tip instead of reading
    // past the table.
    if (windowTip)
        windowTip->SetText(selectedType >= 1 && selectedType <= kBuildingIds
                               ? BuildingsTypes::descriptions()[static_cast<std::size_t>(selectedType)]
                               : std::string());
}

void UIBuildingRequirements::ShowResearchRequirements(ResearchTypes::Type researchType) {
    ClearButtons();
    if (ModelHooks::LogActionCityView)
        ModelHooks::LogActionCityView(
            {"Research", "Open Research Item Window", ResearchTypes::GetTypeName(researchType)});
    // GetRequirements reads the mode to choose the tables, the time bonus and the kinds of rows,
    // so it must be set before that call.
    m_RequirementType = Type::Research;
    selectedType = static_cast<std::int32_t>(researchType);
    if (windowTitle) windowTitle->SetText(ResearchTypes::Name(researchType));
    if (windowTip) windowTip->SetText(ResearchTypes::Details(researchType));
    ClearGrids();
    // A research at level 3 is looked up as level 4. selectedType and selectedTypeLevel keep this
    // pair, and the periodic refresh and the start buttons reuse it.
    GetRequirements(selectedType, Research::LevelOf(selectedType) + 1);
    if (header.instantBuildButtonLabel)
        header.instantBuildButtonLabel->SetText(ScriptLocalization::InstantResearch());
    if (header.instantBuildCostButtonLabel)
        header.instantBuildCostButtonLabel->SetText(Utils::FormatNumber(goldCost));
    if (header.buildButtonLabel) header.buildButtonLabel->SetText(ScriptLocalization::Research());
}

// ===== the buttons' actions

void UIBuildingRequirements::AskBeforeBeginnerCastle(std::function<void()> build) {
    const Game& game = Game::Instance();
    const bool beginner = game.Items && game.Items->AreBeginnerTeleportsAvailable();
    UIGeneralModalWithConfirmation* dialog = Confirmation();
    // The warning is shown when four things hold together: beginner teleports are available, the
    // castle is selected, the target level is 6 and the dialog exists. In other cases the action
    // runs at once, so an absent dialog does not block building.
    if (!beginner || selectedType != BuildingsTypes::CASTLE || selectedTypeLevel != 6 || !dialog) {
        build();
        return;
    }
    // The action is handed over to the dialog and runs when the player confirms; closing the
    // dialog drops it.
    dialog->SetValues(std::move(build), &CloseDialog,
                      ScriptLocalization::BeginnerTeleportWarningTitle(),
                      ScriptLocalization::BeginnerTeleportWarningDescription());
    ShowDialog(*dialog);
}

void UIBuildingRequirements::StartBuild() {
    // The build button stays enabled while the builders are busy, because AddBuilderRow does not
    // lower areRequirementsMet. The click then leads to the speed-up offer instead of a build.
    if (Game::Instance().GetFreeBuilder() == 0) {
        ShowSpeedUpBuilding();
        return;
    }
    // Copied because the action may run later from the dialog, when selectedType may already name
    // something else.
    const std::int32_t type = selectedType;
    AskBeforeBeginnerCastle([type] {
        if (GameManager* hub = GameManager::Instance()) hub->CreateBuilding(type);
    });
}

void UIBuildingRequirements::StartInstantBuild() {
    GameManager* hub = GameManager::Instance();
    // The gold check comes before the castle warning, so a player who cannot pay is not asked to
    // confirm. Builders are not looked at here, since an instant build does not wait for one.
    if (!hub || !hub->CheckIfEnoughGoldAvailable(goldCost)) return;
    const std::int32_t type = selectedType;
    AskBeforeBeginnerCastle([type] {
        // The manager is fetched again because the confirmation can come long after the check
        // above.
        if (GameManager* running = GameManager::Instance()) running->InstantBuild(type);
    });
}

void UIBuildingRequirements::StartResearch() {
    // A running research of another type leaves the button enabled, so this click offers to speed
    // that one up.
    if (GameManager::isResearchInProgress) {
        ShowSpeedUpResearch();
        return;
    }
    if (GameManager* hub = GameManager::Instance())
        hub->StartResearch(selectedType, selectedTypeLevel);
}

void UIBuildingRequirements::StartInstantResearch() {
    GameManager* hub = GameManager::Instance();
    // The gold check alone decides here; unlike StartResearch, this path does not ask whether a
    // research is running.
    if (!hub || !hub->CheckIfEnoughGoldAvailable(goldCost)) return;
    hub->StartInstantResearch(selectedType, selectedTypeLevel, goldCost);
}

void UIBuildingRequirements::SetButtonsEnabled(bool enabled) {
    if (header.buildButton) header.buildButton->SetIsEnabled(enabled);
    if (header.instantBuildButton) header.instantBuildButton->SetIsEnabled(enabled);
}

// Has to run before handlers are bound again. The binding methods add to the list, so without it
// one click would start the same action twice.
void UIBuildingRequirements::ClearButtons() {
    if (header.buildButton) header.buildButton->onClick.Clear();
    if (header.instantBuildButton) header.instantBuildButton->onClick.Clear();
}

// Handlers hold a reference to the window and test it at click time, and they read the selection
// then too. A refresh that changes the level or the price therefore needs no new binding.
void UIBuildingRequirements::SetBuildButtons() {
    engine::Ref<UIBuildingRequirements> self(this);
    if (header.buildButton)
        header.buildButton->onClick.Add([self] {
            if (self) self->StartBuild();
        });
    if (header.instantBuildButton)
        header.instantBuildButton->onClick.Add([self] {
            if (self) self->StartInstantBuild();
        });
}

// The research counterpart of SetBuildButtons. Both bind the same two buttons, so switching mode
// without ClearButtons would leave a build and a research action on one click.
void UIBuildingRequirements::SetResearchButtons() {
    engine::Ref<UIBuildingRequirements> self(this);
    if (header.buildButton)
        header.buildButton->onClick.Add([self] {
            if (self) self->StartResearch();
        });
    if (header.instantBuildButton)
        header.instantBuildButton->onClick.Add([self] {
            if (self) self->StartInstantResearch();
        });
}

// ===== lifecycle and refresh

void UIBuildingRequirements::OnEnable() {
    if (scrollView) scrollView->ResetPosition();
    if (rewards.grid) rewards.grid->Reposition();
    if (requirements.grid) requirements.grid->Reposition();
    RestartCheck();
    // The mode was set by the entry operation that ran before the window was shown, so the
    // handlers match the lists.
    if (ConstructionMode())
        SetBuildButtons();
    else
        SetResearchButtons();
}

void UIBuildingRequirements::OnDisable() {
    ClearButtons();
    // On shutdown the rows are left to the engine's own teardown; the handlers above are already
    // released by then.
    if (GameManager::isShuttingDown) return;
    ClearGrids();
    StopCheck();
}

void UIBuildingRequirements::RestartCheck() {
    // Stopping first keeps a single refresh loop alive; two of them would clear and rebuild the
    // same grids in turn.
    StopCheck();
    if (gameObject().activeInHierarchy()) check_ = StartRoutine(Check());
}

void UIBuildingRequirements::StopCheck() {
    if (check_) StopRoutine(check_);
    // Resetting the handle makes a second call harmless, which RestartCheck relies on.
    check_ = {};
}

void UIBuildingRequirements::ForceRefresh() {
    // A hidden window needs no refresh, since OnEnable starts the loop with a fresh rebuild.
    if (gameObject().activeInHierarchy()) RestartCheck();
}

// The refresh loop has no end of its own: it runs until StopCheck stops it. Rebuilding at
// intervals keeps countdowns, stocks and levels current while the window is open.
engine::Routine UIBuildingRequirements::Check() {
    for (;;) {
        co_await engine::EndOfFrame();
        // Uses the result of the previous pass or of the entry operation, so the buttons have a
        // state before the rebuild starts.
        SetButtonsEnabled(areRequirementsMet);
        UpdateInterface();
        RepositionGrids();
        // The rebuild may have changed the flag, for example when a missing resource has arrived,
        // so the buttons are set again from the new result.
        SetButtonsEnabled(areRequirementsMet);
        co_await engine::Seconds(timeToRefresh);
    }
}

void UIBuildingRequirements::UpdateInterface() {
    // GetRequirements only appends rows. Without clearing first, the lists would grow by a full
    // set on each refresh.
    ClearGrids();
    GetRequirements(selectedType, selectedTypeLevel);
}

void UIBuildingRequirements::ClearGrids() {
    for (w::Grid* grid : {requirements.grid.get(), rewards.grid.get()}) {
        if (!grid) continue;
        for (GameObject* row : ChildrenOf(grid->gameObject())) {
            // A row destroyed earlier in the same frame is still a child, and it has been dealt
            // with already.
            if (row->IsPendingDestroy()) continue;
            row->SetActive(false);  // out of the layout at once, gone at the frame's end
            engine::Object::Destroy(row);
        }
    }
}

void UIBuildingRequirements::RepositionGrids() {
    if (requirements.grid) requirements.grid->Reposition();
    if (rewards.grid) rewards.grid->Reposition();
}

// ===== building the lists

void UIBuildingRequirements::GetRequirements(std::int32_t type, std::int32_t level) {
    // Rebuilds the lists for one type and level. The flag starts as true and a row builder lowers
    // it for a condition that fails, so an empty list counts as met. Callers clear the grids
    // beforehand.
    itemRows_.clear();
    areRequirementsMet = true;
    selectedType = type;
    selectedTypeLevel = level;
    Game& game = Game::Instance();
    const Requirements* tables = game.Requirements.get();
    const Type mode = m_RequirementType;

    const std::int32_t baseTime = tables ? tables->getTimeNeeded(mode, type, level) : 0;
    // Bonuses turn the table's base time into the time the player really waits; construction and
    // research have separate bonuses.
    const std::int32_t realTime = ConstructionMode() ? game.Bonuses.GetConstructionRealTime(baseTime)
                                                     : game.Bonuses.GetResearchRealTime(baseTime);
    // The price follows the real time, not the base time, so a change in the speed bonuses also
    // changes what the instant button costs.
    goldCost = game.InstantBuildCosts ? game.InstantBuildCosts->getGoldNeeded(realTime) : 0;

    originalTimeText = ScriptLocalization::OriginalTime();
    realTimeText = ScriptLocalization::RealTime();
    if (header.originalTime)
        header.originalTime->SetText(fmt::format("[FAFBAA]{}[-]\n[CDEB8B]{}", originalTimeText,
                                                 Utils::FormatTime(static_cast<float>(baseTime))));
    if (header.realTime)
        header.realTime->SetText(fmt::format("[FAFBAA]{}[-]\n[CDEB8B]{}", realTimeText,
                                             Utils::FormatTime(static_cast<float>(realTime))));

    if (ConstructionMode()) {
        if (header.buildingIcon) {
            header.buildingIcon->SetAtlas(BuildingSprites(isUrbanBuilding));
            const bool known = type >= 1 && type <= kBuildingIds;
            // The sprite name joins the building's id string with the suffix of the target level,
            // so the picture shows the building as it will look.
            header.buildingIcon->SetSpriteName(
                known ? std::string(BuildingsTypes::stringId[static_cast<std::size_t>(type)]) +
                            UICityTile::LevelSuffix(level)
                      : std::string());
        }
        // The gold mine has a condition of its own, a linked social account, which is not part of
        // the requirement tables.
        if (type == BuildingsTypes::GOLD_MINE) AddSocialLinkRow();
        if (game.GetFreeBuilder() == 0) AddBuilderRow();
    } else {
        if (header.buildingIcon) {
            header.buildingIcon->SetAtlas(ResearchSprites());
            header.buildingIcon->SetSpriteName(
                ResearchTypes::StringId(static_cast<ResearchTypes::Type>(type)));
        }
        if (GameManager::isResearchInProgress) AddResearchRunningRow();
        if (tables) AddResearchRows(tables->ResearchRequirements().getResearchesNeeded(type, level));
    }
    if (tables) {
        AddBuildingRows(tables->getBuildingsNeeded(mode, type, level));
        // Items are asked for in construction mode; research takes its extra conditions from
        // AddResearchRows above.
        if (ConstructionMode()) AddItemRows(tables->GetItemsNeeded(mode, type, level));
        AddResourceRows(tables->getResourcesNeeded(mode, type, level));
    }

    if (requirements.grid) {
        int rows = 0;
        // Rows retired by ClearGrids remain children until the frame's end. Counting them would
        // make the container about twice as high after a refresh.
        for (GameObject* row : ChildrenOf(requirements.grid->gameObject()))
            if (!row->IsPendingDestroy()) ++rows;
        GameObject* parent = requirements.grid->gameObject().parent();
        if (w::Widget* container = parent ? parent->GetComponent<w::Widget>() : nullptr) {
            // Four live rows give four times kRowHeight plus the padding. The side anchors are
            // then set to zero offset and applied, so the width follows the anchor targets.
            container->SetHeight(rows * kRowHeight + kContainerPadding);
            container->leftAnchor.absolute = 0;
            container->rightAnchor.absolute = 0;
            container->UpdateAnchors();
        }
    }

    // Rewards and bonuses go into the second grid and do not touch areRequirementsMet, so they can
    // follow the height calculation.
    if (tables) {
        AddRewardRows(tables->getRewards(mode, type, level));
        AddBonusRows(tables->getBonuses(mode, type, level));
    }
    if (!ConstructionMode()) AddBenefitRow(type, level);
}

void UIBuildingRequirements::AddSocialLinkRow() {
    if (!requirements.fbRow || !requirements.grid) return;
    GameObject* row = requirements.fbRow(requirements.grid->gameObject());
    if (!row) return;
    auto* parts = row->GetComponent<UIRequirementItem>();
    if (parts) {
        // The label and button are remembered in the requirements fields, because the steps below
        // work through those and not through the row's parts.
        requirements.fbLabel = parts->label;
        requirements.fbConnectButton =
            parts->actionButton ? &parts->actionButton->gameObject() : nullptr;
    }
    if (auto* widget = row->GetComponent<w::Widget>()) {
        widget->leftAnchor.Set(anchorObject.get(), 0, kRowInset);
        widget->rightAnchor.Set(anchorObject.get(), 1, -kRowInset);
        widget->UpdateAnchors();
    }
    // The linked state picks one of two looks: a check mark with the connect button hidden, or the
    // button with the status icon hidden.
    const bool linked = AccountManager::IsFbAuthentificated();
    if (parts && parts->statusIcon) {
        parts->statusIcon->gameObject().SetActive(linked);
        if (linked) parts->statusIcon->SetSpriteName("mark_check");
    }
    if (GameObject* connect = requirements.fbConnectButton.get()) {
        connect->SetActive(!linked);
        if (!linked)
            if (auto* modal = connect->GetComponent<UIModalButton>())
                modal->view = CityHooks::FacebookModal ? CityHooks::FacebookModal() : nullptr;
    }
    if (requirements.fbLabel)
        requirements.fbLabel->SetText(Colour(linked) + ScriptLocalization::ConnectToFacebook());
    // An unlinked account disables both the normal and the instant button until a later refresh
    // finds the link.
    if (!linked) areRequirementsMet = false;
}

void UIBuildingRequirements::AddBuilderRow() {
    const auto fastest = Game::Instance().GetFastestBuildTimer();
    // Without a running timer the row shows a time of 0 instead of being left out.
    const std::int32_t left = fastest ? fastest->TimeLeft() : 0;
    GameObject* row = AddRequirementRow(
        "construction_icon",
        fmt::format("{}{} {}", kMissing, ScriptLocalization::BuildingInProgress(),
                    Utils::FormatTime(static_cast<float>(left))),
        false, GameSprites(), false, true, nullptr);
    if (!row) return;
    // Compared as text, "00001" comes before "0002", "0003" and "0004", so a grid ordered by name
    // puts the running job at the top.
    row->SetName("00001");
    if (auto* parts = row->GetComponent<UIRequirementItem>(); parts && parts->icon) {
        parts->icon->SetType(w::SpriteType::Simple);
        parts->icon->SetWidth(78);
    }
    // The whole row opens the speed-up dialog, the same one StartBuild shows when no builder is
    // free.
    AddButtonForBuildinginProgress(*row);
}

void UIBuildingRequirements::AddResearchRunningRow() {
    const auto& timer = Game::Instance().ResearchTimer;
    const std::int32_t left = timer ? timer->TimeLeft() : 0;
    GameObject* row = AddRequirementRow(
        "research_icon",
        fmt::format("{}{} {}", kMissing, ScriptLocalization::ResearchInProgress(),
                    Utils::FormatTime(static_cast<float>(left))),
        false, GameSprites(), false, true, nullptr);
    // Researching something else leaves the button usable, so StartResearch can offer the
    // speed-up. When the running research is the selected one, the buttons are disabled. The test
    // stands before the row check so that it holds without a row.
    if (timer && timer->TypeId() == selectedType) areRequirementsMet = false;
    if (!row) return;
    row->SetName("00001");
    if (auto* parts = row->GetComponent<UIRequirementItem>(); parts && parts->icon) {
        parts->icon->SetType(w::SpriteType::Simple);
        parts->icon->SetWidth(78);
    }
    AddButtonForResearchProgress(*row);
}

void UIBuildingRequirements::AddResearchRows(const JsonPairs& researches) {
    for (const JsonPair pair : researches) {
        const auto id = KeyId(pair.key, "research");
        if (!id) continue;
        const bool known = *id >= 1 && *id <= kResearchIds;
        const auto research = static_cast<ResearchTypes::Type>(*id);
        const std::uint8_t needed = ConvertJson::ToByte(pair.value);
        // An unknown id counts as unmet, so a requirement this code cannot judge blocks the
        // buttons instead of being ignored.
        const bool met = known && Research::LevelOf(*id) >= needed;
        // The flag is lowered before the row is created, so a missing row template hides the
        // requirement but does not lift it.
        if (!met) areRequirementsMet = false;
        const std::string name = known ? ResearchTypes::Name(research) : std::to_string(*id);
        GameObject* row = AddRequirementRow(
            known ? ResearchTypes::StringId(research) : std::string(),
            fmt::format("{}{} {} {}{}", Colour(met), name, ScriptLocalization::Level(),
                        Text(pair.value), kClose),
            met, ResearchSprites(), false, true, nullptr);
        if (!row) continue;
        row->SetName("0002");
        if (!met && known) {
            // AddButtonForUnfulfilledResearch takes its target from this field and copies it at
            // once. The next unmet row overwrites the field, so the two lines must stay together.
            m_ResearchType = research;
            AddButtonForUnfulfilledResearch(*row);
        }
    }
}

void UIBuildingRequirements::AddBuildingRows(const JsonPairs& buildings) {
    const auto& highest = Game::Instance().m_BuildingsMaxLevel;
    for (const JsonPair pair : buildings) {
        const auto id = KeyId(pair.key, "building");
        if (!id) continue;
        const bool known = *id >= 1 && *id <= kBuildingIds;
        const std::int32_t needed = Int(pair.value);
        const auto level = highest.find(*id);
        // The comparison uses the highest level recorded for the building type, so one building at
        // level 8 meets a need for level 7. A type with no record is unmet.
        const bool met = known && level != highest.end() && level->second >= needed;
        if (!met) areRequirementsMet = false;
        const std::string icon =
            known ? fmt::format("{}_{}",
                                StringExtensions::ToLowerInvariant(std::string(
                                    BuildingsTypes::stringId[static_cast<std::size_t>(*id)])),
                                GetBuildingIconLevel(selectedTypeLevel))
                  : std::string();
        GameObject* row = AddRequirementRow(
            icon,
            fmt::format("{}{} {} {}{}", Colour(met), BuildingName(*id),
                        ScriptLocalization::Level(), Text(pair.value), kClose),
            met, BuildingSprites(BuildingsTypes::IsUrban(*id)), false, true, nullptr);
        if (!row) continue;
        row->SetName("0003");
        // Unknown ids get no click action, since there is no building in the city to guide the
        // player to.
        if (!met && known) AddButtonBuildingHighlight(*row, *id, needed);
    }
}

void UIBuildingRequirements::AddItemRows(const engine::Json* items) {
    // Items come as an array of objects with an id and an amount, unlike the key and value pairs
    // of the other lists. Elements that are not objects get no row.
    if (!items || !items->IsArray()) return;
    const Game& game = Game::Instance();
    for (const engine::Json& element : items->Elements()) {
        if (!element.IsObject()) continue;
        ItemRow entry;
        entry.id = GetField<std::string>(element, "id");
        // The amount is read as unsigned and capped, because a value above INT32_MAX would turn
        // negative in the signed field and look met.
        entry.needed = static_cast<std::int32_t>(
            std::min<std::uint32_t>(UInt(element.Find("amount")), INT32_MAX));
        const std::int32_t owned = game.Items ? game.Items->GetItemsNoOwned(entry.id) : 0;
        entry.item = game.Items ? game.Items->GetItem(entry.id) : nullptr;
        const bool met = owned >= entry.needed;
        if (!met) areRequirementsMet = false;
        const std::string title =
            entry.item ? entry.item->GetTitle() : w::EscapeSymbols(entry.id);
        const std::string icon = entry.item ? entry.item->GetIconSpriteName() : std::string();
        // The click action keeps an index instead of a pointer, since the growing vector may move
        // its entries. The index is taken before the push, so the first item gets 0.
        const std::size_t index = itemRows_.size();
        itemRows_.push_back(entry);
        engine::Ref<UIBuildingRequirements> self(this);
        std::function<void()> offer;
        if (entry.item)
            offer = [self, index] {
                if (self) self->OpenItemOffer(index);
            };
        // An unmet item shows its action button in place of the status icon, provided the item is
        // known; a met one shows the check mark and no button.
        GameObject* row = AddRequirementRow(
            icon,
            fmt::format("{}{}  {} / {}{}", Colour(met), title, Utils::FormatNumber(owned),
                        Utils::FormatNumber(entry.needed), kClose),
            met, GameSprites(), !met && entry.item, met, std::move(offer));
        if (row) row->SetName("0002");
    }
}

void UIBuildingRequirements::AddResourceRows(const JsonPairs& resources) {
    const Game& game = Game::Instance();
    for (const JsonPair pair : resources) {
        const auto id = KeyId(pair.key, "resource");
        if (!id) continue;
        const auto resource = game.getResource(*id);
        // A resource the game does not hold counts as an amount of 0, so it is unmet unless
        // nothing is needed.
        const std::uint64_t amount = resource ? resource->Amount() : 0;
        const std::uint32_t needed = UInt(pair.value);
        const bool met = amount >= needed;
        if (!met) areRequirementsMet = false;
        // When short, the owned amount alone is red: with 120 of 500, the 120 uses kMissing and
        // the 500 uses kMet. When met, both parts share kMet.
        const std::string label =
            met ? fmt::format("{}{} / {}", kMet, Utils::FormatNumber(amount),
                              Utils::FormatNumber(needed))
                : fmt::format("{}{}[-]{} / {}", kMissing, Utils::FormatNumber(amount), kMet,
                              Utils::FormatNumber(needed));
        GameObject* row = AddRequirementRow(ResourceIcon(*id), label, met, GameSprites(), false,
                                            true, nullptr);
        if (!row) continue;
        row->SetName("0004");
        // The missing amount is passed on to the resource window: 500 needed and 120 owned gives
        // 380. The subtraction cannot wrap below zero because this branch requires amount to be
        // less than needed.
        if (!met)
            AddButtonForNotEnoughResources(*row, *id,
                                           static_cast<std::int32_t>(std::min<std::uint64_t>(
                                               needed - amount, INT32_MAX)));
    }
}

void UIBuildingRequirements::AddRewardRows(const JsonPairs& rewardPairs) {
    const Atlas atlas = GameSprites();
    const auto number = [](const engine::Json* value) { return Utils::FormatNumber(Int(value)); };
    // The key decides icon, wording and format. Rows follow the order of the pairs, and a reward
    // with no icon of its own is given an empty sprite name.
    for (const JsonPair pair : rewardPairs) {
        const std::string_view key = pair.key;
        if (key == "reinforceCapacity") {
            AddRewardRow("reinforce_icon",
                         ScriptLocalization::ReinforceCapacity() + ": " + number(pair.value), atlas,
                         false);
        } else if (key == "xp") {
            std::int32_t xp = Int(pair.value);
            // The shown experience includes an active booster of this kind. The first match is
            // applied and the search stops, so several such boosters do not stack here.
            if (const auto boost = ItemsHandler::BoosterNameOf("moreLordXp"))
                for (const auto& active : Game::Instance().ActiveBoosts)
                    if (active && active->BoosterName == *boost) {
                        // With 200 experience and a bonus of 25 this adds 200 * 25 / 100 = 50,
                        // giving 250. The value is widened before multiplying so that a large
                        // reward does not overflow on the way.
                        xp += static_cast<std::int32_t>(static_cast<std::int64_t>(xp) *
                                                        active->BonusValue / 100);
                        break;
                    }
            AddRewardRow("xp_s", ScriptLocalization::XPResource() + ": " + Utils::FormatNumber(xp),
                         atlas, false);
        } else if (key == "resourceHelpCapacity") {
            AddRewardRow("", ScriptLocalization::ResourceHelpCapacity() + ": " + number(pair.value),
                         atlas, false);
        } else if (key == "collectionLimit") {
            AddRewardRow("gold_s", AsWords(key) + ": +" + number(pair.value), atlas, false);
        } else if (key == "resources") {
            if (!pair.value || !pair.value->IsObject()) continue;
            // Walking the ids from 1 to 5 gives the rows a fixed order whatever the order in the
            // data; a resource without an entry is skipped.
            for (std::int32_t id = 1; id <= 5; ++id) {
                const engine::Json* amount = pair.value->Find(DecimalKey(id).view());
                if (!amount) continue;
                AddRewardRow(std::string(ResourcesTypes::stringId[static_cast<std::size_t>(id)]) +
                                 "_s",
                             ScriptLocalization::IncreasedCapacity() + ": " + number(amount), atlas,
                             false);
            }
        } else if (key == "rallyCapacity") {
            AddRewardRow("rally_icon",
                         ScriptLocalization::RallyCapacity() + ": " + number(pair.value), atlas,
                         false);
        } else if (key == "extraMarchCapacity") {
            AddRewardRow("", ScriptLocalization::ExtraMarchCapacity() + ": " + Text(pair.value),
                         atlas, false);
        } else if (key == "allianceHelp") {
            AddRewardRow("alliance help all",
                         ScriptLocalization::HelpAllTitleWindow() + ": " + Text(pair.value), atlas,
                         false);
        } else if (key == "kingTaxReduction") {
            AddRewardRow("", ScriptLocalization::KingTax() + ": " + Text(pair.value) + "%", atlas,
                         false);
        } else if (key == "taxReduction") {
            AddRewardRow("", ScriptLocalization::TaxReduction() + ": " + Text(pair.value) + "%",
                         atlas, false);
        } else if (key == "power") {
            AddRewardRow("power_s", ScriptLocalization::Power() + ": " + number(pair.value), atlas,
                         false);
        } else {
            // A key without a case of its own still gets a row, titled with its camel case name
            // split into words. New rewards in the data therefore show up without a code change.
            AddRewardRow("advisor_circle", AsWords(key) + ": " + number(pair.value), atlas, false);
        }
    }
}

void UIBuildingRequirements::AddBonusRows(const JsonPairs& bonuses) {
    for (const JsonPair pair : bonuses) {
        // The tables may list a bonus that is zero at this level; such a line would tell the
        // player nothing.
        if (ConvertJson::ToDouble(pair.value) == 0) continue;
        const std::string_view key = pair.key;
        // Five keys have translated titles. Others are shown as their own words, so an unknown
        // bonus still appears.
        const std::string name = key == "trainingSpeed"  ? ScriptLocalization::ResearchTrainingSpeed()
                                 : key == "researchSpeed" ? ScriptLocalization::ResearchSpeedBonus()
                                 : key == "troopDefense"  ? ScriptLocalization::ResearchTroopDefense()
                                 : key == "troopAttackDebuff"
                                     ? ScriptLocalization::WatchTowerMoreInforRightColumnHeader()
                                 : key == "tradeMarchSpeed"
                                     ? ScriptLocalization::TradeHouseRightColumnHeader()
                                     : AsWords(key);
        AddRewardRow("", name + ": " + Text(pair.value) + "%", GameSprites(), false);
    }
}

void UIBuildingRequirements::AddBenefitRow(std::int32_t type, std::int32_t level) {
    const Requirements* tables = Game::Instance().Requirements.get();
    const float benefit = tables ? tables->ResearchRequirements().getBenefits(type, level) : 0.0f;
    // Zero stands both for no tables and for a research without a benefit at this level, and
    // neither gets a row.
    if (benefit == 0) return;
    // The fraction is cut off, not rounded: a benefit of 12.7 is shown as 12.
    const std::string value = Utils::FormatNumber(static_cast<std::int64_t>(benefit));
    using R = ResearchTypes::Type;
    std::string label;
    switch (static_cast<R>(type)) {
        case R::Combat_AdvancedVault: label = ScriptLocalization::ResearchAdvancedVaultBonus(); break;
        case R::Combat_MarchSlot: label = ScriptLocalization::ResearchMarchSlotBonus(); break;
        case R::Combat_EquipmentSlot: label = ScriptLocalization::ResearchEquipmentSlotBonus(); break;
        case R::Combat_EquipmentSkillPreset:
            label = ScriptLocalization::ResearchEquipmentSkillPresetBonus();
            break;
        case R::Combat_MarchPreset: label = ScriptLocalization::ResearchMarchPresetBonus(); break;
        case R::Combat_WonderRallyCapacity:
            label = ScriptLocalization::ResearchWonderRallyCapacityBonus();
            break;
        case R::Combat_AttackRallyCapacity:
            label = ScriptLocalization::ResearchAttackRallyCapacityBonus();
            break;
        default: label = "Benefits"; break;
    }
    AddRewardRow("", label + ": " + value, GameSprites(), false);
}

// ===== rows

GameObject* UIBuildingRequirements::AddRequirementRow(const std::string& iconName,
                                                      const std::string& labelText,
                                                      bool statusIconOK, Atlas atlas,
                                                      bool hideActionButton, bool showStatusIcon,
                                                      std::function<void()> buttonAction) {
    // Callers must accept null, which is returned when the row template or the grid is not set or
    // no row was made. Their own rules, such as areRequirementsMet, are therefore handled apart
    // from the row.
    if (!requirements.row || !requirements.grid) return nullptr;
    GameObject* row = requirements.row(requirements.grid->gameObject());
    if (!row) return nullptr;
    // Callers may pass null when their atlas is not loaded, and the game atlas is then tried
    // instead.
    if (!atlas) atlas = GameSprites();
    if (auto* parts = row->GetComponent<UIRequirementItem>()) {
        if (parts->statusIcon) {
            parts->statusIcon->gameObject().SetActive(showStatusIcon);
            parts->statusIcon->SetSpriteName(statusIconOK ? "mark_check" : "mark_x");
        }
        if (parts->icon) {
            parts->icon->SetAtlas(atlas);
            parts->icon->SetSpriteName(iconName);
        }
        // The base colour goes in front of the caller's text, so a label without a tag is still
        // tinted, and text after a closing tag falls back to it.
        if (parts->label) parts->label->SetText(std::string(kMet) + labelText);
        if (parts->actionButton) {
            // Handlers that came with the template are dropped, so the button runs the caller's
            // action alone or nothing.
            parts->actionButton->onClick.Clear();
            if (buttonAction) parts->actionButton->onClick.Add(std::move(buttonAction));
            // Going by this line, true shows the button and false hides it. AddItemRows passes
            // true for an unmet item it can offer.
            parts->actionButton->gameObject().SetActive(hideActionButton);
        }
    }
    if (auto* widget = row->GetComponent<w::Widget>()) {
        // Both sides are tied to the anchor object with the same inset, so the row follows its
        // width. The anchors are applied at the end of the method, before MakeRowClickable reads
        // the row's width.
        widget->leftAnchor.Set(anchorObject.get(), 0, kRowInset);
        widget->rightAnchor.Set(anchorObject.get(), 1, -kRowInset);
    }
    if (!statusIconOK)
        if (GameObject* icon = row->Find("Icon")) {
            const engine::Vector3 scale = icon->transform().localScale();
            // Growing and shrinking take half the refresh time each, so one pulse fills the
            // interval: with a refresh of 1 second, 0.5 up and 0.5 back. The next rebuild brings a
            // new row and a new pulse.
            const float half = timeToRefresh * 0.5f;
            auto pulse = engine::Tweens::NewSequence();
            pulse.Append(engine::Tweens::ScaleTo(*icon, scale * 1.4f, half).SetEase(engine::Ease::Linear));
            pulse.Append(engine::Tweens::ScaleTo(*icon, scale, half).SetEase(engine::Ease::Linear));
            pulse.Play();
        }
    if (auto* widget = row->GetComponent<w::Widget>()) widget->UpdateAnchors();
    return row;
}

GameObject* UIBuildingRequirements::AddRewardRow(const std::string& iconName,
                                                 const std::string& labelText, Atlas atlas,
                                                 bool hideActionButton) {
    if (!rewards.row || !rewards.grid) return nullptr;
    GameObject* row = rewards.row(rewards.grid->gameObject());
    if (!row) return nullptr;
    if (!atlas) atlas = GameSprites();
    if (auto* parts = row->GetComponent<UIRequirementItem>()) {
        // A reward is not a condition, so the mark is hidden; the rest of the row is set up as in
        // AddRequirementRow, without pulse or click action.
        if (parts->statusIcon) parts->statusIcon->gameObject().SetActive(false);
        if (parts->icon) {
            parts->icon->SetAtlas(atlas);
            parts->icon->SetSpriteName(iconName);
        }
        if (parts->label) parts->label->SetText(std::string(kMet) + labelText);
        if (parts->actionButton) parts->actionButton->gameObject().SetActive(hideActionButton);
    }
    if (auto* widget = row->GetComponent<w::Widget>()) {
        widget->leftAnchor.Set(anchorObject.get(), 0, kRowInset);
        widget->rightAnchor.Set(anchorObject.get(), 1, -kRowInset);
        widget->UpdateAnchors();
    }
    return row;
}

int UIBuildingRequirements::GetBuildingIconLevel(int realLevel) {
    // Maps a level to one of seven picture stages: 1 to 4 give 1, 12 gives 3, 19 gives 4, 20 gives
    // 5, 21 gives 6 and higher levels give 7. The tests run upwards, so their order matters.
    if (realLevel < 5) return 1;
    if (realLevel < 10) return 2;
    if (realLevel < 15) return 3;
    if (realLevel < 20) return 4;
    if (realLevel == 20) return 5;
    if (realLevel == 21) return 6;
    return 7;
}

// ===== fixes

void UIBuildingRequirements::MakeRowClickable(GameObject& row, std::function<void()> action) {
    auto* widget = row.GetComponent<w::Widget>();
    if (!widget) return;
    auto* collider = row.GetComponent<w::BoxCollider>();
    // Parts are added where the template lacks them and reused otherwise, so calling this twice on
    // one row does not stack colliders or buttons.
    if (!collider) collider = row.AddComponent<w::BoxCollider>();
    // The click area takes the widget's current width, so the row's anchors must have been applied
    // before this point.
    collider->SetSize({static_cast<float>(widget->width()), static_cast<float>(kRowHeight), 0});
    auto* button = row.GetComponent<w::Button>();
    if (!button) button = row.AddComponent<w::Button>();
    // The collider takes the touches that would reach the scroll view, so this part passes drags
    // on; without it the list could not be scrolled from a clickable row.
    auto* relay = row.GetComponent<w::DragScrollView>();
    if (!relay) relay = row.AddComponent<w::DragScrollView>();
    relay->SetScrollView(scrollView.get());
    // Set replaces what was bound, so a row has one action even when it is made clickable again.
    button->onClick.Set(std::move(action));
}

void UIBuildingRequirements::AddButtonForBuildinginProgress(GameObject& row) {
    engine::Ref<UIBuildingRequirements> self(this);
    MakeRowClickable(row, [self] {
        if (self) self->ShowSpeedUpBuilding();
    });
}

void UIBuildingRequirements::AddButtonForResearchProgress(GameObject& row) {
    engine::Ref<UIBuildingRequirements> self(this);
    MakeRowClickable(row, [self] {
        if (self) self->ShowSpeedUpResearch();
    });
}

void UIBuildingRequirements::AddButtonForUnfulfilledResearch(GameObject& row) {
    engine::Ref<UIBuildingRequirements> self(this);
    // Copied now, because m_ResearchType will hold another row's research by the time the player
    // clicks.
    const ResearchTypes::Type research = m_ResearchType;
    MakeRowClickable(row, [self, research] {
        if (self) self->ShowUnfulfilledResearch(research);
    });
}

void UIBuildingRequirements::AddButtonBuildingHighlight(GameObject& row, std::int32_t buildingType,
                                                        std::int32_t level) {
    engine::Ref<UIBuildingRequirements> self(this);
    // Type and level are captured by value, so the click does not depend on the data pairs the row
    // was built from.
    MakeRowClickable(row, [self, buildingType, level] {
        if (self) self->GuideOn(buildingType, level);
    });
}

void UIBuildingRequirements::AddButtonForNotEnoughResources(GameObject& row,
                                                            std::int32_t resourceType,
                                                            std::int32_t quantity) {
    engine::Ref<UIBuildingRequirements> self(this);
    MakeRowClickable(row, [self, resourceType, quantity] {
        if (self) self->ShowResourcesWindowForNotEnoughResources(resourceType, quantity);
    });
}

void UIBuildingRequirements::ShowSpeedUpBuilding() {
    UIGeneralModalWithConfirmation* dialog = Confirmation();
    if (!dialog) return;
    dialog->SetValues(
        [] {
            // The state is read again on confirmation: a builder may have become free while the
            // dialog was open, and then there is nothing to speed up and the dialog just closes.
            const Game& game = Game::Instance();
            UIWindows* windows = Windows();
            if (game.GetFreeBuilder() != 0 || !windows) return CloseDialog();
            if (QueueHooks::SetSpeedUpTimer) QueueHooks::SetSpeedUpTimer(game.GetFastestBuildTimer());
            UIWindow::ShowClean(windows->speedUpItems.get(), true);
        },
        &CloseDialog, ScriptLocalization::BuildingInProgress(),
        ScriptLocalization::BuildInProgressSpeedUpCurrentBuild());
    // Comes after SetValues and before the dialog is shown, so the player sees the speed-up form
    // from the start.
    dialog->CustomizeForSpeedUp();
    ShowDialog(*dialog);
}

void UIBuildingRequirements::ShowSpeedUpResearch() {
    UIGeneralModalWithConfirmation* dialog = Confirmation();
    if (!dialog) return;
    dialog->SetValues(
        [] {
            const auto& timer = Game::Instance().ResearchTimer;
            UIWindows* windows = Windows();
            // The research may have finished before the player confirms, so the timer and the flag
            // are both tested before the speed-up window opens.
            if (!timer || !GameManager::isResearchInProgress || !windows) return CloseDialog();
            if (QueueHooks::SetSpeedUpTimer) QueueHooks::SetSpeedUpTimer(timer);
            UIWindow::ShowClean(windows->speedUpItems.get(), true);
        },
        &CloseDialog, ScriptLocalization::ResearchInProgress(),
        ScriptLocalization::ResearchInProgressSpeedUpCurrentResearch());
    dialog->CustomizeForSpeedUp();
    ShowDialog(*dialog);
}

void UIBuildingRequirements::ShowUnfulfilledResearch(ResearchTypes::Type researchType) {
    // Moves the open window on to the missing research. The refresh loop is stopped too, since it
    // could otherwise refill the grids with the old selection during the pause in
    // SwitchToResearch.
    ClearGrids();
    StopCheck();
    if (gameObject().activeInHierarchy()) StartRoutine(SwitchToResearch(researchType));
}

engine::Routine UIBuildingRequirements::SwitchToResearch(ResearchTypes::Type researchType) {
    co_await engine::Seconds(0.1);
    // The entry operation clears the buttons and fills the lists. The window stays enabled
    // throughout, so OnEnable does not run and the steps below do its work.
    ShowResearchRequirements(researchType);
    RepositionGrids();
    co_await engine::EndOfFrame();
    // Binding comes after the entry operation, which would otherwise wipe the new handlers.
    // RestartCheck then resumes the refresh stopped by ShowUnfulfilledResearch, now for the new
    // research.
    SetResearchButtons();
    RestartCheck();
}

void UIBuildingRequirements::GuideOn(std::int32_t buildingType, std::int32_t maxLevel) {
    // Windows are closed before the city view is switched on, so the guide starts with the city in
    // front of the player.
    UIWindow::CloseAll();
    if (UIWindows* windows = Windows(); windows && windows->cityView)
        windows->cityView->gameObject().SetActive(true);
    GameManager::GuideBuildingUpgrade(buildingType, maxLevel);
}

// Takes the same steps as GuideOn but ends by highlighting the building instead of guiding to its
// upgrade.
void UIBuildingRequirements::HighlightOn(std::int32_t buildingType, std::int32_t maxLevel) {
    UIWindow::CloseAll();
    if (UIWindows* windows = Windows(); windows && windows->cityView)
        windows->cityView->gameObject().SetActive(true);
    GameManager::HighlighBuilding(buildingType, maxLevel);
}

void UIBuildingRequirements::ShowResourcesWindowForNotEnoughResources(std::int32_t resourceType,
                                                                      std::int32_t neededQuantity) {
    citydialogs::ShowResourcesItems(resourceType, neededQuantity);
}

void UIBuildingRequirements::OpenItemOffer(std::size_t index) {
    // The list is rebuilt on refresh and may have become shorter, so the index is checked at click
    // time. An entry without a known item has nothing to offer.
    if (index >= itemRows_.size() || !itemRows_[index].item) return;
    if (CityHooks::ShowSpecialItems)
        CityHooks::ShowSpecialItems(itemRows_[index].needed, itemRows_[index].item);
}

// Fixed openers for the first two entries in the order of the item list; with fewer items
// OpenItemOffer returns without doing anything.
void UIBuildingRequirements::OpenGetFirstItemsWindow() { OpenItemOffer(0); }
void UIBuildingRequirements::OpenGetSecondItemsWindow() { OpenItemOffer(1); }

}  // namespace zolt
