/*
 * Turns the server's VIP object into plain fields and derives the free speed-up window from them.
 * The constructor reads three numbers, a loosely written flag and an expiry whose mere presence
 * decides IsActive. Both FreeSpeedUpWindow overloads then rest on IsActive and Level, the static
 * one adding the answer for an absent state.
 */
#include "core/VIPState.h"

#include "data/Utils.h"
#include "engine/Json.h"
#include "engine/RecordField.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

namespace zolt {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for a negative char, which a byte above
               // 127 can be.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

}  // namespace

VIPState::VIPState(const engine::Json& node) {
    ReadField(node, "level", Level);
    ReadField(node, "points", Points);
    ReadField(node, "daysInARow", DaysInARow);

    if (const engine::Json* bonus = node.Find("nineDaysBonus"); bonus && !bonus->IsNull()) {
        const std::string_view word = Trimmed(bonus->Text());
        // The words are compared trimmed, but the fallback tests the untrimmed text: " FALSE "
        // gives false, while "0" and even a single space give true.
        if (EqualsIgnoringCase(word, "true"))
            NineDaysBonus = true;
        else if (EqualsIgnoringCase(word, "false"))
            NineDaysBonus = false;
        else
            NineDaysBonus = !bonus->Text().empty();
    }

    const engine::Json* expireAt = node.Find("expireAt");
    IsActive = expireAt && !expireAt->IsNull();
    if (IsActive) ExpireDate = Utils::GetDateValue(expireAt).value_or(kZeroDateTime);
}

std::uint32_t VIPState::FreeSpeedUpWindow(const LevelTable& levels) const {
    if (!IsActive) return kDefaultFreeSpeedUpWindow;
    const auto row = levels.find(Level);
    if (row == levels.end()) return kDefaultFreeSpeedUpWindow;
    // The 64-bit factor keeps the product from wrapping: 5 minutes give 300, while 100,000,000
    // give 6,000,000,000, which is then capped at 4,294,967,295.
    const std::uint64_t seconds = 60ull * row->second.FreeSpeedUp;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(seconds, std::numeric_limits<std::uint32_t>::max()));
}

std::uint32_t VIPState::FreeSpeedUpWindow(const VIPState* state, const LevelTable& levels) {
    return state ? state->FreeSpeedUpWindow(levels) : kDefaultFreeSpeedUpWindow;
}

}  // namespace zolt
