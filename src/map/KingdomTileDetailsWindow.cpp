/*
 * Fills the castle window from the tile selected in the hub and answers its buttons. On enabling,
 * Open keeps the tile's castle record and position, writes the labels and gathers flags in a
 * `Visuals` value. SetUpVisuals then turns those flags into visible groups and anchors, waiting a
 * frame where the layout has to settle. A castle with several titles gets a second routine that
 * rotates them until the window is disabled. The buttons work on the record kept by Open or on the
 * hub's active tile at the time of the click, and a rally has to pass a chain of checks first.
 */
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
#include "map/TileWindowSupport.h"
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

// Castles up to this level need an alliance to be rallied.
constexpr std::int32_t kHighestRallyLevelWithoutAlliance = 14;
// Alliance ranks above this may invite.
constexpr std::int32_t kOfficerRank = 3;
// Distance of the "Assign Title" button's top from the panel's bottom offset. With a bottom of
// -300, for example, the top would be at -342 on a landmark and at -302 elsewhere.
constexpr int kTitleBelowLandmark = -42;
constexpr int kTitleBelowPanel = -2;
constexpr int kRightToLeftLine = 40;

void Toast(const std::string& title, const std::string& text) {
    TileWindowSupport::ErrorToast(title, text);
}

// A template because the groups are held as game objects, while the buttons and the title
// container are held as components.
template <typename R>
void SetActive(const R& ref, bool on) {
    TileWindowSupport::SetActive(ref, on);
}

void SetText(const engine::Ref<engine::widgets::Label>& label, const std::string& text) {
    TileWindowSupport::SetText(label, text);
}

// Null while the game holds no user; each caller below tests for that before reading from it.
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
    // The routine stops before the tween is killed, so it cannot start another fade. The alpha
    // then goes back to 1, or a window closed in mid-fade would open with a faint title.
    StopRoutine(titlesRoutine_);
    if (titleContainer) {
        engine::Tweens::Kill(*titleContainer);
        titleContainer->SetAlpha(1);
    }
}

void KingdomTileDetailsWindow::Open() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const TileWindowSupport::SelectedTile tile = TileWindowSupport::TakeSelectedTile(*hub);
    if (!tile.present) return;
    // The cast gives null when the tile's record is of another kind; the test further down then
    // ends the opening before any castle label is written.
    castleCachedResource = std::dynamic_pointer_cast<CastleCacheResource>(tile.record);
    gridPosition_ = tile.gridPosition;
    Visuals visuals;
    if (tile.landmarkAreaID) {
        const std::string bonus = UILandmarkTileModal::GetLandmarkTileBonus(*tile.landmarkAreaID);
        SetText(bonusLabel, bonus);
        // The bonus text decides, not the area id: an area whose text is empty leaves the bonus
        // group hidden.
        visuals.isOnLandmark = !bonus.empty();
    }
    if (!castleCachedResource) return;
    const CastleCacheResource& castle = *castleCachedResource;
    SetText(titleLabel, tile.displayName);
    FillLabels(castle);

    const User* user = Player();
    const Vector2 own =
        user ? Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())} : Vector2{};
    // The player's own castle is recognised by its position, not by its owner. The flags for
    // alliance and kingdom are worked out in the other branch only, because the own city layout
    // does not depend on them.
    if (gridPosition_ == own) {
        visuals.isMyCity = true;
        MetricsManagerHandler::Log_ActionKingdomView({"My Castle Tile", "Open Castle Popup"});
    } else {
        MetricsManagerHandler::Log_ActionKingdomView({"Castle Tile", "Open Castle Popup"});
        const std::int32_t allianceId = user ? user->AllianceId() : 0;
        // The test above 0 matters because 0 stands for no alliance here: two players without one
        // would otherwise compare equal (0 == 0) and count as allies.
        visuals.isSameAlliance = castle.AllianceID == allianceId && castle.AllianceID > 0;
        const std::int32_t realKingdom = KingdomsHandler::GetRealKingdomId(gridPosition_);
        if (visuals.isSameAlliance) {
            const Vector2 inside = KingdomsHandler::GetKingdomDisplayGridPosition(gridPosition_);
            // Kept for ShowSendResourcesWindow. The coordinates are those inside the kingdom, and
            // the kingdom id is the real one, not the displayed one.
            currentAllianceMember.emplace(castle.OwnerID(), castle.OwnerName(), realKingdom,
                                          static_cast<std::int32_t>(inside.x),
                                          static_cast<std::int32_t>(inside.y),
                                          castle.AllianceStatus.value_or(std::string()), 0, 0);
        }
        visuals.inMyKingdom = user && user->KingdomId() == realKingdom;
    }
    // The title text and colour are written before SetUpVisuals makes the container visible.
    if (!castle.TitleIds.empty()) ShowTitles(castle.TitleIds);
    visuals.canBeAssignedTitle = CanBeAssignedTitle(castle);
    // Only the first title goes into the flags. It decides whether the title container shows at
    // all; the rotation through the others is left to ShowTitles.
    if (!castle.TitleIds.empty())
        visuals.title = static_cast<WonderTitleKind>(castle.TitleIds.front().second);
    // The flags are passed by value, so the routine owns a copy that outlasts this local variable
    // across its waits.
    StartRoutine(SetUpVisuals(visuals));
}

