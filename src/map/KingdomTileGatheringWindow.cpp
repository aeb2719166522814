/*
 * Shows a resource tile of the map in a modal, whether free to gather or already occupied, with
 * the actions that fit it. Enabling the window fills it at once and starts two timers: the slower
 * one reads the selected tile, picks a case by the record's type, writes the labels and lets
 * SetupVisuals switch rows and buttons, while the faster one moves the bars of the player's own
 * gathering. Amounts are computed on the clock from a start time and a speed, so they advance
 * without the record changing. The bookmark and copy buttons work on the record the slower refresh
 * last kept in mapCache; recall and the bars ask the hub for the active tile instead.
 */
#include "map/KingdomTileGatheringWindow.h"

#include "city/Troop.h"
#include "city/UITroopStatsModal.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Markup.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "map/Bookmark.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/TileWindowSupport.h"
#include "map/TileWindowWidgets.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "services/MetricsManagerHandler.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIModal.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

namespace zolt {

using engine::Color;
using engine::widgets::EscapeSymbols;
using S = TileWindowSupport;
using ResourceType = MapCacheResource::ResourceType;

namespace {

// Channels are scaled from 0..255 to 0..1 with full opacity: Rgb(52, 114, 0) gives about (0.204,
// 0.447, 0, 1).
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1};
}

// The colours of the owner's name. SetupVisuals tests the cases in the order of these four
// constants and the first that fits wins.
constexpr Color kFreeColor = Rgb(52, 114, 0);
constexpr Color kOtherAllianceColor = Rgb(156, 42, 42);
constexpr Color kOwnAllianceColor = Rgb(55, 73, 141);
constexpr Color kOwnColor = Rgb(0, 152, 152);

// A borrowed pointer that may be null; UpdateView then works with kingdom 0 and alliance 0, and no
// gathering counts as the player's.
const User* Player() {
    return Game::Instance().User.get();
}

// Fractional seconds, negative when the start lies ahead of UtcNow.
double SecondsSince(DateTime start) {
    return std::chrono::duration<double>(Utils::UtcNow() - start).count();
}

// A caption term translated by name, with the right-to-left fix.
std::string Caption(std::string_view term) {
    return engine::LocalizationManager::Instance().GetTranslation(term, true);
}

std::string TitleText(const std::string& name, std::int32_t level) {
    return name + " - " + ScriptLocalization::Level() + " " + std::to_string(level);
}

// Cut towards zero and kept inside the 64-bit range (a NaN counts as 0).
std::int64_t Truncate(double value) {
    // NaN is the one value that differs from itself. It has to go first, because both range checks
    // below are false for it and it would reach the cast.
    if (!(value == value)) return 0;
    // Casting a double that does not fit the integer is undefined in C++, so the range is cut
    // beforehand. 9.0e18 lies below the 64-bit maximum of about 9.22e18, and its negative fits as
    // well.
    constexpr double kLimit = 9.0e18;
    if (value >= kLimit) return static_cast<std::int64_t>(kLimit);
    if (value <= -kLimit) return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(value);
}

// Finds the gathering in the player's own list by exact grid position, skipping empty entries;
// null when none is there. The shared pointer keeps the record alive for the caller even if the
// list changes.
std::shared_ptr<PlayerGatheringCacheResource> OwnGatheringAt(const GameManager& hub,
                                                             engine::Vector2 position) {
    for (const auto& gathering : hub.PlayerGatheringsInfo())
        if (gathering && gathering->GridPosition() == position) return gathering;
    return nullptr;
}

}  // namespace

// ===== Computations

std::int64_t KingdomTileGatheringWindow::RemainingAmount(std::int32_t amountLeft, float speed,
                                                         double seconds) {
    // With 1000 left at speed 0.5, 61 seconds give 30.5, cut to 30, so 970 remain. The result is
    // not floored at zero: UpdateView reads anything below 1 as exhausted.
    const float elapsed = static_cast<float>(seconds);
    return static_cast<std::int64_t>(amountLeft) - Truncate(static_cast<double>(speed * elapsed));
}

