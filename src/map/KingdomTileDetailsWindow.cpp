#include "map/KingdomTileDetailsWindow.h"

#include "comms/DestinationUser.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/HubHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/widgets/Markup.h"
#include "map/Bookmark.h"
#include "map/CastleCacheResource.h"
#include "map/KingdomsHandler.h"
#include "map/MapDetailLines.h"
#include "map/MapHooks.h"
#include "map/UIBookmarksModal.h"
#include "map/UILandmarkTileModal.h"
#include "map/WorldTile.h"
#include "marches/Rally.h"
#include "services/MetricsManagerHandler.h"
#include "session/StartSceneManager.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIGeneralModalWithConfirmation.h"
#include "ui/UIHooks.h"
#include "ui/UIModal.h"
#include "ui/UIModals.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <algorithm>
#include <string>

namespace zolt {

using engine::Vector2;
using engine::widgets::EscapeSymbols;

namespace {

constexpr const char* kErrorIcon = "error_icon";
// Castles up to this level need an alliance to be rallied.
constexpr std::int32_t kHighestRallyLevelWithoutAlliance = 14;
// Alliance ranks above this may invite.
constexpr std::int32_t kOfficerRank = 3;
constexpr int kTitleBelowLandmark = -42;
constexpr int kTitleBelowPanel = -2;
constexpr int kRightToLeftLine = 40;

void Toast(const std::string& title, const std::string& text) {
    ActionExtensions::Fire(HubHooks::ShowNotification, title, text, std::string(kErrorIcon));
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

template <typename C>
void SetActive(const engine::Ref<C>& component, bool on) {
    if (component) component->gameObject().SetActive(on);
}

void SetText(const engine::Ref<engine::widgets::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The selected tile of the current map mode, with what the window takes of it.
struct SelectedTile {
    bool present = false;
    std::shared_ptr<MapCacheResource> record;
    std::optional<std::uint32_t> landmarkAreaID;
    std::string displayName;
    Vector2 gridPosition;
};

SelectedTile TakeSelectedTile(const GameManager& hub) {
    SelectedTile tile;
    switch (GameManager::ViewMapMode) {
        case ViewMapMode::Normal2D:
            if (WorldTile* world = hub.activeKingdomTile.get()) {
                tile.present = true;
                tile.record = world->cacheResource;
                tile.landmarkAreaID = world->LandmarkAreaID;
                tile.displayName = world->GetTileDisplayLocalizedNameString();
                tile.gridPosition = world->GetGridPosition();
            }
            break;
        case ViewMapMode::Normal3D:
        case ViewMapMode::AugmentedReality:
            // The 3D tiles carry no landmark.
            if (engine::Component* tile3D = hub.arActiveKingdomTile.get()) {
                tile.present = true;
                tile.record = hub.GetActiveTileCacheResource();
                tile.gridPosition = hub.GetActiveTileGridPosition();
                if (MapHooks::TileDisplayName3D)
                    tile.displayName = MapHooks::TileDisplayName3D(*tile3D);
            }
            break;
    }
    return tile;
}

const User* Player() {
    return Game::Instance().User.get();
}

}  // namespace

// ===== Opening and closing

void KingdomTileDetailsWindow::OnEnable() {
    Open();
}

void KingdomTileDetailsWindow::OnDisable() {
    MetricsManagerHandler::Log_ActionKingdomView({"My Castle Tile", "Close Castle Popup"});
    StopRoutine(titlesRoutine_);
    if (titleContainer) {
        engine::Tweens::Kill(*titleContainer);
        titleContainer->SetAlpha(1);
    }
}

void KingdomTileDetailsWindow::Open() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const SelectedTile tile = TakeSelectedTile(*hub);
    if (!tile.present) return;
    castleCachedResource = std::dynamic_pointer_cast<CastleCacheResource>(tile.record);
    gridPosition_ = tile.gridPosition;
    Visuals visuals;
    if (tile.landmarkAreaID) {
        const std::string bonus = UILandmarkTileModal::GetLandmarkTileBonus(*tile.landmarkAreaID);
        SetText(bonusLabel, bonus);
        visuals.isOnLandmark = !bonus.empty();
    }
    if (!castleCachedResource) return;
    const CastleCacheResource& castle = *castleCachedResource;
    SetText(titleLabel, tile.displayName);
    FillLabels(castle);

    const User* user = Player();
    const Vector2 own =
        user ? Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())} : Vector2{};
    if (gridPosition_ == own) {
        visuals.isMyCity = true;
        MetricsManagerHandler::Log_ActionKingdomView({"My Castle Tile", "Open Castle Popup"});
    } else {
        MetricsManagerHandler::Log_ActionKingdomView({"Castle Tile", "Open Castle Popup"});
        const std::int32_t allianceId = user ? user->AllianceId() : 0;
        visuals.isSameAlliance = castle.AllianceID == allianceId && castle.AllianceID > 0;
        const std::int32_t realKingdom = KingdomsHandler::GetRealKingdomId(gridPosition_);
        if (visuals.isSameAlliance) {
            const Vector2 inside = KingdomsHandler::GetKingdomDisplayGridPosition(gridPosition_);
            currentAllianceMember.emplace(castle.OwnerID(), castle.OwnerName(), realKingdom,
                                          static_cast<std::int32_t>(inside.x),
                                          static_cast<std::int32_t>(inside.y),
                                          castle.AllianceStatus.value_or(std::string()), 0, 0);
        }
        visuals.inMyKingdom = user && user->KingdomId() == realKingdom;
    }
    if (!castle.TitleIds.empty()) ShowTitles(castle.TitleIds);
    visuals.canBeAssignedTitle = CanBeAssignedTitle(castle);
    if (!castle.TitleIds.empty())
        visuals.title = static_cast<WonderTitleKind>(castle.TitleIds.front().second);
    StartRoutine(SetUpVisuals(visuals));
}