// Names and acronyms go through EscapeSymbols before they are joined into a line that carries
// colour markup. The acronym is put directly before the name with no separator, a missing alliance
// name becomes empty text, and a kill count below 1 shows as "-".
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
    // The kingdom line takes two steps: the position gives the real kingdom id, and that id gives
    // the displayed name.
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

// Titles are pairs of kingdom id and title kind. The player has to be King of their own kingdom,
// and the castle must not yet hold a title of the kingdom it stands in. For such a player, a
// castle in kingdom 7 holding only a title of kingdom 5 passes, and one already holding a title of
// kingdom 7 does not.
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
    // An earlier rotation has to end first, or two routines would write to the same label. A
    // single title needs no routine, as there is nothing to switch to.
    StopRoutine(titlesRoutine_);
    if (titles.size() == 1) {
        ShowTitle(static_cast<WonderTitleKind>(titles.front().second), titles.front().first);
        return;
    }
    titlesRoutine_ = StartRoutine(ShowMultipleTitles(titles));
}

// Kinds are compared by their number: those above Architect get the bad colour, the rest the good
// one, so a new kind's place in the enum decides its colour. The text is the translated name in
// capitals with the displayed kingdom id, such as "KING [5]".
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

// Takes the list by value, because a reference into the castle record might not last through the
// waits.
engine::Routine KingdomTileDetailsWindow::ShowMultipleTitles(Titles titles) {
    if (titles.empty()) co_return;
    std::size_t index = 0;
    ShowTitle(static_cast<WonderTitleKind>(titles[0].second), titles[0].first);
    co_await engine::Seconds(kTitleShown);
    // The list does not change, so with two or more titles the loop runs until the routine is
    // stopped; with one it ends after the first wait.
    while (titles.size() > 1) {
        // Wraps round at the end: three titles show as 0, 1, 2, 0 and so on.
        index = (index + 1) % titles.size();
        if (titleContainer) engine::Tweens::AlphaTo(*titleContainer, 0, kTitleFade);
        // Waits out the fade so that the text changes while the title is invisible.
        co_await engine::Seconds(kTitleFade);
        ShowTitle(static_cast<WonderTitleKind>(titles[index].second), titles[index].first);
        if (titleContainer) engine::Tweens::AlphaTo(*titleContainer, 1, kTitleFade);
        // The fade in runs during this wait, so adding its length leaves the title fully visible
        // for `kTitleShown`.
        co_await engine::Seconds(kTitleShown + kTitleFade);
    }
}

// ===== Layout