// Adds what the elapsed time brought to the amount already counted, then caps it at the total.
// From 100 of 500 at speed 0.5, 61 seconds give 130.5, shown as 130; 1000 seconds would give 600
// and return 500.
std::int64_t KingdomTileGatheringWindow::GatheredAmount(std::int32_t currentAmount,
                                                        std::int32_t totalAmount, float speed,
                                                        double seconds) {
    const std::int64_t gathered =
        Truncate(seconds * static_cast<double>(speed) + static_cast<double>(currentAmount));
    return std::min<std::int64_t>(gathered, totalAmount);
}

// The progress towards the next single unit, not towards the total. n is the whole seconds one
// unit takes: speed 0.25 gives n = 4, so after 10 seconds the bar stands at 10 % 4 = 2 of 4, or
// 0.5. The result stays below 1 and falls back to 0 with each new unit; a negative time also gives
// 0.
float KingdomTileGatheringWindow::GoldProgress(float speed, double seconds) {
    // A unit a second or faster would make n 0: one whole second is the shortest step.
    std::int64_t n = speed > 0 ? Truncate(1.0 / static_cast<double>(speed)) : 1;
    if (n < 1) n = 1;
    const std::int64_t whole = Truncate(seconds);
    const std::int64_t into = whole >= 0 ? whole % n : 0;
    return static_cast<float>(into) / static_cast<float>(n);
}

// Sums count times load over the known troop types, then lets the bonuses turn the raw sum into
// the real load. Without troop data the raw sum is 0, but it still passes through the bonuses.
std::int32_t KingdomTileGatheringWindow::GetTotalTroopsLoadCapacity() {
    Game& game = Game::Instance();
    double sum = 0;
    const engine::Json* owned = game.UserTroops.get();
    if (owned && owned->IsObject() && !owned->Empty()) {
        for (const auto& troop : GameManager::troops) {
            if (!troop) continue;
            const std::int32_t count =
                UITroopStatsModal::GetTroopsFromJson(owned, troop->Tier(), troop->Type());
            sum += static_cast<double>(count) * static_cast<double>(troop->Load());
        }
    }
    // The sum is kept as a double so that large armies cannot overflow while adding; it is clamped
    // to the 32-bit range only here, before the cast.
    const std::int32_t whole =
        sum <= 0 ? 0
        : sum >= static_cast<double>(std::numeric_limits<std::int32_t>::max())
            ? std::numeric_limits<std::int32_t>::max()
            : static_cast<std::int32_t>(sum);
    const auto& heroes = game.HeroHandler;
    // A missing handler or hero counts as not resting.
    const bool resting =
        heroes && heroes->Hero && heroes->Hero->Status == Hero::HeroStatus::Resting;
    return game.Bonuses.GetRealTroopLoad(whole, resting);
}

// ===== Opening and closing

void KingdomTileGatheringWindow::OnEnable() {
    // Filled before the timers start, so the window does not show old labels until the first tick.
    UpdateView();
    Reposition();
    // Clears timers left from an earlier showing; otherwise a second enable would stack another
    // pair on top.
    CancelInvoke();
    InvokeRepeating("UpdateView", [this] { UpdateView(); }, kFirstRefresh, kViewInterval);
    InvokeRepeating(
        "UpdateProgressbars", [this] { UpdateProgressbars(); }, kFirstRefresh,
        kProgressInterval);
    MetricsManagerHandler::Log_ActionKingdomView({"Resource Tile", "Open Resource Popup"});
}

// Both timers capture this window and would go on refreshing it while hidden.
void KingdomTileGatheringWindow::OnDisable() {
    CancelInvoke();
}

void KingdomTileGatheringWindow::Reposition() {
    if (grid) grid->Reposition();
}

// ===== The one-second refresh

