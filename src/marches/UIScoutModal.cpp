/*
 * Fills the modal for the selected tile and then keeps the cost's colour and the button in step
 * with the player's silver. OnEnable calls Fill first, because the repeating UpdateCostStatus
 * compares against the cost and button state that Fill leaves behind; OnDisable ends the repeats.
 * StartScout hands that same button state to the hub.
 */
#include "marches/UIScoutModal.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/Resource.h"
#include "core/User.h"
#include "data/Requirements.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "heroes/Hero.h"
#include "heroes/HeroHandler.h"
#include "map/BuildingCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomsHandler.h"
#include "marches/March.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <memory>

namespace zolt {

namespace {

constexpr float kBaseScoutSpeed = 2;
constexpr double kFirstCheck = 0.001;
constexpr double kCheckInterval = 1;

std::uint32_t ScoutCostOf(std::int32_t watchtowerLevel) {
    const auto& requirements = Game::Instance().Requirements;
    // Clamped before it is narrowed, because a plain cast would wrap: a level of 300 would become
    // 44, where the clamp gives 255. Without requirements the cost is 1000.
    const auto level = static_cast<std::uint8_t>(std::clamp(watchtowerLevel, 0, 255));
    return requirements ? requirements->ConstructionRequirements().GetScoutCost(level) : 1000;
}

std::uint64_t Silver() {
    const auto silver = Game::Instance().getResource(5);
    return silver ? silver->Amount() : 0;
}

}  // namespace

std::string UIScoutModal::CostText(std::string_view colour) const {
    return std::string(colour) + Utils::FormatNumber(scoutCost) + " " +
           ScriptLocalization::SilverResource();
}

void UIScoutModal::SetButtonEnabled(bool enabled) {
    // The state is kept even when no button is set, since UpdateCostStatus and StartScout read it.
    isScoutButtonEnabled = enabled;
    if (!scoutButton) return;
    scoutButton->SetIsEnabled(enabled);
    if (auto* collider = scoutButton->gameObject().GetComponent<engine::widgets::BoxCollider>())
        collider->SetEnabled(enabled);
}

void UIScoutModal::OnEnable() {
    Fill();
    // Dropping an earlier repeat first leaves a single check running.
    CancelInvoke();
    InvokeRepeating(
        "UpdateCostStatus", [this] { UpdateCostStatus(); }, kFirstCheck, kCheckInterval);
}

void UIScoutModal::OnDisable() {
    CancelInvoke();
}

void UIScoutModal::Fill() {
    const GameManager* hub = GameManager::Instance();
    // Without a hub the cost, the labels and the button state stay as they were.
    if (!hub) return;
    const Game& game = Game::Instance();
    // The shared pointer keeps the record alive while the cast pointers below look into it.
    const std::shared_ptr<MapCacheResource> record = hub->GetActiveTileCacheResource();
    if (const auto* building = dynamic_cast<const BuildingCacheResource*>(record.get()))
        scoutCost = ScoutCostOf(building->WatchtowerLevel);
    else if (const auto* gathering = dynamic_cast<const GatheringCacheResource*>(record.get()))
        scoutCost = ScoutCostOf(gathering->WatchtowerLevel);

    const engine::Vector2 target = hub->GetActiveTileGridPosition();
    if (coordinatesLabel)
        coordinatesLabel->SetText(KingdomsHandler::GetDisplayCoordinatesWithKingdomString(target));
    const bool affordable = Silver() >= scoutCost;
    if (scoutCostValueLabel)
        scoutCostValueLabel->SetText(CostText(affordable ? kAffordable : kUnaffordable));
    SetButtonEnabled(affordable);

    const auto& heroes = game.HeroHandler;
    const bool resting =
        heroes && heroes->Hero && heroes->Hero->Status == Hero::HeroStatus::Resting;
    const float speed = game.Bonuses.GetMarchRealSpeed(kBaseScoutSpeed, resting, March::Type::None);
    // Without a user the way is measured from (0, 0).
    const engine::Vector2 castle = game.User ? engine::Vector2{static_cast<float>(game.User->X()),
                                                               static_cast<float>(game.User->Y())}
                                             : engine::Vector2{};
    if (scoutDurationValueLabel)
        scoutDurationValueLabel->SetText(
            Utils::FormatTime(March::GetMarchTotalTimePreview(castle, target, speed)));
    if (marchSlowWorningHolder)
        marchSlowWorningHolder->SetActive(March::IntersectsForest(castle, target) !=
                                          March::MarchTravelType::Default);
}

void UIScoutModal::UpdateCostStatus() {
    const bool affordable = Silver() >= scoutCost;
    // The label and button are touched only when the answer flips: at a cost of 1,000, silver
    // going from 900 to 950 changes nothing, and reaching 1,000 turns the button on.
    if (affordable == isScoutButtonEnabled) return;
    if (scoutCostValueLabel)
        scoutCostValueLabel->SetText(CostText(affordable ? kAffordable : kUnaffordable) + "[-]");
    SetButtonEnabled(affordable);
}

void UIScoutModal::StartScout() {
    if (GameManager* hub = GameManager::Instance()) hub->StartScout(isScoutButtonEnabled);
}

}  // namespace zolt
