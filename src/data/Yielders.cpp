#include "data/Yielders.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>

namespace zolt {

namespace {

std::uint32_t KeyOf(float seconds) {
    if (seconds == 0) return 0;
    if (std::isnan(seconds))
        return std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
    return std::bit_cast<std::uint32_t>(seconds);
}

}  // namespace

const engine::Seconds& Yielders::Get(float seconds) {
    // Never destroyed: routines may hold a reference until the very end of the run.
    static auto* cache = new std::unordered_map<std::uint32_t, std::unique_ptr<engine::Seconds>>;
    auto& slot = (*cache)[KeyOf(seconds)];
    if (!slot) slot = std::make_unique<engine::Seconds>(seconds);
    return *slot;
}

const engine::EndOfFrame& Yielders::EndOfFrame() {
    static const engine::EndOfFrame wait;
    return wait;
}

}  // namespace zolt