void KingdomTileGatheringWindow::UpdateView() {
    // Without a hub, a selected tile or its record the refresh leaves everything as it was and the
    // next tick tries again.
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const S::SelectedTile tile = S::TakeSelectedTile(*hub);
    if (!tile.present || !tile.record) return;
    const std::shared_ptr<MapCacheResource>& record = tile.record;
    const User* user = Player();
    const std::int32_t userKingdom = user ? user->KingdomId() : 0;
    const engine::Vector2 position = record->GridPosition();
    const bool gold = record->MapResourceType() == ResourceType::GoldKvK;
    const std::int32_t realKingdom = KingdomsHandler::GetRealKingdomId(position);

    // The record's type decides the case: a gather point is free, a gathering record is occupied.
    // The type is tested on every pass, so a tile that changes state while the window is open
    // moves to the other branch by itself.
    if (auto point = std::dynamic_pointer_cast<GatherPointCacheResource>(record)) {
        mapCache = point;
        S::SetText(title, TitleText(tile.displayName, point->Level));
        S::SetText(resourceQuantity, Utils::FormatNumber(point->ResourceQuantity()));
        S::SetText(owner, ScriptLocalization::Unoccupied());
        S::SetText(totalLoadAvailable, Utils::FormatNumber(GetTotalTroopsLoadCapacity()));
        S::SetText(coordinates, KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position));
        S::SetText(ownerLabel, Caption("Owner"));
        S::SetText(totalLoadLabel, Caption("TotalLoadAvailable"));
        S::SetText(quantityLabel, Caption("ResourceQuantity"));
        S::SetText(coordinatesLabel, Caption("KingdomCoord"));
        // Gold needs more than the current kingdom: the tile must also lie in the player's
        // MyOrOriginalRealKingdom. With the tile and KingdomId both 7 but that value 3, the flag
        // is true and SetupVisuals hides the occupy button.
        const bool otherHomeGold =
            gold && realKingdom != (user ? user->MyOrOriginalRealKingdom() : 0);
        SetupVisuals(true, gold, false, false, realKingdom == userKingdom, otherHomeGold, false,
                     record.get());
    } else if (auto gathering = std::dynamic_pointer_cast<GatheringCacheResource>(record)) {
        mapCache = gathering;
        // Signed 64-bit, since the estimate can run past the amount left.
        const std::int64_t remaining = RemainingAmount(
            gathering->AmountLeft(), gathering->Speed(), SecondsSince(gathering->StartTime()));
        S::SetText(title, TitleText(tile.displayName, gathering->Level));
        S::SetText(resourceQuantity, Utils::FormatNumber(remaining));
        S::SetText(coordinates, KingdomsHandler::GetDisplayCoordinatesWithKingdomString(position));
        // Nothing left: every modal closes; this pass still finishes.
        if (remaining < 1) CloseModal();
        // Names come from other players, so they are escaped before they reach a label that reads
        // markup; the angle brackets around the acronym are added afterwards. Acronym ABC gives
        // "<ABC> " before the name, and alliance id 0 gives the name alone.
        const std::string name = EscapeSymbols(gathering->OwnerName());
        S::SetText(owner, gathering->UserAllianceId() != 0
                              ? "<" + EscapeSymbols(gathering->UserAllianceAcronym().value_or("")) +
                                    "> " + name
                              : name);
        S::SetText(quantityLabel, Caption("ResourceQuantity"));
        S::SetText(coordinatesLabel, Caption("KingdomCoord"));
        // The two layouts exclude each other. They are switched only for occupied tiles, because
        // SetupVisuals hides the whole progress block on a free one.
        S::SetActive(defaultProgressbarLayout, !gold);
        S::SetActive(goldProgressbarLayout, gold);
        const std::int32_t allianceId = user ? user->AllianceId() : 0;
        // Id 0 means no alliance. Without the second test two players without alliances would
        // compare equal and be treated as allies, which would hide attack and scout.
        const bool differentAlliance =
            gathering->UserAllianceId() != allianceId || allianceId == 0;
        const bool mine = user && gathering->OwnerID() == user->Id();
        SetupVisuals(false, gold, differentAlliance, mine, realKingdom == userKingdom, false, false,
                     record.get());
    } else {
        // Any other kind of record gets no action that depends on ownership; the labels keep their
        // text.
        SetupVisuals(false, false, false, false, false, false, false, record.get());
    }
    // Comes last because SetupVisuals may have shown or hidden the total load row, and the grid
    // has to close or open that gap.
    Reposition();
}