engine::Routine KingdomTileDetailsWindow::SetUpVisuals(Visuals v) {
    const bool hasWonderTitle = v.title != WonderTitleKind::NotAssigned;
    const User* user = Player();
    // The comparison is strict: rank 3 may not invite, rank 4 may. The user pointer is read only
    // before the first wait, so it is not carried across frames.
    const bool officer = user && user->AllianceRank() > kOfficerRank && user->IsInAlliance();
    const std::int32_t castleAlliance = castleCachedResource ? castleCachedResource->AllianceID : 0;
    // Read once per run, so the bookmark button reflects the state at this moment and does not
    // follow later changes.
    const bool bookmarked = TileWindowSupport::IsBookmarked(
        castleCachedResource ? castleCachedResource->GridPosition() : engine::Vector2{});
    SetActive(bonusContainer, v.isOnLandmark);
    SetActive(assignTitleButton, v.canBeAssignedTitle);
    SetActive(buttonsForOwnCity, v.isMyCity);
    SetActive(buttonsForOtherCities, !v.isMyCity);
    // Outside the player's kingdom both groups are off, which leaves mail, copying and perhaps an
    // invitation.
    SetActive(ally, v.inMyKingdom && v.isSameAlliance);
    SetActive(enemy, v.inMyKingdom && !v.isSameAlliance);
    // An invitation needs an officer and a castle without an alliance. The two rows are switched
    // by opposite values, since they occupy the same place.
    const bool invite = officer && castleAlliance < 1;
    SetActive(twoButtonsContainer, invite);
    SetActive(oneButtonContainer, !invite);
    SetActive(bookmarkButton, !bookmarked);
    SetActive(titleContainer, hasWonderTitle);

    // The own city is tested first, as its kingdom flag is not worked out in Open. Own and foreign
    // castles share one bottom because neither shows the ally or enemy buttons.
    const int bottom = v.isMyCity || !v.inMyKingdom ? kOwnOrOutsideBottom
                       : v.isSameAlliance           ? kAllyBottom
                                                    : kOtherBottom;
    // Only stores the offset; the panel takes it over at UpdateAnchors below, together with the
    // new top.
    if (modalWindowPanel) modalWindowPanel->bottomAnchor.absolute = bottom;
    const int titleTop = bottom + (v.isOnLandmark ? kTitleBelowLandmark : kTitleBelowPanel);
    if (v.canBeAssignedTitle) {
        // The button may have been switched on just above, so a frame passes before its height is
        // read and its anchors are set.
        co_await engine::NextFrame();
        PlaceAssignTitleButton(titleTop);
    }
    if (modalWindowPanel) {
        modalWindowPanel->topAnchor.absolute = hasWonderTitle ? kTopWithTitle : kTopWithoutTitle;
        modalWindowPanel->UpdateAnchors();
    }
    // The button is anchored to the panel object, whose edges have just moved. Its anchors are
    // worked out again a frame later, so that it follows the panel's final place.
    co_await engine::NextFrame();
    if (v.canBeAssignedTitle && assignTitleButton)
        if (auto* rect = engine::widgets::AnchoredRect::On(assignTitleButton->gameObject()))
            rect->UpdateAnchors();
}

// Moves the button without changing its height: with a top of -302 and a height of 50, the bottom
// goes to -352. Both anchors use the target that BuildView gave the left one.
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
    // The check shows its own message when it fails, so nothing more is needed here.
    if (CheckRallyButtonStatus()) ActionExtensions::Fire(MapHooks::ShowRallyWindow);
}

// Uses the hub's active tile at the time of the click, not the position kept by Open.
void KingdomTileDetailsWindow::SendReinforcements() {
    if (GameManager* hub = GameManager::Instance())
        ActionExtensions::Fire(MapHooks::ShowReinforceModal, hub->GetActiveTileGridPosition());
}

void KingdomTileDetailsWindow::ShowSendResourcesWindow() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // An unset hook counts as no free march, so the player gets the capacity message instead of a
    // march window.
    const std::int32_t free =
        MapHooks::NrOfAvailableMarchesLeft ? MapHooks::NrOfAvailableMarchesLeft() : 0;
    if (free < 1) {
        hub->ShowGeneralModal(ScriptLocalization::MaxMarchCapacityReached(), "",
                              engine::LocalizationManager::Instance().GetTranslation(
                                  "MaxMarchCapacityReachedDescription", true, kRightToLeftLine),
                              true);
        return;
    }
    // A toggle, so it is called only while the main interface is hidden; otherwise it would hide
    // it. It comes before the remaining checks, so the interface is back even when one of them
    // ends the action.
    if (!UIHooks::IsMapMainUiVisible()) UIHooks::InstantToggleMapFullScreen();
    if (!Game::Instance().hasMarketplaceBuilding) {
        Toast(ScriptLocalization::NoTradeHouseTitle(), ScriptLocalization::NoTradeHouseMessage());
        return;
    }
    // Open fills the member for an allied castle, and reading an empty optional would be
    // undefined, so its presence is tested before the hook gets it.
    if (!currentAllianceMember) {
        engine::Log::Warning("Send resources: the castle is not of the player's alliance");
        return;
    }
    ActionExtensions::Fire(MapHooks::SendResourcesSetMarch, *currentAllianceMember);
}