void KingdomTileDetailsWindow::FillLabels(const CastleCacheResource& castle) {
    const std::string acronym = EscapeSymbols(castle.AllianceAcronym);
    SetText(powerLabel, MapDetailLines::Colored(ScriptLocalization::Power(),
                                                Utils::FormatNumber(castle.Power)));
    SetText(ownerLabel, MapDetailLines::Colored(ScriptLocalization::Owner(),
                                                acronym + EscapeSymbols(castle.OwnerName())));
    SetText(killsLabel,
            MapDetailLines::Plain(ScriptLocalization::Kills(),
                                  castle.Kills >= 1 ? Utils::FormatNumber(castle.Kills) : "-"));
    SetText(allianceLabel,
            MapDetailLines::Colored(ScriptLocalization::Alliance(),
                                    acronym + EscapeSymbols(castle.AllianceName.value_or(""))));
    const Vector2 position = castle.GridPosition();
    SetText(kingdomLabel,
            MapDetailLines::Colored(ScriptLocalization::Kingdom(),
                                    EscapeSymbols(KingdomsHandler::GetDisplayKingdomName(
                                        KingdomsHandler::GetRealKingdomId(position)))));
    SetText(coordinatesLabel,
            MapDetailLines::Coordinates(
                ScriptLocalization::KingdomCoord(),
                KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position)));
}

bool KingdomTileDetailsWindow::CanBeAssignedTitle(const CastleCacheResource& castle) const {
    const User* user = Player();
    if (!user || user->MyWonderTitles().empty()) return false;
    const auto& mine = user->MyWonderTitles();
    const auto own = std::find_if(mine.begin(), mine.end(),
                                  [&](const auto& t) { return t.first == user->KingdomId(); });
    if (own == mine.end() || own->second != static_cast<std::int32_t>(WonderTitleKind::King))
        return false;
    const std::int32_t castleKingdom = KingdomsHandler::GetRealKingdomId(castle.GridPosition());
    return std::none_of(castle.TitleIds.begin(), castle.TitleIds.end(),
                        [&](const auto& t) { return t.first == castleKingdom; });
}

