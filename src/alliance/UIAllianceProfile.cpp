/*
 * Shows the player's alliance and the menu entries that lead on from it. On enable it displays an
 * empty placeholder, subscribes and asks the hub for the alliance; the answer arrives through
 * `UpdateDisplay`, which also keeps the shared `selectedAlliance` that other windows read. Rank
 * decides the flag button and the management entry, the hall of war decides the rally entries, and
 * the gift model decides the badge. The rally and trade actions share `ShowBuilding`, which points
 * the game at a city tile before opening its details.
 */
#include "alliance/UIAllianceProfile.h"

#include "alliance/Alliance.h"
#include "alliance/AllianceGift.h"
#include "alliance/AllianceHooks.h"
#include "alliance/AllianceSupport.h"
#include "comms/DestinationUser.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/ModelHooks.h"
#include "core/User.h"
#include "data/ActionExtensions.h"
#include "data/BuildingsTypes.h"
#include "data/Utils.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Markup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "marches/UIHallOfWarWindow.h"
#include "ui/ScriptLocalization.h"
#include "ui/UIComponentsSpecific.h"
#include "ui/UIModal.h"
#include "ui/UIScripts.h"
#include "ui/UIWindow.h"
#include "ui/UIWindows.h"

#include <optional>
#include <string>

