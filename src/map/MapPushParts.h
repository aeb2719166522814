// The pieces of the map pushes that the 2D and the 3D map handle alike: the objects of a zone's
// arrays, the tile members of a tile refresh, and the onboarding monster's position. Main thread.
#pragma once

#include "engine/Json.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace zolt::MapPushParts {

// The objects of the zone's array `key`, each handed to `use`; an array member that is not an
// array, and elements that are not objects, are skipped with one line.
void EachObject(const engine::Json& zone, std::string_view key,
                const std::function<void(const engine::Json&)>& use);

// The "zoneId" of a zone push when that cell is among `subscribed`; else none, with one line
// naming the map (`mapName`): a zone in flight when its cell left the view, or one without an id,
// would leave records in a cell nobody watches, drawn and searched as if current.
std::optional<std::int32_t> WatchedZone(const engine::Json& zone,
                                        const std::vector<engine::Vector2>& subscribed,
                                        std::string_view mapName);

// What a tile member needs before it is handled.
enum class Needs { AnyObject, Members };

// The tile object of `key`, or null: absent, null or (with Members) empty members are skipped
// silently; anything else that is not an object with one line.
const engine::Json* TileMember(const engine::Json& message, std::string_view key, Needs needs);

// The monster spawned for the onboarding ("type": "monster", "onboarding": true): its position
// kept in the preferences, and the onboarding's pointer set to it.
void OnboardingMonster(const engine::Json& message);

}  // namespace zolt::MapPushParts