void KingdomTileDetailsWindow::ComposeMessage() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    // Set before the message window is requested, so the action is already in place when
    // ComposeMessage runs.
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
    if (!castleCachedResource) return;
    const CastleCacheResource& castle = *castleCachedResource;
    const User* user = Player();
    const std::int32_t allianceId = user ? user->AllianceId() : 0;
    // Friendly means the player's own castle, by owner id, or one of the same alliance. As in
    // Open, alliance id 0 never counts as shared.
    const bool friendly = (user && castle.OwnerID() == user->Id()) ||
                          (castle.AllianceID == allianceId && castle.AllianceID > 0);
    TileWindowSupport::OpenBookmarkModal(
        castle.GridPosition(), static_cast<std::int32_t>(friendly ? Bookmark::AvatarType::Friend
                                                                  : Bookmark::AvatarType::Enemy));
}

void KingdomTileDetailsWindow::CopyCoordinates() {
    GameManager* hub = GameManager::Instance();
    if (hub && castleCachedResource) hub->CopyCoordinates(castleCachedResource->GridPosition());
}

void KingdomTileDetailsWindow::InviteInAlliance() {
    GameManager* hub = GameManager::Instance();
    if (!hub || !castleCachedResource) return;
    // The owner id is copied before GoBack, so the invitation does not depend on what closing the
    // window does to the record.
    const std::int32_t ownerId = castleCachedResource->OwnerID();
    UIWindow::GoBack();
    hub->AllianceMemberActions("invite", ownerId);
}

// ===== The rally check

bool KingdomTileDetailsWindow::CheckTargetForAllianceRally(std::uint32_t targetID) {
    // Looks for a rally that a member of the player's alliance already leads against this target.
    // Entries without an owner or a target are skipped.
    const User* user = Player();
    const std::int32_t allianceId = user ? user->AllianceId() : 0;
    bool found = false;
    for (const auto& [id, rally] : Game::Instance().Rallies) {
        if (!rally || !rally->Owner || !rally->Target) continue;
        // The rally's alliance id is widened to 64 bits before it meets the signed one, so a large
        // unsigned value cannot pass for a negative id.
        found = found || (static_cast<std::int64_t>(rally->Owner->AllianceId) == allianceId &&
                          rally->Target->ID == targetID);
    }
    return found;
}

// The first check that fails shows its message and ends the method, so the player sees one reason
// at a time, in the order written. Without a castle record there is nothing to test and the result
// is true.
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
    // Both conditions have to hold: a level 14 castle without an alliance is refused, while level
    // 15 without one, or level 14 with one, goes on to the next check.
    if (castle.Level <= kHighestRallyLevelWithoutAlliance && castle.AllianceID <= 0) {
        Toast(ScriptLocalization::RallyTargetNoAllianceTitle(),
              ScriptLocalization::RallyTargetNoAllianceMessage());
        return false;
    }
    // Rallies are looked up by the user id of the player who leads them. The sign test comes
    // before the cast, as -1 would turn into 4294967295 and be looked up as a real key.
    if (user->Id() >= 0 && game.Rallies.contains(static_cast<std::uint32_t>(user->Id()))) {
        Toast(ScriptLocalization::OneRallyPerPlayerTitle(),
              ScriptLocalization::OneRallyPerPlayerMessage());
        return false;
    }
    // The same sign test guards the owner's id before it becomes an unsigned target id.
    if (castle.OwnerID() >= 0 &&
        CheckTargetForAllianceRally(static_cast<std::uint32_t>(castle.OwnerID()))) {
        Toast(ScriptLocalization::OneRallyPerPlayerPerAllianceTitle(),
              ScriptLocalization::OneRallyPerPlayerPerAllianceMessage());
        return false;
    }
    // Reads the shield from the record kept by Open, not from a fresh request.
    if (castle.HasShield) {
        Toast(ScriptLocalization::CantAttackUserHasShieldTitle(),
              ScriptLocalization::CantAttackUserHasShieldDescription());
        return false;
    }
    return true;
}

}  // namespace zolt
