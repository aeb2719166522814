// `ItemTeleport`: the teleport items of the catalogue ("category" "teleport"), of three types by
// the record's "type": "beginner", "advanced" or "random", compared exactly; any other text or
// none leaves `None`. The beginner teleports are the new player's free moves, which the castle
// reaching level 6 takes away; beginner and advanced ones move the castle to a chosen tile (the
// map's teleport), a random one to a tile the server picks. One unit is one teleport. A plain
// value, like every item record.
//
// An owned random teleport is used from its row; the other owned ones only inform (the map
// spends them). An accepted random teleport closes every window and shows the kingdom map,
// reloaded around the castle's new place.
#pragma once

#include "engine/Json.h"
#include "items/Item.h"

#include <cstdint>

namespace zolt {

class ItemTeleport : public Item {
public:
    enum class Type : std::int32_t { None = 0, Beginner = 1, Advanced = 2, Random = 3 };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Special;

    explicit ItemTeleport(const engine::Json& itemObject);

    Type TeleportType() const { return m_Type; }

    bool CanUseMultiple() const override { return false; }
    // By type; all three empty for `None`.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    void AfterUseItem(Item& item, std::uint32_t amount, const Response& response) override;

private:
    Type m_Type = Type::None;
};

}  // namespace zolt