// ===== Titles

void KingdomTileDetailsWindow::ShowTitles(const Titles& titles) {
    StopRoutine(titlesRoutine_);
    if (titles.size() == 1) {
        ShowTitle(static_cast<WonderTitleKind>(titles.front().second), titles.front().first);
        return;
    }
    titlesRoutine_ = StartRoutine(ShowMultipleTitles(titles));
}

void KingdomTileDetailsWindow::ShowTitle(WonderTitleKind title, std::int32_t kingdomId) {
    const auto kind = static_cast<std::int32_t>(title);
    const std::string name =
        StartSceneManager::ToUpper(ScriptLocalization::Translate(WonderTitleTerm(kind)));
    SetText(wonderTitleLabel,
            name + " [" + std::to_string(KingdomsHandler::GetDisplayKingdomId(kingdomId)) + "]");
    if (wonderTitleBackgroundSprite)
        wonderTitleBackgroundSprite->SetColor(
            kind > static_cast<std::int32_t>(WonderTitleKind::Architect) ? badColor : goodColor);
}

engine::Routine KingdomTileDetailsWindow::ShowMultipleTitles(Titles titles) {
    if (titles.empty()) co_return;
    std::size_t index = 0;
    ShowTitle(static_cast<WonderTitleKind>(titles[0].second), titles[0].first);
    co_await engine::Seconds(kTitleShown);
    while (titles.size() > 1) {
        index = (index + 1) % titles.size();
        if (titleContainer) engine::Tweens::AlphaTo(*titleContainer, 0, kTitleFade);
        co_await engine::Seconds(kTitleFade);
        ShowTitle(static_cast<WonderTitleKind>(titles[index].second), titles[index].first);
        if (titleContainer) engine::Tweens::AlphaTo(*titleContainer, 1, kTitleFade);
        co_await engine::Seconds(kTitleShown + kTitleFade);
    }
}

// ===== Layout

engine::Routine KingdomTileDetailsWindow::SetUpVisuals(Visuals v) {
    const bool hasWonderTitle = v.title != WonderTitleKind::NotAssigned;
    const User* user = Player();
    const bool officer = user && user->AllianceRank() > kOfficerRank && user->IsInAlliance();
    const std::int32_t castleAlliance = castleCachedResource ? castleCachedResource->AllianceID : 0;
    const std::int32_t castle1D =
        castleCachedResource
            ? KingdomsHandler::GetGridPositionAsInt(castleCachedResource->GridPosition())
            : 0;
    const auto& bookmarks = Game::Instance().Bookmarks;
    const bool bookmarked = std::any_of(bookmarks.begin(), bookmarks.end(), [&](const auto& b) {
        return b && b->Coordinates1D == castle1D;
    });
    SetActive(bonusContainer, v.isOnLandmark);
    SetActive(assignTitleButton, v.canBeAssignedTitle);
    SetActive(buttonsForOwnCity, v.isMyCity);
    SetActive(buttonsForOtherCities, !v.isMyCity);
    SetActive(ally, v.inMyKingdom && v.isSameAlliance);
    SetActive(enemy, v.inMyKingdom && !v.isSameAlliance);
    const bool invite = officer && castleAlliance < 1;
    SetActive(twoButtonsContainer, invite);
    SetActive(oneButtonContainer, !invite);
    SetActive(bookmarkButton, !bookmarked);
    SetActive(titleContainer, hasWonderTitle);

    const int bottom = v.isMyCity || !v.inMyKingdom ? kOwnOrOutsideBottom
                       : v.isSameAlliance           ? kAllyBottom
                                                    : kOtherBottom;
    if (modalWindowPanel) modalWindowPanel->bottomAnchor.absolute = bottom;
    const int titleTop = bottom + (v.isOnLandmark ? kTitleBelowLandmark : kTitleBelowPanel);
    if (v.canBeAssignedTitle) {
        co_await engine::NextFrame();
        PlaceAssignTitleButton(titleTop);
    }
    if (modalWindowPanel) {
        modalWindowPanel->topAnchor.absolute = hasWonderTitle ? kTopWithTitle : kTopWithoutTitle;
        modalWindowPanel->UpdateAnchors();
    }
    co_await engine::NextFrame();
    if (v.canBeAssignedTitle && assignTitleButton)
        if (auto* rect = engine::widgets::AnchoredRect::On(assignTitleButton->gameObject()))
            rect->UpdateAnchors();
}