namespace zolt {

namespace {

using L = ScriptLocalization;
using engine::widgets::EscapeSymbols;

// Ranks from which a member manages the alliance, and the leader's.
constexpr std::int32_t kFirstManagerRank = 4;
constexpr std::int32_t kLeaderRank = 5;

// Rank 0 stands for no user, which is below every rank tested here, so nothing is unlocked.
std::int32_t PlayerRank() {
    const auto& user = Game::Instance().User;
    return user ? user->AllianceRank() : 0;
}

void SetLabel(const engine::Ref<engine::widgets::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(const engine::Ref<engine::GameObject>& entry, bool shown) {
    if (entry) entry->SetActive(shown);
}

// Makes the city tile of the highest-level building of the type the active tile and shows the
// building details window; false when the city has no such building.
bool ShowBuilding(int buildingType) {
    // An unset hook is treated like a city without the building.
    const std::optional<std::int32_t> tile =
        ModelHooks::GetBuildingTileId ? ModelHooks::GetBuildingTileId(buildingType) : std::nullopt;
    if (!tile) return false;
    // Set before the window is shown, since the active tile is what selects the building.
    GameManager::activeTileId = *tile;
    GameManager* hub = GameManager::Instance();
    if (engine::widgets::Panel* details =
            hub && hub->uiWindows ? hub->uiWindows->buildingDetails.get() : nullptr)
        UIWindow::Show(details, true);
    // True says that the city has the building, even when there was no details window to show.
    return true;
}

}  // namespace

void UIAllianceProfile::OnEnable() {
    if (scrollView) scrollView->ResetPosition();
    // Blanks what an earlier visit left on screen until the answer comes. It must be an object and
    // not null, because null takes the no-alliance branch of `UpdateDisplay`.
    const Alliance placeholder(0, "", "", 0, "", 0);
    UpdateDisplay(&placeholder);
    // Subscribed before `GetAlliance` is called, so that its answer cannot arrive unheard.
    GameManager::UpdateAlliance.Add(this, &UIAllianceProfile::UpdateDisplay);
    GameManager::UpdateRally.Add(this, &UIAllianceProfile::CheckRalliesStatus);
    GameManager::UpdateAllianceGifts.Add(this, &UIAllianceProfile::CheckAllianceGifts);
    if (GameManager* hub = GameManager::Instance()) hub->GetAlliance();
    CheckButtons();
    CheckRalliesStatus();
    CheckAllianceGifts();
}

void UIAllianceProfile::OnDisable() {
    GameManager::UpdateAlliance.Remove(this, &UIAllianceProfile::UpdateDisplay);
    GameManager::UpdateRally.Remove(this, &UIAllianceProfile::CheckRalliesStatus);
    GameManager::UpdateAllianceGifts.Remove(this, &UIAllianceProfile::CheckAllianceGifts);
}

void UIAllianceProfile::UpdateDisplay(const Alliance* alliance) {
    // The pointer is only borrowed, for example from the placeholder on the stack of `OnEnable`,
    // so a copy is kept that outlives the call.
    selectedAlliance = alliance ? std::make_shared<Alliance>(*alliance) : nullptr;
    if (alliance) {
        SetLabel(leaderLabel, EscapeSymbols(alliance->Leader));
        // Only the server's texts are escaped, not the brackets around them: acronym "ABC" and
        // name "Wolves" show as "<ABC>Wolves".
        SetLabel(titleLabel,
                 "<" + EscapeSymbols(alliance->Acronym) + ">" + EscapeSymbols(alliance->Name));
        SetLabel(membersLabel, std::to_string(alliance->Members));
        SetLabel(powerLabel, Utils::FormatNumber(alliance->Power));
        if (flagSprite) flagSprite->SetSpriteName(alliance->CountryCode);
        const std::int32_t rank = PlayerRank();
        if (flagButton) {
            // Only the leader chooses the alliance's flag.
            flagButton->SetIsEnabled(rank == kLeaderRank);
            if (rank == kLeaderRank) {
                engine::Ref<UIAllianceProfile> self(this);
                // Replaces the handler, since this runs on every update and adding would open the
                // choice several times per click.
                flagButton->onClick.Set([self] {
                    if (self) self->ChangeCountryFlag();
                });
            } else {
                // Removes the handler left from a time when the player was the leader.
                flagButton->onClick.Clear();
            }
        }
        // Ranks 4 and 5 both see the entry, while the flag needs rank 5.
        SetShown(managementEntry, rank >= kFirstManagerRank);
        Relayout();
    } else {
        UIWindow::ShowClean(nullptr, false);
    }
    if (scrollView) scrollView->ResetPosition();
}

void UIAllianceProfile::CheckButtons() {
    SetShown(rallyEntry, Game::Instance().hasHallOfWarBuilding);
    Relayout();
}

// Each entry follows its own list, but only with a hall of war: 2 offensive and 0 defensive
// rallies show just the first entry. Without the building both are hidden whatever the lists hold.
void UIAllianceProfile::CheckRalliesStatus() {
    const Game& game = Game::Instance();
    if (game.hasHallOfWarBuilding) {
        SetShown(offensiveRalliesEntry, !game.Rallies.empty());
        SetShown(defensiveRalliesEntry, !game.DefensiveRallies.empty());
        Relayout();
        if (menuTable) menuTable->SetRepositionNow(true);
    } else {
        SetShown(offensiveRalliesEntry, false);
        SetShown(defensiveRalliesEntry, false);
    }
}

// At a count of 0 the badge is hidden and its label keeps the old number unseen; the next count
// above 0 writes a new one.
void UIAllianceProfile::CheckAllianceGifts() {
    const Game& game = Game::Instance();
    SetLabel(giftLevelLabel, L::GiftLevel() + ": " + std::to_string(game.AllianceGiftLevel));
    const int count = AllianceGift::AvailableCount(game.PlayerAllianceGifts);
    SetShown(giftBadge, count > 0);
    if (count > 0) SetLabel(giftBadgeLabel, std::to_string(count));
}

// Called after entries are shown or hidden, so the table lays out again around them.
void UIAllianceProfile::Relayout() {
    if (menuTable) menuTable->Reposition();
}

void UIAllianceProfile::ShowRallyWindow() {
    if (!ShowBuilding(BuildingsTypes::HALL_OF_WAR))
        engine::Log::Warning("Alliance profile: no hall of war to show the rallies in");
}

void UIAllianceProfile::ShowOffensiveRallies() {
    ShowRallies(true);
}

void UIAllianceProfile::ShowDefensiveRallies() {
    ShowRallies(false);
}

// The tab is chosen before the window is shown: true for offensive rallies, false for defensive
// ones. Without a hall window the building's details are still tried.
void UIAllianceProfile::ShowRallies(bool war) {
    GameManager* hub = GameManager::Instance();
    if (UIHallOfWarWindow* hall =
            hub && hub->uiScripts ? hub->uiScripts->uiHallOfWarWindow.get() : nullptr)
        hall->SelectTab(war);
    ShowRallyWindow();
}

void UIAllianceProfile::TradeResources() {
    // The toast is reached only when the city has no marketplace.
    if (ShowBuilding(BuildingsTypes::MARKETPLACE)) return;
    alliance::Toast(L::NoTradeHouseTitle(), L::NoTradeHouseMessage(), alliance::kAdvisorIcon);
}

// The recipient is set to the alliance as a whole, so no member list is needed here.
void UIAllianceProfile::MailAll() {
    GameManager* hub = GameManager::Instance();
    if (!hub) return;
    DestinationUser everyone;
    everyone.SetToAlliance();
    hub->ComposeMessage(everyone, false);
}

void UIAllianceProfile::ChangeCountryFlag() {
    // Fired before the modal is looked up, so the selector is told even if there is no modal to
    // show.
    ActionExtensions::Fire(AllianceHooks::SetAllianceCountryFlagSelector, true);
    GameManager* hub = GameManager::Instance();
    engine::widgets::Panel* modal = hub && hub->uiComponentsSpecific
                                        ? hub->uiComponentsSpecific->changeCountryFlag.get()
                                        : nullptr;
    if (!modal) {
        engine::Log::Warning("Alliance profile: no country flag choice to show");
        return;
    }
    UIModal::HideExistingAndShow(&modal->gameObject(), 0);
}

}  // namespace zolt
