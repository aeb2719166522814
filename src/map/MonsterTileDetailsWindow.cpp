/*
 * Fills and runs the window for a tapped monster or fort. BuildView creates the widget tree once
 * with its changeable parts hidden; each OnEnable then takes the selected tile's record from the
 * hub and sets texts, rewards and buttons again. The window is reused between tiles, so whatever
 * one showing hides or disables, the next has to restore. The button handlers work on the record
 * kept by the last OnEnable and pass on to the map through hooks.
 */
#include "map/MonsterTileDetailsWindow.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/MonsterHandler.h"
#include "data/Monsters.h"
#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "map/FortLevelDetails.h"
#include "map/FortsHandler.h"
#include "map/KingdomTileDetailsWindow.h"
#include "map/KingdomsHandler.h"
#include "map/MapHooks.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/TileWindowSupport.h"
#include "map/TileWindowWidgets.h"
#include "ui/ScriptLocalization.h"

#include <string>

namespace zolt {

using S = TileWindowSupport;
using L = ScriptLocalization;

namespace {

const User* Player() {
    return Game::Instance().User.get();
}

// Asks the hub for the event; without a hub the ordinary texts are used.
bool Halloween() {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->SpecialEventType() == SpecialEventType::Halloween;
}

// A term with one placeholder replaced, the right-to-left fix applied after the replacement.
std::string ReplacedThenFixed(std::string_view term, std::string_view placeholder,
                              std::string_view value) {
    auto& localization = engine::LocalizationManager::Instance();
    // The replacement has to find the placeholder exactly as spelled, which text already
    // rearranged for right-to-left display may no longer contain.
    std::string text = L::Replace(localization.GetTranslation(term, false), placeholder, value);
    return localization.IsRight2Left() ? engine::LocalizationManager::ApplyRTLfix(text) : text;
}

}  // namespace

// The tile has to be selected in the hub before the modal is shown, since the record is fetched
// only here. The order matters: the buttons are chosen by record kind, then the level gate may
// replace the attack button, and the kingdom check comes last and overrides both.
void MonsterTileDetailsWindow::OnEnable() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    cacheResource = hub->GetActiveTileCacheResource();
    if (!cacheResource) return;
    if (scrollView) {
        scrollView->ResetPosition();
        scrollView->SetDragAmount(0.5f, 0.5f, false);
    }
    // Both classes are final and distinct, so at most one cast succeeds. A record of another kind
    // leaves both null: no button shows and the name in the title is empty.
    const auto* monster = dynamic_cast<const MonsterCacheResource*>(cacheResource.get());
    const auto* fort = dynamic_cast<const MonsterFortCacheResource*>(cacheResource.get());
    const std::int32_t level = cacheResource->Level;
    // The one button that the gate and the kingdom check below act on.
    const engine::Ref<engine::widgets::Button>& button = fort ? rallyButton : attackButton;

    // Both go off first, because the previous tile may have been of the other kind.
    S::SetActive(attackButton, false);
    S::SetActive(rallyButton, false);
    if (monster) S::SetActive(attackButton, true);
    if (fort) {
        S::SetActive(rallyButton, true);
        Game& game = Game::Instance();
        if (game.Forts) {
            const auto& recommended =
                game.Forts->GetFortLevelDetails(static_cast<std::int32_t>(fort->Type), level)
                    .RecommendedTroops;
            std::string text = L::Replace(L::MonsterFortPopupRecommendedTroops(), "{AMOUNT}",
                                          Utils::FormatNumber(recommended.Amount));
            text = L::Replace(std::move(text), "{TIER}",
                              L::TroopTier() + " " + std::to_string(recommended.Tier));
            S::SetText(reccommendedTroopsLabel, text);
        }
    }
    S::SetActive(recommendedTroopsContainer, fort != nullptr);

    const engine::Vector2 at = cacheResource->GridPosition();
    S::SetText(kingdomLabel, S::KingdomText(at));
    S::SetText(coordinatesLabel, S::CoordinatesText(at));
    const std::string name = monster ? monster->Name : fort ? fort->Name : std::string();
    S::SetText(titleLabel, L::Replace(L::Replace(L::MonsterLevelTitlePopUp(), "{MONSTER}", name),
                                      "{LEVEL}", std::to_string(level)));
    if (fort)
        S::SetText(descriptionLabel,
                   L::Replace(L::MonsterFortPopupDescriptionDynamic(), "{MONSTER_FORT}", name));
    else
        S::SetText(descriptionLabel, Halloween() ? L::ChanceToGetItemsHalloween()
                                                 : L::ChanceToGetItems());
    FillRewards(level);

