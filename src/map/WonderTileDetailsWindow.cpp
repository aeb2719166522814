/*
 * Enabling the window starts a routine that polls the hub for the selected tile's record; once
 * that is a wonder, it is kept in cacheResource, and Display fills the widgets and starts the
 * status timer. Disabling stops both the routine and the timer. The blocking_ flag records whether
 * this window has blocked the interface, and every way out of the wait checks it. The buttons only
 * fire map hooks or open other windows, with the rally checked first.
 */
#include "map/WonderTileDetailsWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Markup.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/TileWindowSupport.h"
#include "map/TileWindowWidgets.h"
#include "map/WarZone.h"
#include "map/WonderCacheResource.h"
#include "marches/Rally.h"
#include "marches/RallyOwner.h"
#include "marches/RallyTarget.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

namespace zolt {

using engine::widgets::EscapeSymbols;
using S = TileWindowSupport;
using L = ScriptLocalization;
using Status = WonderCacheResource::WonderStatus;

namespace {

// Null when there is no player; the callers then use alliance 0.
const User* Player() {
    return Game::Instance().User.get();
}

void Enable(const engine::Ref<engine::widgets::Button>& button, bool on) {
    if (button) button->SetIsEnabled(on);
}

}  // namespace

// ===== Showing: the wait for the record

void WonderTileDetailsWindow::OnEnable() {
    // A wait left from an earlier showing is stopped first, so two routines do not poll and block
    // side by side.
    StopRoutine(wait_);
    wait_ = StartRoutine(WaitForRecord());
}

void WonderTileDetailsWindow::OnDisable() {
    CancelInvoke("UpdateTimer");
    StopRoutine(wait_);
    // A routine stopped in the middle of its wait cannot reach its own unblocking, so it is done
    // here.
    if (blocking_) {
        blocking_ = false;
        GameManager::UnBlockUI();
    }
}

engine::Routine WonderTileDetailsWindow::WaitForRecord() {
    // Adds up the planned pauses rather than measuring the clock.
    double waited = 0;
    while (true) {
        GameManager* hub = GameManager::Instance();
        if (!hub) break;
        const S::SelectedTile tile = S::TakeSelectedTile(*hub);
        if (!tile.present) break;
        // A missing record and a record of another kind are treated alike: the wonder has not
        // arrived yet, so the wait goes on.
        if (auto wonder = std::dynamic_pointer_cast<WonderCacheResource>(tile.record)) {
            if (blocking_) {
                blocking_ = false;
                GameManager::UnBlockUI();
            }
            cacheResource = std::move(wonder);
            Display();
            co_return;
        }
        // Tested after the record, so one that arrives during the last pause is still shown. With
        // pauses of 0.3 s, 33 of them make 9.9 s and the wait goes on; the 34th makes 10.2 s and
        // ends it.
        if (waited >= kRecordWaitBound) {
            engine::Log::Warning("Wonder window: no wonder record on the tile; closed");
            // The flag is cleared before Close, so an OnDisable that follows from it does not
            // unblock a second time.
            if (blocking_) {
                blocking_ = false;
                GameManager::UnBlockUI();
            }
            Close();
            co_return;
        }
        GameManager::BlockUI();
        blocking_ = true;
        co_await engine::Seconds(kRecordRetry);
        waited += kRecordRetry;
    }
    // Reached when the hub or the selected tile is gone, perhaps after some pauses that had
    // blocked the interface.
    if (blocking_) {
        blocking_ = false;
        GameManager::UnBlockUI();
    }
}

// ===== The display

std::string WonderTileDetailsWindow::StatusText(const WonderCacheResource& wonder) {
    const auto left = static_cast<float>(Utils::GetTimeLeft(wonder.ExpireAt));
    if (wonder.Status == Status::Contested) {
        // The zero date stands for a contest without a known end, as after a record without
        // "expireAt", so no countdown is written.
        if (wonder.ExpireAt == kZeroDateTime) return L::WonderStatusContestedNoTimer();
        return L::WonderStatusContested() + " " + Utils::FormatTime(left);
    }
    return L::WonderStatusProtected() + " " + Utils::FormatTimeFriendly(left);
}

void WonderTileDetailsWindow::Display() {
    if (!cacheResource) return;
    const WonderCacheResource& wonder = *cacheResource;
    const User* user = Player();
    const std::int32_t allianceId = user ? user->AllianceId() : 0;
    // Both zero tests matter: a player without an alliance has 0 here, which would otherwise equal
    // the 0 of a wonder that no alliance holds.
    const bool isMine = wonder.KingId != 0 && wonder.AllianceID != 0 &&
                        wonder.AllianceID == allianceId;
    const engine::Vector2 at = wonder.GridPosition();
    S::SetText(kingdomLabel, S::KingdomText(at));
    S::SetText(coordinatesLabel, S::CoordinatesText(at));

    // Ends the timer of an earlier display before a new one may start.
    CancelInvoke("UpdateTimer");
    S::SetText(statusLabel, StatusText(wonder));
    // A contest without an end gets no timer: UpdateTimer would find the zero date already past
    // and close the window on its first tick.
    if (!(wonder.Status == Status::Contested && wonder.ExpireAt == kZeroDateTime))
        InvokeRepeating(
            "UpdateTimer", [this] { UpdateTimer(); }, kFirstStatusTick, kStatusInterval);

    const bool hasKing = wonder.KingId != 0;
    // Without a king the two labels keep their old text, which does not show because their holder
    // is switched off below.
    if (hasKing) {
        S::SetText(kingLabel, L::Replace(L::WonderKing(), "{NAME}",
                                         EscapeSymbols(wonder.KingName.value_or(""))));
        S::SetText(allianceLabel,
                   L::Replace(L::WonderAlliance(), "{NAME}",
                              EscapeSymbols(wonder.AllianceAcronym +
                                            wonder.AllianceName.value_or(""))));
    }
    S::SetActive(noOwnerLabel, !hasKing);
    S::SetActive(ownedLabelsHolder, hasKing);
    S::SetActive(ownedButtonsHolder, isMine);
    S::SetActive(notOwnedButtonsHolder, !isMine);
    if (!isMine) {
        // Without a player all three buttons are disabled. For the holding alliance they are left
        // alone, since their whole group is hidden.
        const bool open = wonder.Status != Status::Protected && user &&
                          user->DisplayKingdomId() == KingdomsHandler::GetDisplayKingdomId(at);
        Enable(attackButton, open);
        Enable(scoutButton, open);
        Enable(rallyButton, open);
    }
    if (modalWindowPanel) {
        // The buttons for other players sit lower than the holder's (-260 against -200), so the
        // panel's bottom edge moves down with them, from -268 to -334. The new offset is applied
        // by UpdateAnchors.
        modalWindowPanel->bottomAnchor.absolute = isMine ? kOwnBottom : kOtherBottom;
        modalWindowPanel->UpdateAnchors();
    }
}

void WonderTileDetailsWindow::UpdateTimer() {
    if (!cacheResource) return;
    if (cacheResource->ExpireAt <= Utils::ServerNow()) {
        CancelInvoke("UpdateTimer");
        Close();
        return;
    }
    S::SetText(statusLabel, StatusText(*cacheResource));
}

void WonderTileDetailsWindow::Close() {
    UIModal::Hide(&gameObject(), 0);
}

// ===== The buttons

void WonderTileDetailsWindow::ShowAttackSelectTroops() {
    ActionExtensions::Fire(MapHooks::ShowAttackWindow);
}

void WonderTileDetailsWindow::StartScout() {
    ActionExtensions::Fire(MapHooks::StartScout);
}

void WonderTileDetailsWindow::OpenRally() {
    if (CheckRallyButtonStatus()) ActionExtensions::Fire(MapHooks::ShowRallyWindow);
}

void WonderTileDetailsWindow::SendReinforcements() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->uiWonderReinforcementsView)
        UIWindow::Show(hub->uiWindows->uiWonderReinforcementsView.get(), true);
}

