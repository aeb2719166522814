/*
 * Looks the reward up in the item catalogue once, at construction, and answers the sprite, name
 * and category getters from the item it found.
 */
#include "quests/DailyTaskThresholdReward.h"

#include "core/Game.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "items/Item.h"

namespace zolt {

DailyTaskThresholdReward::DailyTaskThresholdReward(const engine::Json& node) {
    // Only a non-null scalar is converted, so a numeric id works as well as a text one.
    if (const engine::Json* id = node.IsObject() ? node.Find("id") : nullptr)
        if (id->IsScalar() && !id->IsNull()) id_ = ConvertJson::ToString(*id);
    if (node.IsObject()) ReadField(node, "amount", amount_);
    const auto& items = Game::Instance().Items;
    // When the catalogue is not loaded yet, item_ stays null and is not looked up again later.
    if (!id_.empty() && items) item_ = items->GetItem(id_);
    if (!item_) engine::Log::Warning("Chest reward \"{}\": no such item in the catalogue", id_);
}

std::string DailyTaskThresholdReward::GetRewardSprite() const {
    return item_ ? item_->GetIconSpriteName() : std::string();
}

std::string DailyTaskThresholdReward::GetRewardName() const {
    return item_ ? item_->GetTitle() : std::string();
}

ItemsHandler::ItemCategory DailyTaskThresholdReward::GetRewardItemType() const {
    return item_ ? item_->ItemCategory : ItemsHandler::ItemCategory::None;
}

}  // namespace zolt