    bool gated = false;
    if (monster) {
        const auto& monsters = Game::Instance().Monsters;
        // The player may fight one level above the last one killed. With level 4 killed, next is
        // 5: a level 5 monster can be attacked, a level 6 one is gated and the label names 5.
        // Kills are looked up per kingdom kind. Without the monster table next is 1.
        const std::int32_t next =
            (monsters ? monsters->GetLastKilledMonsterLevel(monster->kingdomType) : 0) + 1;
        gated = next < level;
        if (gated) {
            S::SetActive(attackButton, false);
            S::SetText(monsterLevelNotReachedLabel,
                       ReplacedThenFixed(Halloween() ? "MonsterLevelNotReachedHalloween"
                                                     : "MonsterLevelNotReached",
                                         "{LEVEL}", std::to_string(next)));
        }
    }
    if (!gated) S::SetActive(button, monster || fort);
    S::SetActive(monsterLevelNotReachedLabel, gated);
    // Undoes the disabling that an earlier showing of a tile in another kingdom may have left.
    if (button) button->SetIsEnabled(true);

    const User* user = Player();
    // Without a user the castle counts as standing at 0, 0, and the kingdom of that point is
    // compared.
    const engine::Vector2 castle =
        user ? engine::Vector2{static_cast<float>(user->X()), static_cast<float>(user->Y())}
             : engine::Vector2{};
    // Runs after the level gate on purpose: a monster that is both too strong and in another
    // kingdom shows the disabled attack button, not the level message.
    if (KingdomsHandler::GetDisplayKingdomId(at) != KingdomsHandler::GetDisplayKingdomId(castle)) {
        S::SetActive(button, monster || fort);
        if (button) button->SetIsEnabled(false);
        S::SetActive(monsterLevelNotReachedLabel, false);
    }
}

void MonsterTileDetailsWindow::FillRewards(std::int32_t level) {
    // The table is static, so it holds the functions and not their texts; calling them on every
    // showing picks up the current language.
    static const std::pair<std::string (*)(), const char*> kFixed[kFixedRewardRows] = {
        {&L::XPResource, "xp_l"}, {&L::Resources, "hidden_resource_l"},
        {&L::AllianceGift, "alliance_gift"}};
    // Rows hidden at the end of an earlier fill have to come back before this one.
    for (const auto& row : listOfRewards) S::SetActive(row, true);
    for (std::size_t i = 0; i < kFixedRewardRows && i < listOfRewards.size(); ++i)
        if (listOfRewards[i]) listOfRewards[i]->Set(kFixed[i].first(), kFixed[i].second);

    Game& game = Game::Instance();
    const MonsterHandler* table = game.Monsters ? game.Monsters->DefaultMonsters() : nullptr;
    // Next free row. If a level lists three ids and the second is not in the catalogue, the items
    // take rows 3 and 4 and row 5 is hidden, so no gap appears.
    std::size_t next = kFixedRewardRows;
    if (table && game.Items) {
        for (const std::int32_t id : table->GetRewardsForLevel(level)) {
            if (next >= listOfRewards.size()) break;
            const auto item = game.Items->GetItem(std::to_string(id));
            if (!item) continue;  // not in the catalogue
            if (listOfRewards[next]) listOfRewards[next]->Set(*item);
            // Advances even when the row itself is null, so an empty slot uses up its item.
            ++next;
        }
    }
    // Rows no item filled would show an earlier tile's rewards.
    for (std::size_t i = next; i < listOfRewards.size(); ++i) S::SetActive(listOfRewards[i], false);
}

// ===== The buttons

void MonsterTileDetailsWindow::ShowAttackSelectTroops() {
    ActionExtensions::Fire(MapHooks::ShowAttackWindow);
}