void WonderTileDetailsWindow::OpenTitlesView() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->uiWonderView)
        UIWindow::ShowClean(hub->uiWindows->uiWonderView.get(), true);
}

// The checks go from the player's side to the wonder's and stop at the first refusal, so later
// ones add no second toast. Without a record there is nothing to test and the answer is yes.
bool WonderTileDetailsWindow::CheckRallyButtonStatus() {
    if (!cacheResource) return true;
    if (!S::CheckRallyStarter()) return false;
    Game& game = Game::Instance();
    const User* user = Player();
    const std::int32_t allianceId = user ? user->AllianceId() : 0;
    // Any kingdom's wonder stands at the same kingdom-local centre.
    const engine::Vector2 centre = WarZone::GetCenterDisplayCoordinates();
    for (const auto& [id, rally] : game.Rallies) {
        // Entries without an owner or a target cannot be compared and are passed over.
        if (!rally || !rally->Owner || !rally->Target) continue;
        // The rally need not be the player's own: one started by any member of the alliance
        // refuses another, even when it is aimed at a different kingdom's wonder.
        if (static_cast<std::int64_t>(rally->Owner->AllianceId) == allianceId &&
            rally->Target->DisplayCoordinates == centre) {
            S::ErrorToast(L::OneRallyPerPlayerPerAllianceTitle(),
                          L::OneRallyPerPlayerPerAllianceMessage());
            return false;
        }
    }
    if (cacheResource->Status == Status::Protected) {
        S::ErrorToast(L::CantAttackUserHasShieldTitle(), L::CantAttackUserHasShieldDescription());
        return false;
    }
    return true;
}