void KingdomTileDetailsWindow::PlaceAssignTitleButton(int top) {
    if (!assignTitleButton) return;
    auto* widget = assignTitleButton->gameObject().GetComponent<engine::widgets::Widget>();
    if (!widget) return;
    engine::GameObject* target = widget->leftAnchor.target.get();
    widget->topAnchor.Set(target, 0.5f, top);
    widget->bottomAnchor.Set(target, 0.5f, top - widget->height());
    widget->UpdateAnchors();
}

// ===== The buttons

void KingdomTileDetailsWindow::StartScout() {
    ActionExtensions::Fire(MapHooks::StartScout);
}

void KingdomTileDetailsWindow::ShowAttackSelectTroops() {
    ActionExtensions::Fire(MapHooks::ShowAttackWindow);
}

void KingdomTileDetailsWindow::OpenRally() {
    if (CheckRallyButtonStatus()) ActionExtensions::Fire(MapHooks::ShowRallyWindow);
}

void KingdomTileDetailsWindow::SendReinforcements() {
    if (GameManager* hub = GameManager::Instance())
        ActionExtensions::Fire(MapHooks::ShowReinforceModal, hub->GetActiveTileGridPosition());
}

void KingdomTileDetailsWindow::ShowSendResourcesWindow() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const std::int32_t free =
        MapHooks::NrOfAvailableMarchesLeft ? MapHooks::NrOfAvailableMarchesLeft() : 0;
    if (free < 1) {
        hub->ShowGeneralModal(ScriptLocalization::MaxMarchCapacityReached(), "",
                              engine::LocalizationManager::Instance().GetTranslation(
                                  "MaxMarchCapacityReachedDescription", true, kRightToLeftLine),
                              true);
        return;
    }
    if (!UIHooks::IsMapMainUiVisible()) UIHooks::InstantToggleMapFullScreen();
    if (!Game::Instance().hasMarketplaceBuilding) {
        Toast(ScriptLocalization::NoTradeHouseTitle(), ScriptLocalization::NoTradeHouseMessage());
        return;
    }
    if (!currentAllianceMember) {
        engine::Log::Warning("Send resources: the castle is not of the player's alliance");
        return;
    }
    ActionExtensions::Fire(MapHooks::SendResourcesSetMarch, *currentAllianceMember);
}

void KingdomTileDetailsWindow::ComposeMessage() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    GameManager::ExecuteAfterHideAll = GameManager::QueueAction::OpenTilePopup;
    const auto castle =
        std::dynamic_pointer_cast<CastleCacheResource>(hub->GetActiveTileCacheResource());
    if (castle) hub->ComposeMessage(DestinationUser(*castle), true);
}

void KingdomTileDetailsWindow::AssignTitle() {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->uiWindows && hub->uiWindows->uiWonderAssignTitlesView)
        UIWindow::Show(hub->uiWindows->uiWonderAssignTitlesView.get(), true);
}

