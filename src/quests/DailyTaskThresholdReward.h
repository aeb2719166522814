// `DailyTaskThresholdReward`: one reward of a daily-task chest, an element of the chest's
// "rewards" array ({"id", "amount"}), shown in the chest's tooltip and its rewards toast. Its
// icon, title and category are those of the catalogue item of that id; an id the catalogue lacks
// gives the empty icon and title and the category None. Main thread.
#pragma once

#include "items/ItemsHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zolt {

namespace engine {
class Json;
}

class Item;

class DailyTaskThresholdReward {
public:
    // A missing or malformed "id" or "amount" leaves the empty id or 0.
    explicit DailyTaskThresholdReward(const engine::Json& node);

    std::string GetRewardSprite() const;
    std::string GetRewardName() const;
    ItemsHandler::ItemCategory GetRewardItemType() const;
    std::int64_t GetAmount() const { return amount_; }
    const std::string& Id() const { return id_; }

private:
    std::string id_;
    std::int64_t amount_ = 0;
    std::shared_ptr<Item> item_;
};

}  // namespace zolt
