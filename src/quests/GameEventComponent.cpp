/*
 * Reads one scoring part: its points on construction, then prizes and tiers when asked for by key.
 * Entries of the wrong type are logged and skipped, and the rest are kept.
 */
#include "quests/GameEventComponent.h"

#include "engine/Log.h"
#include "engine/RecordField.h"

namespace zolt {

GameEventComponent::GameEventComponent(engine::JsonPtr json) : json_(std::move(json)) {
    // A null part is allowed: points stay 0 and both add functions find nothing.
    if (json_) ReadField(*json_, "points", Points);
}

void GameEventComponent::AddTopPrizes(std::string_view key) {
    const engine::Json* prizes = json_ ? json_->Find(key) : nullptr;
    if (!prizes || prizes->IsNull()) return;
    if (!prizes->IsObject()) {
        engine::Log::Warning("game event: \"{}\" is not an object; ignored", key);
        return;
    }
    for (const auto& member : prizes->Members()) {
        if (!member.value.IsArray()) {
            engine::Log::Warning("game event: \"{}.{}\" is not an array; ignored", key, member.key);
            continue;
        }
        // The pointer aliases the shared document, keeping it alive while pointing at this array,
        // so nothing is copied. Entries are appended, so a second call with the same key lists
        // them twice.
        TopPrizes.emplace_back(member.key, engine::JsonPtr(json_, &member.value));
    }
}

void GameEventComponent::AddRewards(std::string_view key) {
    const engine::Json* tiers = json_ ? json_->Find(key) : nullptr;
    if (!tiers || tiers->IsNull()) return;
    if (!tiers->IsObject()) {
        engine::Log::Warning("game event: \"{}\" is not an object; ignored", key);
        return;
    }
    for (const auto& member : tiers->Members()) {
        if (!member.value.IsObject()) {
            engine::Log::Warning("game event: \"{}.{}\" is not an object; ignored", key,
                                 member.key);
            continue;
        }
        Rewards.emplace_back(engine::JsonPtr(json_, &member.value));
    }
}

}  // namespace zolt