// Turns the flags into visibility and colour and keeps no state, so each refresh sets the full
// picture again. The flags are positional booleans: check their order against the calls in
// UpdateView when adding one.
void KingdomTileGatheringWindow::SetupVisuals(bool isGatheringPoint, bool isGoldGatherKVK,
                                              bool isDifferentAlliance, bool isOccupiedByMe,
                                              bool isSameKingdom, bool isDifferentKingdomGoldKvk,
                                              bool isAttackable, const MapCacheResource* record) {
    S::SetActive(totalLoadRow, isGatheringPoint);
    S::SetText(tipLabel, isGoldGatherKVK ? ScriptLocalization::GoldGatherModalInfo()
                                         : ScriptLocalization::GatherModalInfo());
    if (owner)
        owner->SetColor(isGatheringPoint      ? kFreeColor
                        : isDifferentAlliance ? kOtherAllianceColor
                        : !isOccupiedByMe     ? kOwnAllianceColor
                                              : kOwnColor);
    // Offered only while the position is not bookmarked yet; the refresh hides it after the
    // bookmark is made.
    S::SetActive(bookmarkButton, !record || !S::IsBookmarked(record->GridPosition()));
    S::SetActive(occupyButton, isGatheringPoint && isSameKingdom && !isDifferentKingdomGoldKvk);
    // A player without an alliance counts as of a different alliance even on their own tile, so
    // ownership is tested separately to keep attack and scout off their own troops.
    const bool hostile = isDifferentAlliance && !isOccupiedByMe && !isGatheringPoint;
    S::SetActive(attackGatheringTroopsButton, hostile);
    S::SetActive(scoutGatheringTroopsButton, hostile);
    S::SetActive(recallGatheringTroopsButton, isOccupiedByMe && !isGatheringPoint);
    // Only a first choice for occupied tiles: UpdateProgressbars hides the block again when the
    // gathering is not the player's.
    S::SetActive(progressBar, !isGatheringPoint);
    S::SetActive(attackAlert, isAttackable);
}

// ===== The tenth-of-a-second refresh

void KingdomTileGatheringWindow::UpdateProgressbars() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const auto gathering =
        std::dynamic_pointer_cast<GatheringCacheResource>(hub->GetActiveTileCacheResource());
    // A free tile has no gathering record, so this tick leaves it alone.
    if (!gathering) return;
    S::SetActive(totalLoadRow, false);
    const User* user = Player();
    // The tile's record says whose gathering it is, but the figures for the bars come from the
    // player's own list. Both must agree; for another player's gathering, or one not in the list,
    // the progress is hidden.
    const auto own = user && gathering->OwnerID() == user->Id()
                         ? OwnGatheringAt(*hub, gathering->GridPosition())
                         : nullptr;
    if (!own) {
        S::SetActive(progressBar, false);
        return;
    }
    S::SetActive(progressBar, true);
    const double seconds = SecondsSince(own->StartTime);
    const std::int64_t gathered =
        GatheredAmount(own->CurrentAmount(), own->TotalAmount(), own->Speed(), seconds);
    // With 50 already counted, speed 0.5, 100 seconds and a total of 200, the label reads 100 /
    // 200 and the bar stands at 0.5.
    S::SetText(progressBarLabel,
               Utils::FormatNumber(gathered) + " / " + Utils::FormatNumber(own->TotalAmount()));
    // A total of 0 has no progress to show.
    const float value = own->TotalAmount() > 0 ? static_cast<float>(gathered) /
                                                     static_cast<float>(own->TotalAmount())
                                               : 0.0f;
    if (progressBar) progressBar->SetValue(value);
    // Read back from the bar so that the gold bar follows what the bar really holds; without a bar
    // the computed value serves.
    const float shown = progressBar ? progressBar->value() : value;
    if (!golgGatherProgressbar) return;
    // A finished gathering fills the gold bar for good, where GoldProgress would keep cycling
    // below 1. On tiles other than gold an unfinished bar is left untouched.
    if (shown >= 1)
        golgGatherProgressbar->SetValue(1);
    else if (gathering->MapResourceType() == ResourceType::GoldKvK)
        golgGatherProgressbar->SetValue(GoldProgress(own->Speed(), seconds));
}

