// `StoreProductDisplay`: one row of what a store pack or a subscription offers (gold, bonus gold,
// an item, an alliance gift, a perk, a bonus), as the pack row, the details window and the
// subscription windows show it. A growing row (a subscription's daily gold, a monthly bonus)
// carries its base value, its growth per month of streak and its cap; the plain rows leave the
// three at -1. A plain value; main thread, like the model.
#pragma once

#include <cstdint>
#include <string>

namespace zolt {

class StoreProductDisplay {
public:
    StoreProductDisplay(std::string displayText, std::string displayAmount, std::string displayIcon,
                        std::string multiplierString, bool isPerk, std::int32_t id);
    StoreProductDisplay(std::string displayText, std::string displayAmount, std::string displayIcon,
                        std::string multiplierString, bool isPerk, std::int32_t id,
                        float defaultValue, float montlyIncreaseValue, float capValue,
                        std::string montlyIncreaseText);

    // The row grows month by month.
    bool HasDynamicValue() const { return montlyIncreaseValue > 0; }
    // A growing row's amount after `month` months of streak: the base plus the growth per month,
    // up to the cap, whole and with group separators. A growth below 0 (none sent) adds nothing
    // and a cap below 0 (none sent) holds nothing back. A row without a base shows
    // `displayAmount`.
    std::string GetDisplayAmountForMonth(std::int32_t month) const;

    std::string displayText;
    std::string displayIcon;
    std::string displayAmount;
    std::string multiplierString;
    std::int32_t id = -1;
    float defaultValue = -1;
    float montlyIncreaseValue = -1;
    float capValue = -1;
    bool isPerk = false;
    std::string montlyIncreaseText;
};

}  // namespace zolt