void MonsterTileDetailsWindow::OpenRally() {
    // A refusal stops here, its message already shown by the check.
    if (!CheckRallyButtonStatus()) return;
    ActionExtensions::Fire(MapHooks::ShowRallyFortWindow, cacheResource ? cacheResource->Level : 0);
}

void MonsterTileDetailsWindow::CopyCoordinates() {
    GameManager* hub = GameManager::Instance();
    if (hub && cacheResource) hub->CopyCoordinates(cacheResource->GridPosition());
}

bool MonsterTileDetailsWindow::CheckRallyButtonStatus() {
    // Without a record there is nothing to check, and OpenRally then goes on with level 0.
    if (!cacheResource) return true;
    if (!S::CheckRallyStarter()) return false;
    // A negative owner skips the alliance check; cast to unsigned, -1 would become 4294967295 and
    // pass for a real id.
    const std::int32_t owner = cacheResource->OwnerID();
    if (owner >= 0 &&
        KingdomTileDetailsWindow::CheckTargetForAllianceRally(static_cast<std::uint32_t>(owner))) {
        S::ErrorToast(L::OneRallyPerPlayerPerAllianceTitle(),
                      L::OneRallyPerMonsterPerAllianceMessage());
        return false;
    }
    return true;
}

// ===== The tree, built in code in place of the scene editor

MonsterTileDetailsWindow& MonsterTileDetailsWindow::BuildView(engine::GameObject& modalObject) {
    using namespace tilewidgets;
    namespace w = engine::widgets;
    using W = MonsterTileDetailsWindow;
    auto* window = modalObject.AddComponent<W>();
    engine::GameObject& root = WindowPanel(modalObject, 760, -300, 250).gameObject();
    window->titleLabel = &LabelAt(root, "Title", 0, 220);
    window->descriptionLabel = &LabelAt(root, "Description", 0, 180);
    window->kingdomLabel = &LabelAt(root, "Kingdom", 0, 140);
    window->coordinatesLabel = &LabelAt(root, "Coordinates", 0, 100);

    engine::GameObject& scroll = At(root, "Rewards", 0, 20);
    scroll.AddComponent<w::Panel>()->SetDepth(13);
    window->scrollView = scroll.AddComponent<w::ScrollView>();
    engine::GameObject& rows = At(scroll, "Grid", -300, 0);
    auto* grid = rows.AddComponent<w::Grid>();
    grid->SetCellWidth(120);
    grid->SetCellHeight(120);
    // The order of creation is the order FillRewards relies on: rows 0 to 2 for the fixed rewards,
    // 3 to 5 for items.
    for (std::size_t i = 0; i < kRewardRows; ++i) {
        engine::GameObject& row = At(rows, "Reward " + std::to_string(i), 0, 0);
        auto* reward = row.AddComponent<UIMonsterReward>();
        reward->icon = &WidgetOn<w::Sprite>(At(row, "Icon", 0, 20), 80, 80, 14);
        reward->label = &LabelAt(row, "Label", 0, -40, 110);
        window->listOfRewards.emplace_back(reward);
    }

    engine::GameObject& troops = At(root, "Recommended Troops", 0, -120);
    window->reccommendedTroopsLabel = &LabelAt(troops, "Label", 0, 0);
    troops.SetActive(false);
    window->recommendedTroopsContainer = &troops;
    window->monsterLevelNotReachedLabel = &LabelAt(root, "Level Not Reached", 0, -170);
    window->monsterLevelNotReachedLabel->gameObject().SetActive(false);

    engine::GameObject& buttons = At(root, "Buttons", 0, -240);
    // Attack and rally share one position, which works because OnEnable shows at most one of them.
    window->attackButton =
        &ButtonAt(buttons, "Attack", -90, 0, Bind(window, &W::ShowAttackSelectTroops), "btn_red");
    window->rallyButton =
        &ButtonAt(buttons, "Rally", -90, 0, Bind(window, &W::OpenRally), "btn_red");
    window->attackButton->gameObject().SetActive(false);
    window->rallyButton->gameObject().SetActive(false);
    ButtonAt(buttons, "Copy Coordinates", 90, 0, Bind(window, &W::CopyCoordinates));
    // Has to follow the loop above, since the grid can only lay out rows that already exist.
    grid->Reposition();
    return *window;
}

}  // namespace zolt
