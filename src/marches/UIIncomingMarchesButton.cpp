/*
 * Sums up the incoming marches in one button: the most pressing kind present picks the icon and
 * glow. While enabled it follows `UpdateIncomingMarches`, and enabling and disabling also switch
 * an effect on the watchtower's city tile. A click makes that tile the active one and opens the
 * building details.
 */
#include "marches/UIIncomingMarchesButton.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "marches/IncomingMarch.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <cstddef>

namespace zolt {

using Type = March::Type;

namespace {

constexpr std::string_view kWatchtowerFX = "Watchtower FX";

}  // namespace

void UIIncomingMarchesButton::OnEnable() {
    GameManager::UpdateIncomingMarches.Add(this, &UIIncomingMarchesButton::UpdateView);
    UpdateView();
    SetWatchtowerFX(true);
}

void UIIncomingMarchesButton::OnDisable() {
    GameManager::UpdateIncomingMarches.Remove(this, &UIIncomingMarchesButton::UpdateView);
    SetWatchtowerFX(false);
}

void UIIncomingMarchesButton::SetWatchtowerFX(bool on) {
    const std::int32_t tile = Game::Instance().GetWatchtowerTileId();
    // The tile is checked against the list before it is used as an index. An empty entry, or one
    // without the effect's child object, is passed over.
    if (tile < 0 || static_cast<std::size_t>(tile) >= GameManager::cityTiles.size()) return;
    engine::GameObject* root = GameManager::cityTiles[static_cast<std::size_t>(tile)];
    if (engine::GameObject* fx = root ? root->Find(kWatchtowerFX) : nullptr) fx->SetActive(on);
}

void UIIncomingMarchesButton::UpdateView() {
    const GameManager* hub = GameManager::Instance();
    if (!hub || hub->PlayerIncomingMarches().empty()) {
        // This method only ever hides the button's object; nothing in this class shows it again.
        gameObject().SetActive(false);
        return;
    }
    bool rally = false;
    bool attack = false;
    bool scout = false;
    bool reinforce = false;
    bool rallyJoin = false;
    bool trade = false;
    for (const auto& march : hub->PlayerIncomingMarches()) {
        if (!march) continue;
        const Type type = march->MarchType;
        // These two outrank the other kinds, so the search ends at the first one found. With an
        // attack listed before a rally the button shows the attack, and the two flags are never
        // both set.
        if (type == Type::Rally || type == Type::Attack) {
            (type == Type::Rally ? rally : attack) = true;
            break;
        }
        scout |= type == Type::Scout;
        reinforce |= type == Type::Reinforce;
        rallyJoin |= type == Type::RallyJoin;
        trade |= type == Type::Trade;
    }
    if (sideIndicator) sideIndicator->gameObject().SetActive(reinforce || trade);
    // A null `side` leaves the side indicator's sprite as it was; whether the indicator is visible
    // is decided just above.
    const auto set = [this](const char* iconSprite, const char* glowSprite, const char* side) {
        if (icon) icon->SetSpriteName(iconSprite);
        if (glow) glow->SetSpriteName(glowSprite);
        if (side && sideIndicator) sideIndicator->SetSpriteName(side);
    };
    // The chain is the order of urgency: with a scout and a trade march both listed, the scout's
    // icon and red glow win.
    if (rally)
        set("watchtower_offensive_rally_icon", "round_red_transparent", nullptr);
    else if (attack)
        set("watchtower_attack_icon", "round_red_transparent", nullptr);
    else if (scout)
        set("scout_icon", "round_red_transparent", nullptr);
    else if (reinforce)
        set("watchtower_reinforcements", "round_blue_transparent", "watchtower_safe_indicator");
    else if (rallyJoin)
        set("watchtower_defensive_rally_icon", "round_blue_transparent", nullptr);
    else if (trade)
        set("watchtower_trade_icon", "round_green_transparent", "watchtower_resource_indicator");
    if (dangerIndicator) dangerIndicator->SetActive(rally || attack || scout);
}

void UIIncomingMarchesButton::OnClick() {
    const Game& game = Game::Instance();
    const std::int32_t tile = game.GetWatchtowerTileId();
    if (!game.hasWatchtowerBuilding || tile < 0) return;
    // Set before the window is shown, so the watchtower's tile is already the active one when it
    // opens.
    GameManager::activeTileId = tile;
    const GameManager* hub = GameManager::Instance();
    if (engine::widgets::Panel* details =
            hub && hub->uiWindows ? hub->uiWindows->buildingDetails.get() : nullptr)
        UIWindow::Show(details, true);
}

}  // namespace zolt
