// Any JSON document as a bonuses push, a VIP state, a VIP level, perk arrays, building
// capacities, a hero, the hero tables, equipment and supplies catalogue rows and a boost, with
// the catalogue rows worn by the hero: the records are built leniently, and every bonus rule
// answers for every type without crashing, dividing by zero or overflowing.
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>

#include "core/Bonuses.h"
#include "core/BuildingCapacities.h"
#include "core/Game.h"
#include "core/Perks.h"
#include "core/VIPState.h"
#include "core/VipLevel.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/Hero.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHandler.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"
#include "items/Booster.h"
#include "marches/March.h"

using zolt::Bonuses;
using zolt::Game;
using zolt::engine::Json;

namespace {

// The answers are thrown away, because the calls only have to return. The rules also read the
// hero's worn items from the game, so the caller sets those up first.
void AskEveryRule(const Bonuses& bonuses) {
    // Runs from one below zero up to and including Count, so the conversion and the image lookup
    // both get numbers at and past the ends of the range.
    for (std::int32_t t = -1; t <= static_cast<std::int32_t>(Bonuses::Count); ++t) {
        const auto type = Bonuses::GetBonusType(t);
        (void)bonuses.GetBonusValue(type, true);
        (void)bonuses.GetBonusDisplayValue(type, true);
        (void)Bonuses::GetBonusImageDetails(t);
    }
    // Zero, small values of both signs and the two 32-bit limits. The march size takes them as
    // unsigned, so -1000 arrives there as 4294966296. A load of 0.0f is asked beside 10.0f to
    // reach the case where a division by it would fail.
    for (const std::int32_t n : {0, 1, 1000, -1000, std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min()}) {
        (void)bonuses.GetTrainingRealTime(n);
        (void)bonuses.GetResearchRealTime(n);
        (void)bonuses.GetConstructionRealTime(n);
        (void)bonuses.GetNewConstructionRealTime(n);
        (void)bonuses.GetRealTroopLoad(n, true);
        (void)bonuses.GetRealTroopFromLoad(n, 10.0f, true);
        (void)bonuses.GetRealTroopFromLoad(n, 0.0f, false);
        (void)bonuses.GetGatheringRealTime(static_cast<float>(n), true);
        (void)bonuses.GetRealMarchSize(static_cast<std::uint32_t>(n), true);
    }
    // Raw numbers are cast to march types, and the flag is true for the even ones. It works for
    // negatives too: -2 gives true, and -1 gives false because -1 % 2 is -1.
    for (std::int32_t m = -2; m <= 14; ++m)
        (void)bonuses.GetMarchRealSpeed(10.0f, m % 2 == 0, static_cast<zolt::March::Type>(m));
    (void)bonuses.GetBonusTradeMarchSpeed(true);
    (void)bonuses.GetSuppliesActiveTimeBonus();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zolt::engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    // Shared because the capacities and the bonuses below are built from a pointer to the
    // document, not from a reference.
    const auto document = zolt::engine::Share(std::move(parsed.value));
    const Json& doc = *document;
    Game& game = Game::Instance();

    const zolt::VIPState vip(doc);
    zolt::VIPState::LevelTable levels;
    // The table's one row is keyed by the level just read from the same document, so the state's
    // own level has a row whatever number it is.
    levels.emplace(vip.Level, zolt::VipLevel(doc));
    (void)vip.FreeSpeedUpWindow(levels);
    zolt::Perks perks;
    // Perks are passed as pointers into the document, which is declared earlier and so outlives
    // them. The whole document stays added while each member is added and taken away again.
    perks.Add(&doc);
    for (const auto& member : doc.Members()) {
        perks.Add(&member.value);
        perks.Remove(&member.value);
    }
    (void)zolt::BuildingCapacities(document).GetHospitalBeds();
    (void)zolt::Booster(doc, "fuzz").TimeLeft();

    // The document as the hero, its tables, and one catalogue row of each kind, worn.
    game.HeroHandler = std::make_shared<zolt::HeroHandler>();
    // The handler, both catalogues and both worn lists are replaced for every input, so no hero or
    // item carries over from the one before.
    game.HeroHandler->SetHeroLevelsDetails(doc);
    game.HeroHandler->SetHeroSkillsDetails(doc);
    game.HeroHandler->SetHero(std::make_shared<zolt::Hero>(doc));
    auto equipment = std::make_shared<zolt::EquipmentItemDefinition>();
    equipment->Init(doc);
    auto supply = std::make_shared<zolt::SuppliesItemDefinition>();
    supply->Init(doc);
    game.AvailableEquipmentItems = {equipment};
    game.AvailableSuppliesItems = {supply};
    game.HeroCurrentEquipment = std::make_shared<zolt::HeroEquipmentState>();
    game.HeroCurrentSupplies = std::make_shared<zolt::HeroSuppliesState>();
    // Five pieces and five stacks of the same two definitions, differing in level. MaxLevel comes
    // from the document and can be any number, and 0 and -1 lie below the first level. For the
    // stacks the level is passed again as the last argument, so that value varies as well.
    for (const std::int32_t level : {0, 1, 2, equipment->MaxLevel, -1}) {
        auto piece = std::make_shared<zolt::EquipmentItemState>();
        piece->Init(equipment->EquipmentId, level, 1, true, 1);
        game.HeroCurrentEquipment->CurrentEquipmentItems.push_back(piece);
        auto stack = std::make_shared<zolt::SuppliesItemState>();
        stack->Init(supply->SuppliesId, level, 1, 1, level);
        game.HeroCurrentSupplies->CurrentSuppliesItems.push_back(stack);
    }

    // Asked only now, with the hero and the worn items in place. Each member then serves as a
    // bonuses object of its own, sharing ownership of the document.
    AskEveryRule(Bonuses(document));
    for (const auto& member : doc.Members())
        AskEveryRule(Bonuses(std::shared_ptr<const Json>(document, &member.value)));
    // Kept for last, so the rules above are asked before this call can take any stack away.
    game.ClearExpiredSupplies();
    return 0;
}