void KingdomTileDetailsWindow::OpenBookmarkModal() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !hub->uiModals || !castleCachedResource) return;
    Game& game = Game::Instance();
    if (game.Bookmarks.size() == game.BookmarksCapacity) {
        UIGeneralModalWithConfirmation* dialog = hub->uiModals->generalModalWithConfirmation.get();
        if (!dialog) return;
        engine::Ref<UIGeneralModalWithConfirmation> held(dialog);
        dialog->SetValues([] { ActionExtensions::Fire(MapHooks::ShowItemsAmountBookmarks); },
                          [held] {
                              if (held) held->CloseModal();
                          },
                          ScriptLocalization::BookmarkWindowTitle(),
                          ScriptLocalization::NoBookmarkItemAvailableInformation());
        UIModal::HideExistingAndShow(&dialog->gameObject(), 0);
        return;
    }
    UIBookmarksModal* modal = hub->uiModals->bookmarksModal.get();
    if (!modal) return;
    const CastleCacheResource& castle = *castleCachedResource;
    const User* user = Player();
    const std::int32_t allianceId = user ? user->AllianceId() : 0;
    const bool friendly = (user && castle.OwnerID() == user->Id()) ||
                          (castle.AllianceID == allianceId && castle.AllianceID > 0);
    modal->SetBookmarkModal(castle.GridPosition(), "",
                            static_cast<std::int32_t>(friendly ? Bookmark::AvatarType::Friend
                                                               : Bookmark::AvatarType::Enemy),
                            0, false);
}

void KingdomTileDetailsWindow::CopyCoordinates() {
    GameManager* hub = GameManager::Instance();
    if (hub && castleCachedResource) hub->CopyCoordinates(castleCachedResource->GridPosition());
}

void KingdomTileDetailsWindow::InviteInAlliance() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !castleCachedResource) return;
    const std::int32_t ownerId = castleCachedResource->OwnerID();
    UIWindow::GoBack();
    hub->AllianceMemberActions("invite", ownerId);
}

// ===== The rally check

bool KingdomTileDetailsWindow::CheckTargetForAllianceRally(std::uint32_t targetID) {
    const User* user = Player();
    const std::int32_t allianceId = user ? user->AllianceId() : 0;
    bool found = false;
    for (const auto& [id, rally] : Game::Instance().Rallies) {
        if (!rally || !rally->Owner || !rally->Target) continue;
        found = found || (static_cast<std::int64_t>(rally->Owner->AllianceId) == allianceId &&
                          rally->Target->ID == targetID);
    }
    return found;
}

bool KingdomTileDetailsWindow::CheckRallyButtonStatus() {
    if (!castleCachedResource) return true;
    const CastleCacheResource& castle = *castleCachedResource;
    Game& game = Game::Instance();
    const User* user = Player();
    if (!game.hasHallOfWarBuilding) {
        Toast(ScriptLocalization::RallyPointNoBuildingTitle(),
              ScriptLocalization::RallyPointNoBuildingMessage());
        return false;
    }
    if (!user || !user->IsInAlliance()) {
        Toast(ScriptLocalization::RallyJoinAlliancePopUpTitle(),
              ScriptLocalization::RallyJoinAlliancePopUpMessage());
        return false;
    }
    if (castle.Level <= kHighestRallyLevelWithoutAlliance && castle.AllianceID <= 0) {
        Toast(ScriptLocalization::RallyTargetNoAllianceTitle(),
              ScriptLocalization::RallyTargetNoAllianceMessage());
        return false;
    }
    if (user->Id() >= 0 && game.Rallies.contains(static_cast<std::uint32_t>(user->Id()))) {
        Toast(ScriptLocalization::OneRallyPerPlayerTitle(),
              ScriptLocalization::OneRallyPerPlayerMessage());
        return false;
    }
    if (castle.OwnerID() >= 0 &&
        CheckTargetForAllianceRally(static_cast<std::uint32_t>(castle.OwnerID()))) {
        Toast(ScriptLocalization::OneRallyPerPlayerPerAllianceTitle(),
              ScriptLocalization::OneRallyPerPlayerPerAllianceMessage());
        return false;
    }
    if (castle.HasShield) {
        Toast(ScriptLocalization::CantAttackUserHasShieldTitle(),
              ScriptLocalization::CantAttackUserHasShieldDescription());
        return false;
    }
    return true;
}

}  // namespace zolt