// ===== The buttons

void KingdomTileGatheringWindow::Occupy() {
    if (GameManager* hub = GameManager::Instance()) hub->ShowSelectMarchTroopsWindowUIButton();
}

// Reads the active tile anew instead of mapCache, then matches it by position against the player's
// gatherings. Without a match nothing is sent and the window stays open.
void KingdomTileGatheringWindow::RecallGatheringTroops() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const auto gathering =
        std::dynamic_pointer_cast<GatheringCacheResource>(hub->GetActiveTileCacheResource());
    if (!gathering) return;
    const engine::Vector2 at = gathering->GridPosition();
    // A copy: the recall may change the list.
    const auto gatherings = hub->PlayerGatheringsInfo();
    // The loop does not stop at the first match: each gathering of the player on this tile is
    // recalled.
    for (const auto& own : gatherings) {
        if (!own || own->GridPosition().x != at.x || own->GridPosition().y != at.y) continue;
        hub->StartGatheringRecall(own->gatheringId());
        CloseModal();
    }
}

void KingdomTileGatheringWindow::AttackGatheringTroops() {
    ActionExtensions::Fire(MapHooks::ShowAttackWindow);
    CloseModal();
}

// Unlike the attack, this leaves the window open; what follows is up to the operation bound to the
// slot.
void KingdomTileGatheringWindow::StartScout() {
    ActionExtensions::Fire(MapHooks::StartScout);
}

// Uses the position of the last record UpdateView recognised, so it does nothing before the first
// successful refresh.
void KingdomTileGatheringWindow::OpenBookmarkModal() {
    if (mapCache)
        S::OpenBookmarkModal(mapCache->GridPosition(),
                             static_cast<std::int32_t>(Bookmark::AvatarType::Favourite));
}

void KingdomTileGatheringWindow::CopyCoordinates() {
    GameManager* hub = GameManager::Instance();
    if (hub && mapCache) hub->CopyCoordinates(mapCache->GridPosition());
}

// Hides all modals, not just this window.
void KingdomTileGatheringWindow::CloseModal() {
    UIModal::HideAll();
}

}  // namespace zolt

// ===== The tree, built in code in place of the scene editor

