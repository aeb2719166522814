// `ItemSpeedUp`: timer speed-ups ("category" "speedUp"): one unit takes `Quantity` ("seconds")
// off a running timer. `SpeedUpType` ("type": "train", "research", "upgrade", "healTroops"; any
// other text or none `Normal`) names the timers it is offered for; a `Normal` one serves any
// timer. Used one unit at a time. A plain value, like every item record.
#pragma once

#include "items/Item.h"
#include "items/ItemKindTypes.h"

#include <cstdint>

namespace zolt {

class ItemSpeedUp : public Item {
public:
    using Type = SpeedUpItemType;
    // The durations that bound the tiers.
    enum class SpeedupTimeLimit : std::uint32_t {
        Speedup_One_Hour = 3600,
        Speedup_One_Day = 86400,
        Speedup_One_Week = 604800,
    };
    static constexpr ItemsHandler::ItemCategory kCategory = ItemsHandler::ItemCategory::Speedup;

    explicit ItemSpeedUp(const engine::Json& itemObject);

    bool CanUseMultiple() const override { return false; }
    // A typed speed-up by its type ("speedup_train" ...), one for any timer by its tier; the
    // title and description name the time it takes off.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
    // Every row shows the tier background and the corner label. The buy row has no use button
    // (enabled only while one is owned); the buy-and-use row none of its own.
    void SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) override;
    void SetItemForBuy(UIItem& uiItem) override;
    void SetItemForBuyAndUse(UIItem& uiItem) override;
    // Above a week Legendary, from a day Epic, from an hour Rare, else Normal.
    ItemTier GetItemTier() const override;

    // The corner label: the minutes up to an hour, the hours up to a day, else the days, each
    // truncated, without a unit (5,400 s shows 1).
    void SetSpecialLabel(UIItem& uiItem) const;
    static std::int32_t CornerValue(std::uint32_t seconds);

    Type SpeedUpType = Type::Normal;
};

}  // namespace zolt
