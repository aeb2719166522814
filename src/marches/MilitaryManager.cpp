/*
 * Turns a tile action into a toast, a modal or a window, judged from the cached record of the
 * selected tile and the player's state. The record's dynamic type picks the rule: a castle by its
 * shield, a wonder by its status and then the player's alliance, while other records pass. A scout
 * runs from StartScout, through the peace-shield question when such a boost is active, to
 * ShowScoutModal. The steps share GameManager::ExecuteAfterHideAll, a single static value in which
 * the last write counts, so a later step can replace what an earlier one asked for.
 */
#include "marches/MilitaryManager.h"

#include "city/Research.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/ResearchTypes.h"
#include "map/CastleCacheResource.h"
#include "map/WonderCacheResource.h"
#include "marches/MarchManager.h"
#include "marches/PeaceShieldBoosts.h"
#include "marches/UIScoutModal.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"

#include <memory>
#include <string>

namespace zolt {

namespace {

using Type = March::Type;
using Status = WonderCacheResource::WonderStatus;

constexpr const char* kErrorIcon = "error_icon";

// Whether the map of the current view mode has a selected tile.
bool HasSelectedTile(const GameManager& hub) {
    // The two 3D modes share one tile reference. A view mode outside these three has no selected
    // tile, so the attack and scout end silently there.
    switch (GameManager::ViewMapMode) {
        case ViewMapMode::Normal2D:
            return bool(hub.activeKingdomTile);
        case ViewMapMode::Normal3D:
        case ViewMapMode::AugmentedReality:
            return bool(hub.arActiveKingdomTile);
    }
    return false;
}

// A missing user counts as having no alliance, as does alliance id 0, so wonder actions are
// refused in both cases.
bool PlayerHasAlliance() {
    const User* user = Game::Instance().User.get();
    return user && user->AllianceId() != 0;
}

void Toast(const std::string& title, const std::string& text) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, std::string(kErrorIcon));
}

// The scouting shield toast, the title followed by `titleSuffix`.
void ShieldToast(const char* titleSuffix) {
    Toast(ScriptLocalization::CantScoutUserHasShieldTitle() + titleSuffix,
          ScriptLocalization::CantScoutUserHasShieldDescription());
}

// A modal of the tile action in place of the open ones; the tile's window comes back after it.
void ShowOverTile(engine::GameObject* view) {
    UIModal::HideExistingAndShow(view, 0);
    // This also replaces the None that StartScout leaves for the peace-shield question: once the
    // player confirms and the scout modal opens, the tile window is due back again.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
}

void ShowGeneralModalOverTile(GameManager& hub, const std::string& title,
                              const std::string& subtitle, const std::string& text) {
    hub.ShowGeneralModal(title, subtitle, text, true);
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
}

// `checkTileResource`: whether the tile may be scouted; a refusal is shown.
bool CheckTileResource(GameManager& hub) {
    // Without a selected tile the refusal is silent; the tile's record is not asked for.
    if (!HasSelectedTile(hub)) return false;
    const std::shared_ptr<MapCacheResource> record = hub.GetActiveTileCacheResource();
    // A dynamic_cast of null gives null, so a tile without a record fails both casts and may be
    // scouted, like any record that is neither castle nor wonder. The shared_ptr above keeps the
    // record alive while the raw pointers are used.
    if (const auto* castle = dynamic_cast<const CastleCacheResource*>(record.get())) {
        if (!castle->HasShield) return true;
        ShieldToast("");
        return false;
    }
    if (const auto* wonder = dynamic_cast<const WonderCacheResource*>(record.get())) {
        // The status comes before the alliance, so a player without an alliance who picks a
        // protected wonder sees the shield toast only.
        if (wonder->Status == Status::Protected) {
            ShieldToast("");
            return false;
        }
        if (PlayerHasAlliance()) return true;
        ShowGeneralModalOverTile(hub, ScriptLocalization::Error(), "",
                                 ScriptLocalization::WonderNoticeNoAllianceScout());
        return false;
    }
    return true;
}

// Null when the hub has no modals or the dialog is not there; the caller must test it.
UIGeneralModalWithConfirmation* ConfirmationDialog(const GameManager& hub) {
    return hub.uiModals ? hub.uiModals->generalModalWithConfirmation.get() : nullptr;
}

}  // namespace