namespace zolt {

// Builds the widgets under the modal's object and stores references to those the refreshes change.
// Parts that depend on the tile start hidden, until a refresh decides on them.
KingdomTileGatheringWindow& KingdomTileGatheringWindow::BuildView(engine::GameObject& modalObject) {
    using namespace tilewidgets;
    namespace w = engine::widgets;
    auto* window = modalObject.AddComponent<KingdomTileGatheringWindow>();
    // Ties a member function to this window, so the button table below can name plain methods.
    const auto bind = [window](void (KingdomTileGatheringWindow::*action)()) {
        return Bind(window, action);
    };
    w::Panel& panel = WindowPanel(modalObject, 760, -250, 200);
    engine::GameObject& root = panel.gameObject();
    window->title = &LabelAt(root, "Title", 0, 170);
    window->tipLabel = &LabelAt(root, "Tip", 0, 130);

    engine::GameObject& rows = At(root, "Grid", 0, 80);
    auto* grid = rows.AddComponent<w::Grid>();
    grid->SetArrangement(w::Arrangement::Vertical);
    // Lets the grid skip inactive rows, so hiding the total load leaves no empty cell once
    // Reposition runs.
    grid->SetHideInactive(true);
    grid->SetCellWidth(640);
    grid->SetCellHeight(40);
    window->grid = grid;
    // Makes one caption and value pair and hands both labels back through the references. The
    // row's own position is 0, 0 because the grid places it.
    const auto row = [&](const char* name, const char* term, engine::Ref<w::Label>& caption,
                         engine::Ref<w::Label>& value) -> engine::GameObject& {
        engine::GameObject& r = At(rows, name, 0, 0);
        caption = &LabelAt(r, "Caption", -160, 0, 300);
        // The same terms are written again by UpdateView through Caption, so a changed term must
        // be changed in both places.
        caption->gameObject().AddComponent<w::Localize>()->SetTerm(term);
        value = &LabelAt(r, "Value", 160, 0, 300);
        return r;
    };
    row("1 Owner", "Owner", window->ownerLabel, window->owner);
    window->totalLoadRow = &row("2 Total Load", "TotalLoadAvailable", window->totalLoadLabel,
                                window->totalLoadAvailable);
    row("3 Quantity", "ResourceQuantity", window->quantityLabel, window->resourceQuantity);
    row("4 Coordinates", "KingdomCoord", window->coordinatesLabel, window->coordinates);

    engine::GameObject& progress = At(root, "Progress", 0, -90);
    window->progressBarLabel = &LabelAt(progress, "Label", 0, 30, 400);
    engine::GameObject& normal = At(progress, "Default", 0, 0);
    window->defaultProgressbarLayout = &normal;
    WidgetOn<w::Sprite>(At(normal, "Background", 0, 0), 400, 24, 5).SetSpriteName("bar_bg");
    engine::GameObject& goldLayout = At(progress, "Gold", 0, 0);
    window->goldProgressbarLayout = &goldLayout;
    goldLayout.SetActive(false);
    window->golgGatherProgressbar = At(goldLayout, "Gold Bar", 0, -30).AddComponent<w::ProgressBar>();
    // The main bar sits on the block's parent object, so switching it also covers the label and
    // both layouts beneath it.
    window->progressBar = progress.AddComponent<w::ProgressBar>();
    progress.SetActive(false);
    engine::GameObject& alert = At(root, "Attack Alert", 300, 170);
    WidgetOn<w::Sprite>(alert, 40, 40, 7).SetSpriteName("attack_alert");
    alert.SetActive(false);
    window->attackAlert = &alert;

    engine::GameObject& buttons = At(root, "Buttons", 0, -190);
    const auto button = [&](const char* name, float x, void (KingdomTileGatheringWindow::*action)(),
                            const char* sprite) -> engine::GameObject& {
        engine::GameObject& b = ButtonAt(buttons, name, x, 0, bind(action), sprite).gameObject();
        // Hidden from the start, so no action shows before SetupVisuals has judged the tile.
        b.SetActive(false);
        return b;
    };
    // Occupy, Recall and Scout share x = -240 because their conditions exclude each other: free
    // tile, own gathering, someone else's gathering. Loosening one of them in SetupVisuals would
    // make buttons overlap.
    window->occupyButton = &button("Occupy", -240, &KingdomTileGatheringWindow::Occupy, "btn_green");
    window->recallGatheringTroopsButton =
        &button("Recall", -240, &KingdomTileGatheringWindow::RecallGatheringTroops, "btn_blue");
    window->scoutGatheringTroopsButton =
        &button("Scout", -240, &KingdomTileGatheringWindow::StartScout, "btn_blue");
    window->attackGatheringTroopsButton =
        &button("Attack", -80, &KingdomTileGatheringWindow::AttackGatheringTroops, "btn_red");
    // Not kept in a field, since no refresh switches it: coordinates can be copied for free and
    // occupied tiles alike.
    ButtonAt(buttons, "Copy Coordinates", 80, 0, bind(&KingdomTileGatheringWindow::CopyCoordinates));
    window->bookmarkButton =
        &ButtonAt(buttons, "Bookmark", 240, 0, bind(&KingdomTileGatheringWindow::OpenBookmarkModal));
    return *window;
}

}  // namespace zolt
