/*
 * Reads a speed-up record into a type, a duration in seconds and a sort position, and works out
 * texts, icon, tier and corner number from them on each call. The type decides which texts and
 * icon apply, while the duration sets the tier. The three row methods first let the inherited
 * helpers set up the row, then add the corner label and the tier background.
 */
#include "items/ItemSpeedUp.h"

#include "data/Utils.h"
#include "engine/LocalizationManager.h"
#include "engine/RecordField.h"
#include "items/ItemTexts.h"
#include "items/UIItem.h"

#include <string>
#include <string_view>

namespace zolt {

namespace {

// The type's name, which the typed speed-ups' terms start with; empty for `Normal`.
std::string_view TypeName(SpeedUpItemType type) {
    // These names are prefixes of localization terms, so `Train` leads to "TrainSpeedUpTitle";
    // changing one changes the term looked up. They differ in case from the record's "type"
    // values.
    switch (type) {
        case SpeedUpItemType::Train:
            return "Train";
        case SpeedUpItemType::Research:
            return "Research";
        case SpeedUpItemType::Upgrade:
            return "Upgrade";
        case SpeedUpItemType::HealTroops:
            return "HealTroops";
        case SpeedUpItemType::Normal:
            break;
    }
    return {};
}

}  // namespace

ItemSpeedUp::ItemSpeedUp(const engine::Json& itemObject) {
    ItemCategory = kCategory;
    Quantity = QuantityOf(itemObject, "seconds");
    // The type also places the item among the speed-ups: construction, research, training,
    // healing, after the ones for any timer.
    const std::string type = GetField<std::string>(itemObject, "type");
    // The comparison is exact and case-sensitive. Without a match both `SpeedUpType` and
    // `OrderIndex` keep their defaults.
    if (type == "upgrade") {
        SpeedUpType = Type::Upgrade;
        OrderIndex = 1;
    } else if (type == "research") {
        SpeedUpType = Type::Research;
        OrderIndex = 2;
    } else if (type == "train") {
        SpeedUpType = Type::Train;
        OrderIndex = 3;
    } else if (type == "healTroops") {
        SpeedUpType = Type::HealTroops;
        OrderIndex = 4;
    }
}

std::string ItemSpeedUp::GetIconSpriteName() const {
    switch (SpeedUpType) {
        case Type::Train:
            return "speedup_train";
        case Type::Research:
            return "speedup_research";
        case Type::Upgrade:
            return "speedup_construction";
        case Type::HealTroops:
            return "speedup_heal";
        case Type::Normal:
            break;
    }
    // Only a `Normal` speed-up gets this far; one of 28,800 s (8 hours) is Rare and shows
    // "speedup_s".
    switch (GetItemTier()) {
        case ItemTier::Rare:
            return "speedup_s";
        case ItemTier::Epic:
            return "speedup_special";
        default:
            return "speedup_l";
    }
}

std::string ItemSpeedUp::GetTitle() const {
    // A float holds whole seconds exactly up to 16,777,216, about 194 days.
    const std::string time = Utils::FormatTimeFriendly(static_cast<float>(Quantity));
    const std::string_view type = TypeName(SpeedUpType);
    if (type.empty()) return ItemTexts::Format("SpeedUpTitleMin", {{"{TIME}", time}}, 40);
    auto& localization = engine::LocalizationManager::Instance();
    std::string title =
        time + " " + localization.GetTranslation(std::string(type) + "SpeedUpTitle", false);
    // The translation is fetched without the right-to-left fix, so that the fix runs once over the
    // time and the words together.
    if (localization.IsRight2Left()) title = engine::LocalizationManager::ApplyRTLfix(title, 40);
    return title;
}

std::string ItemSpeedUp::GetDescription() const {
    const std::string time = Utils::FormatTimeFriendly(static_cast<float>(Quantity));
    const std::string_view type = TypeName(SpeedUpType);
    const std::string term =
        type.empty() ? std::string("SpeedUpDescriptionMin") : std::string(type) + "SpeedUpDescription";
    return ItemTexts::Format(term, {{"{TIME}", time}}, 40);
}

Item::ItemTier ItemSpeedUp::GetItemTier() const {
    using Limit = SpeedupTimeLimit;
    // Tested from the longest down, and the week's bound is strict: 604,800 s is still Epic,
    // 604,801 s is Legendary, while exactly 86,400 s is already Epic and 3,600 s already Rare.
    if (Quantity > static_cast<std::uint32_t>(Limit::Speedup_One_Week)) return ItemTier::Legendary;
    if (Quantity >= static_cast<std::uint32_t>(Limit::Speedup_One_Day)) return ItemTier::Epic;
    if (Quantity >= static_cast<std::uint32_t>(Limit::Speedup_One_Hour)) return ItemTier::Rare;
    return ItemTier::Normal;
}

std::int32_t ItemSpeedUp::CornerValue(std::uint32_t seconds) {
    const float value = static_cast<float>(seconds);
    // The bounds belong to the smaller unit: 3,600 s shows 60 and 86,400 s shows 24, but 90,000 s
    // shows 1. Less than a minute shows 0.
    if (seconds <= 3600) return static_cast<std::int32_t>(value / 60.0f);
    if (seconds <= 86400) return static_cast<std::int32_t>(value / 3600.0f);
    return static_cast<std::int32_t>(value / 86400.0f);
}

void ItemSpeedUp::SetSpecialLabel(UIItem& uiItem) const {
    uiItem.SetSpecialLabel(std::to_string(CornerValue(Quantity)));
}

void ItemSpeedUp::SetItemForDisplay(UIItem& uiItem, bool useButtonVisible) {
    UseDisplay(uiItem, useButtonVisible);
    SetSpecialLabel(uiItem);
    SetBackGroundBasedOnTier(uiItem);
}

void ItemSpeedUp::SetItemForBuy(UIItem& uiItem) {
    BuyRow(uiItem, /*shown=*/false);
    // `Amount` is the owned count, not the duration in `Quantity`. The check lets a row without a
    // use button pass.
    if (auto* use = uiItem.useButton.get()) use->SetIsEnabled(Amount > 0);
    SetSpecialLabel(uiItem);
    SetBackGroundBasedOnTier(uiItem);
}

void ItemSpeedUp::SetItemForBuyAndUse(UIItem& uiItem) {
    BuyAndUseRowSharingUse(uiItem);
    SetSpecialLabel(uiItem);
    SetBackGroundBasedOnTier(uiItem);
}

}  // namespace zolt