// The refusals come first and each returns, so the troop selection is reached only when none
// applied. Only the castle branch asks for the tile window to come back; for a wonder or another
// record that opens the selection, ExecuteAfterHideAll keeps the value it had.
void MilitaryManager::ShowAttackWindow() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !HasSelectedTile(*hub)) return;
    const std::shared_ptr<MapCacheResource> record = hub->GetActiveTileCacheResource();
    if (const auto* castle = dynamic_cast<const CastleCacheResource*>(record.get())) {
        if (castle->HasShield) {
            Toast(ScriptLocalization::CantAttackUserHasShieldTitle(),
                  ScriptLocalization::CantAttackUserHasShieldDescription());
            return;
        }
        GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    } else if (const auto* wonder = dynamic_cast<const WonderCacheResource*>(record.get())) {
        if (wonder->Status == Status::Protected) {
            ShieldToast("*");
            return;
        }
        if (!PlayerHasAlliance()) {
            ShowGeneralModalOverTile(*hub, ScriptLocalization::Error(), "",
                                     ScriptLocalization::WonderNoticeNoAllianceAttack());
            return;
        }
    }
    // Kind None: the troop selection tells an attack from a reinforcement by the target.
    hub->ShowSelectMarchTroopsWindow(Type::None, {}, 0, false, 0);
}

void MilitaryManager::StartScout() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !CheckTileResource(*hub)) return;
    // Set before the shield test so that it holds for the direct path; the question below takes it
    // back.
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    if (!PeaceShieldBoosts::IsActive()) return ShowScoutModal();
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::None;
    UIGeneralModalWithConfirmation* dialog = ConfirmationDialog(*hub);
    // Without the dialog the scout stops here, with nothing shown and no return to the tile
    // pending.
    if (!dialog) return;
    // The cancel callback runs later, so it carries this Ref and tests it instead of relying on
    // the raw pointer.
    engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
    // The same dialog serves the teleport question, so its texts and callbacks must be set before
    // each showing. The confirm callback captures nothing: ShowScoutModal fetches the hub again
    // and counts the free marches at the time of the answer.
    dialog->SetValues([] { ShowScoutModal(); },
                      [held] {
                          if (held) held->CloseModal();
                      },
                      ScriptLocalization::ActiveShieldPopUp(),
                      ScriptLocalization::Translate("ActiveShieldPopUpDescription"));
    // The question replaces the tile window, which stays closed when it is cancelled.
    UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
}

void MilitaryManager::ShowScoutModal() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // The march slot is tested before the research, so a player who lacks both is told about the
    // march limit only.
    if (MarchManager::NrOfAvailableMarchesLeft() < 1) {
        ShowGeneralModalOverTile(
            *hub, ScriptLocalization::MaxMarchCapacityReached(), "",
            ScriptLocalization::Translate("MaxMarchCapacityReachedDescription"));
        return;
    }
    // Any level from 1 up is enough. When the research is there but the modal is missing, nothing
    // opens and no refusal is shown.
    if (Research::LevelOf(static_cast<std::int32_t>(ResearchTypes::Type::Military_Scout)) > 0) {
        UIScoutModal* modal = hub->uiModals ? hub->uiModals->scoutModal.get() : nullptr;
        if (modal) ShowOverTile(&modal->gameObject());
        return;
    }
    ShowGeneralModalOverTile(*hub, ScriptLocalization::ConditionsNotMet(),
                             ScriptLocalization::ResearchScouting(),
                             ScriptLocalization::ResearchScoutingDescription());
}

// The target goes as an empty vector with capacity 0; the march kind alone tells the troop
// selection that a rally is being started.
void MilitaryManager::ShowRallyWindow() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    hub->ShowSelectMarchTroopsWindow(Type::RallyStart, {}, 0, false, 0);
}

// Differs from the plain rally by its kind and by the last argument, which is 0 there: a fortLevel
// of 3 reaches the troop selection as (RallyFortStart, {}, 0, false, 3).
void MilitaryManager::ShowRallyFortWindow(std::int32_t fortLevel) {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    hub->ShowSelectMarchTroopsWindow(Type::RallyFortStart, {}, 0, false, fortLevel);
}

// The target and its capacity come from the caller, not from the selected tile, and
// ExecuteAfterHideAll is left as it was.
void MilitaryManager::ShowReinforceWindow(engine::Vector2 targetCoordinates,
                                          std::uint32_t targetEmbasyCapacity) {
    if (GameManager* hub = GameManager::Instance())
        hub->ShowSelectMarchTroopsWindow(Type::Reinforce, targetCoordinates, targetEmbasyCapacity,
                                         false, 0);
}

}  // namespace zolt
