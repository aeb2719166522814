/*
 * Reads a fort from a map reading and derives its name, sprites and countdown. The name is worked
 * out once per reading and stored, while the map sprite is worked out on each call, so the sprite
 * follows an event change at once and the name waits for the next reading. The three static
 * builders take type, level and event as arguments and touch no record, so they also serve callers
 * that have no fort at hand.
 */
#include "map/MonsterFortCacheResource.h"

#include "data/SpecialEventHooks.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace zolt {

namespace {

constexpr std::string_view kMapSprite = "map_monster_fort";
constexpr std::string_view kIconSprite = "fort_icon";
// The name of the FortsAssaultHalloween type, as its terms and sprites spell it.
constexpr std::string_view kAssaultName = "FortsAssaultHalloween";
constexpr std::string_view kAssaultSprite = "fortsassaulthalloween";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string EventSpriteName(SpecialEventType event) {
    return LowerCase(SpecialEventName(event));
}

}  // namespace

MonsterFortCacheResource::MonsterFortCacheResource(const engine::Json& details) {
    ConstructResource(details);
}

void MonsterFortCacheResource::ConstructResource(const engine::Json& details) {
    MapCacheResource::ConstructResource(details);
    // A missing level overwrites the earlier one with -1, unlike the type and the expiry below,
    // which survive a reading that lacks them.
    Level = GetField<std::int32_t>(details, "level", -1);
    std::int32_t type = 0;
    // The number is cast without a range check; one that matches no case ends in the default
    // branches below, giving an empty name and the plain sprites.
    if (ReadField(details, "type", type)) Type = static_cast<FortDetails::Type>(type);
    if (const auto date = Utils::GetDateValue(details.Find("expireAt"))) ExpireAt = *date;
    // Comes last because it needs the type and level just read.
    Name = GetFortName(Type, Level, SpecialEventHooks::Running());
}

std::string MonsterFortCacheResource::GetSpriteName() const {
    return GetFortMapSpriteName(Type, Level, SpecialEventHooks::Running());
}

bool MonsterFortCacheResource::HasEventTheme(SpecialEventType event) {
    switch (event) {
        case SpecialEventType::Halloween:
        case SpecialEventType::Christmas:
        case SpecialEventType::Chinese:
        case SpecialEventType::stPatrick:
        case SpecialEventType::easter:
            return true;
        default:
            return false;
    }
}

std::string MonsterFortCacheResource::GetFortName(FortDetails::Type type, std::int32_t level,
                                                  SpecialEventType event) {
    std::string term;
    switch (type) {
        case FortDetails::Type::FortsAssaultHalloween:
            // Level 3 gives "MonsterFortsAssaultHalloween3".
            term = "Monster" + std::string(kAssaultName) + std::to_string(level);
            break;
        case FortDetails::Type::SuperWonder:
            term = "SuperWonderMonsterFort";
            break;
        case FortDetails::Type::Normal:
            term = "MonsterFort";
            // The event name is appended without a separator, while the sprite names below use an
            // underscore.
            if (HasEventTheme(event)) term += EventSpriteName(event);
            break;
        default:
            return {};
    }
    return ScriptLocalization::Translate(term);
}

std::string MonsterFortCacheResource::GetFortMapSpriteName(FortDetails::Type type,
                                                           std::int32_t level,
                                                           SpecialEventType event) {
    std::string name(kMapSprite);
    switch (type) {
        case FortDetails::Type::FortsAssaultHalloween:
            // Level 3 gives "map_monster_fort_fortsassaulthalloween_3", with an underscore before
            // the level.
            return name + "_" + std::string(kAssaultSprite) + "_" + std::to_string(level);
        case FortDetails::Type::SuperWonder:
            return name + "_super";
        case FortDetails::Type::Normal:
            // The map has no Christmas fort; its icon and name do.
            if (HasEventTheme(event) && event != SpecialEventType::Christmas)
                return name + "_" + EventSpriteName(event);
            return name;
        default:
            return name;
    }
}

std::string MonsterFortCacheResource::GetFortUISpriteName(FortDetails::Type type,
                                                          std::int32_t level,
                                                          SpecialEventType event) {
    std::string name(kIconSprite);
    switch (type) {
        case FortDetails::Type::FortsAssaultHalloween:
            // No underscore before the level here, unlike the map sprite: level 3 gives
            // "fort_icon_fortsassaulthalloween3".
            return name + "_" + std::string(kAssaultSprite) + std::to_string(level);
        case FortDetails::Type::SuperWonder:
            return name + "_super";
        case FortDetails::Type::Normal:
            // The event goes in front of the icon name, where the map sprite has it behind.
            if (HasEventTheme(event)) return EventSpriteName(event) + "_" + name;
            return name;
        default:
            return name;
    }
}

std::int64_t MonsterFortCacheResource::GetRemainingTime() const {
    if (!HasExpireTimer()) return 0;
    const auto left = ExpireAt - Utils::ServerNow();
    // The cast drops fractions, so 1.9 seconds left gives 1, and the last part of a second already
    // gives 0.
    return left > TimeSpan::zero() ? std::chrono::duration_cast<std::chrono::seconds>(left).count()
                                   : 0;
}

}  // namespace zolt
