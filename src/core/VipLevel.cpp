/*
 * Fills one VIP level row from its JSON object. The points come from the row itself and everything
 * else from the nested benefits object. Bonus keys go through ParseTypeKey before they are stored,
 * while the switches at the end look only at whether a key exists.
 */
#include "core/VipLevel.h"

#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"

#include <string_view>

namespace zolt {

namespace {

// The unsigned reading of a key's text; false for text that is no number or lies outside.
bool ParseTypeKey(std::string_view key, std::uint32_t& value) {
    // Text that is no number leaves value untouched, but a number out of range still writes it
    // before false is returned, so the result must be tested before value is used.
    if (!ConvertJson::ParseNumber(key)) return false;
    const auto converted = ConvertJson::ToUInt32(key);
    value = converted.value;
    return converted.ok();
}

}  // namespace

VipLevel::VipLevel(const engine::Json& node) {
    ReadField(node, "pointsNeeded", PointsNedeed);
    const engine::Json* benefits = node.Find("benefits");
    // Leaving here keeps each benefit at its zero, empty or false default; the points have already
    // been read.
    if (!benefits || !benefits->IsObject()) return;

    if (const engine::Json* bonuses = benefits->Find("bonuses"); bonuses && bonuses->IsObject()) {
        for (const engine::JsonMember& member : bonuses->Members()) {
            std::uint32_t type = 0;
            if (!ParseTypeKey(member.key, type)) {
                engine::Log::Warning("VIP level: bonus key \"{}\" is not a bonus type; left out",
                                     std::string_view(member.key).substr(0, 64));
                continue;
            }
            // If two keys read as the same number, emplace keeps the text of the first and drops
            // the second.
            Bonuses.emplace(type, ConvertJson::ToString(member.value));
        }
    }
    ReadField(*benefits, "freeSpeedUp", FreeSpeedUp);
    ReadField(*benefits, "dailyQuestsBonus", DailyQuestsBonus);
    ReadField(*benefits, "allianceQuestsBonus", AllianceQuestsBonus);
    ReadField(*benefits, "vipQuestsBonus", VipQuestsBonus);
    AutoCompleteDailyQuests = benefits->Has("autoCompleteDailyQuests");
    AutoCompleteAllianceQuests = benefits->Has("autoCompleteAllianceQuests");
    AutoCompleteVipQuests = benefits->Has("autoCompleteVipQuests");
    CompleteAllQuests = benefits->Has("collectAll");
    CollectAllGifts = benefits->Has("collectAllAllianceGifts");
}

}  // namespace zolt
