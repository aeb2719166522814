// The hub of the game scene with a small hero equipment and supplies catalogue, the player's
// record and the two upgrade flags cleared, for the equipment and supplies rules, requests and
// pushes. Without a connection every request ends at once with code 0, a refusal; `Sent` counts
// the requests of a route that were tried. The clock stands at `kNow` (Unix seconds).
#pragma once

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/support/PushFixture.h"
#include "heroes/EquipmentItemDefinition.h"
#include "heroes/EquipmentItemState.h"
#include "heroes/HeroEquipmentState.h"
#include "heroes/HeroHooks.h"
#include "heroes/HeroSuppliesState.h"
#include "heroes/SuppliesItemDefinition.h"
#include "heroes/SuppliesItemState.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace zolt::test {

class HeroItemsTest : public PushTest {
protected:
    static constexpr std::int32_t kNow = 1'800'000'000;

    HeroItemsTest() {
        clock.SetUtcNow(std::chrono::system_clock::time_point(std::chrono::seconds(kNow)));
        GiveUser(7);
        HeroHooks::Reset();
        GameManager::isEquipmentUpgradeInProgress = false;
        GameManager::isSupplyUpgradeInProgress = false;
        // Helmets 11 (set 1) and 21 (set 2), accessories 16, 26 and 36: three levels, the
        // upgrades to 2 and 3 taking 2 and 3 copies; level L grants L of bonus 2 and the
        // accessories also 1 of bonus 3.
        for (const auto& [id, type] : {std::pair{11, "Helmet"},
                                       {21, "Helmet"},
                                       {16, "Accessory"},
                                       {26, "Accessory"},
                                       {36, "Accessory"}})
            AddEquipment(id, type);
        // Supplies 1 and 2: three levels, a piece of level L active for L hours; making a piece
        // of level 2 (3) takes 3 (4) pieces of the level below; level L grants 5 L of bonus 13.
        for (int id : {1, 2}) {
            auto kind = std::make_shared<SuppliesItemDefinition>();
            kind->Init(ParseJson(fmt::format(R"({{"id": {}, "name": "kind {}", "maxLevel": 3,
                "levels": {{"1": {{"duration": 3600, "bonuses": {{"13": 5}}}},
                "2": {{"requirements": 3, "duration": 7200, "bonuses": {{"13": 10}}}},
                "3": {{"requirements": 4, "duration": 10800, "bonuses": {{"13": 15}}}}}}}})",
                                             id, id)));
            game.AvailableSuppliesItems.push_back(kind);
        }
    }
    ~HeroItemsTest() override {
        HeroHooks::Reset();
        GameManager::isEquipmentUpgradeInProgress = false;
        GameManager::isSupplyUpgradeInProgress = false;
    }

    void AddEquipment(int id, std::string_view type) {
        auto definition = std::make_shared<EquipmentItemDefinition>();
        definition->Init(ParseJson(fmt::format(
            R"({{"id": {}, "name": "piece {}", "type": "{}",
            "group": "set{}", "maxLevel": 3, "levels": {{
            "1": {{"bonuses": {{"2": 1{}}}}},
            "2": {{"requirements": 2, "bonuses": {{"2": 2{}}}}},
            "3": {{"requirements": 3, "bonuses": {{"2": 3{}}}}}}}}})",
            id, id, type, id / 10, type == std::string_view("Accessory") ? R"(, "3": 1)" : "",
            type == std::string_view("Accessory") ? R"(, "3": 1)" : "",
            type == std::string_view("Accessory") ? R"(, "3": 1)" : "")));
        game.AvailableEquipmentItems.push_back(definition);
    }

    // An owned piece appended to the hero's equipment.
    std::shared_ptr<EquipmentItemState> Own(int id, int level, int copies, bool worn,
                                            int slot = 1) {
        auto piece = std::make_shared<EquipmentItemState>();
        piece->Init(id, level, copies, worn, slot);
        game.HeroCurrentEquipment->CurrentEquipmentItems.push_back(piece);
        return piece;
    }
    // A stack appended to the hero's supplies.
    std::shared_ptr<SuppliesItemState> Stack(int id, int level, int amount, int slot,
                                             int finishAt) {
        auto stack = std::make_shared<SuppliesItemState>();
        stack->Init(id, level, amount, slot, finishAt);
        game.HeroCurrentSupplies->CurrentSuppliesItems.push_back(stack);
        return stack;
    }

    std::size_t Sent(std::string_view route) {
        return log.Count(fmt::format("Request to {} not sent", route));
    }
    // The hub's routines end with their code-0 reply within a few frames.
    void Settle() { Step(3); }

    HeroEquipmentState& equipment() { return *game.HeroCurrentEquipment; }
    HeroSuppliesState& supplies() { return *game.HeroCurrentSupplies; }

    Game& game = Game::Instance();
};

}  // namespace zolt::test
