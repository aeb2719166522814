/*
 * Holds a row's ready-made texts and, for a growing row, works out the amount for a given month.
 * The shorter constructor leaves the growth numbers at -1, which makes `GetDisplayAmountForMonth`
 * fall back to the fixed text.
 */
#include "store/StoreProductDisplay.h"

#include "data/Utils.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zolt {

namespace {

// Truncated toward zero, within the 64-bit range; not a number reads 0.
std::int64_t Whole(double value) {
    if (std::isnan(value)) return 0;
    // Just under the 64-bit limit of about 9.22e18, because casting a double beyond the range is
    // undefined.
    constexpr double kMax = 9.2e18;
    if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace

StoreProductDisplay::StoreProductDisplay(std::string displayText, std::string displayAmount,
                                         std::string displayIcon, std::string multiplierString,
                                         bool isPerk, std::int32_t id)
    : displayText(std::move(displayText)),
      displayIcon(std::move(displayIcon)),
      displayAmount(std::move(displayAmount)),
      multiplierString(std::move(multiplierString)),
      id(id),
      isPerk(isPerk) {}

StoreProductDisplay::StoreProductDisplay(std::string displayText, std::string displayAmount,
                                         std::string displayIcon, std::string multiplierString,
                                         bool isPerk, std::int32_t id, float defaultValue,
                                         float montlyIncreaseValue, float capValue,
                                         std::string montlyIncreaseText)
    : StoreProductDisplay(std::move(displayText), std::move(displayAmount), std::move(displayIcon),
                          std::move(multiplierString), isPerk, id) {
    // The parameters hide the members of the same names, hence `this->`.
    this->defaultValue = defaultValue;
    this->montlyIncreaseValue = montlyIncreaseValue;
    this->capValue = capValue;
    this->montlyIncreaseText = std::move(montlyIncreaseText);
}

std::string StoreProductDisplay::GetDisplayAmountForMonth(std::int32_t month) const {
    // Written as a negation so that a NaN base also shows the fixed text.
    if (!(defaultValue > 0)) return displayAmount;
    const double growth = montlyIncreaseValue > 0 ? double{montlyIncreaseValue} : 0.0;
    // With base 100, growth 10 and cap 150, month 3 gives 130, while month 8 gives 180 and is held
    // to 150.
    double value = double{defaultValue} + growth * month;
    // A cap of 0 is a real cap and brings the amount down to 0.
    if (capValue >= 0 && value > capValue) value = capValue;
    return Utils::FormatNumber(Whole(value));
}

}  // namespace zolt