// ===== The tree, built in code in place of the scene editor

WonderTileDetailsWindow& WonderTileDetailsWindow::BuildView(engine::GameObject& modalObject) {
    using namespace tilewidgets;
    using W = WonderTileDetailsWindow;
    auto* window = modalObject.AddComponent<W>();
    engine::widgets::Panel& panel = WindowPanel(modalObject, 760, kOtherBottom, kTop);
    window->modalWindowPanel = &panel;
    engine::GameObject& root = panel.gameObject();
    window->kingdomLabel = &LabelAt(root, "Kingdom", 0, 160);
    window->coordinatesLabel = &LabelAt(root, "Coordinates", 0, 120);
    window->statusLabel = &LabelAt(root, "Status", 0, 80);
    window->noOwnerLabel = &LabelAt(root, "No Owner", 0, 40);
    // The text comes from the localized term, so Display only has to show or hide this label.
    window->noOwnerLabel->gameObject().AddComponent<engine::widgets::Localize>()->SetTerm(
        "WonderNotOccupied");
    // These labels start at the same height as "No Owner", so just one of the two may be visible;
    // Display switches them in opposite directions.
    engine::GameObject& owned = At(root, "Owned Labels", 0, 40);
    window->kingLabel = &LabelAt(owned, "King", 0, 0);
    window->allianceLabel = &LabelAt(owned, "Alliance", 0, -40);
    owned.SetActive(false);
    window->ownedLabelsHolder = &owned;

    engine::GameObject& mine = At(root, "Owned Buttons", 0, -200);
    ButtonAt(mine, "Reinforce", -90, 0, Bind(window, &W::SendReinforcements));
    ButtonAt(mine, "Titles", 90, 0, Bind(window, &W::OpenTitlesView), "btn_gold");
    mine.SetActive(false);
    window->ownedButtonsHolder = &mine;
    engine::GameObject& other = At(root, "Not Owned Buttons", 0, -260);
    window->scoutButton = &ButtonAt(other, "Scout", -180, 0, Bind(window, &W::StartScout));
    window->attackButton =
        &ButtonAt(other, "Attack", 0, 0, Bind(window, &W::ShowAttackSelectTroops), "btn_red");
    window->rallyButton = &ButtonAt(other, "Rally", 180, 0, Bind(window, &W::OpenRally), "btn_red");
    window->notOwnedButtonsHolder = &other;
    return *window;
}

}  // namespace zolt
