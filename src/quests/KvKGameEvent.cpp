/*
 * Builds the running kingdom event from its JSON, sorts its two kingdoms into the player's own and
 * the opposing one, and answers questions about the event now in the game's list. The scoring
 * parts alias the node held by the base class, so the base has to be constructed first. The static
 * queries search the list anew on each call and cache nothing.
 */
#include "quests/KvKGameEvent.h"

#include "core/Game.h"
#include "core/User.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"

namespace zolt {

namespace {

// Returns the first match in list order. The pointer is borrowed from the list's entry and must
// not be kept beyond it.
const KvKGameEvent* FirstKingdomEvent() {
    // The type field is writable, so the class is checked too.
    for (const auto& event : Game::Instance().GameEvents) {
        if (!event || event->GameEventType != GameEvent::EventType::KVKEvent) continue;
        if (const auto* kingdomEvent = dynamic_cast<const KvKGameEvent*>(event.get()))
            return kingdomEvent;
    }
    return nullptr;
}

// The part's object (aliasing the event's copy), or none when absent or of another kind.
engine::JsonPtr Part(const engine::JsonPtr& node, std::string_view key) {
    const engine::Json* part = node->Find(key);
    if (!part || part->IsNull()) return nullptr;
    if (!part->IsObject()) {
        engine::Log::Warning("kingdom event: \"{}\" is not an object; ignored", key);
        return nullptr;
    }
    return engine::JsonPtr(node, part);
}

}  // namespace

KvKGameEvent::KvKGameEvent(const engine::Json& json) : GameEvent(json) {
    GameEventType = EventType::KVKEvent;
    const engine::Json* kingdoms = json.Find("kingdoms");
    const auto a = GetValue<std::int32_t>(kingdoms ? kingdoms->At(0) : nullptr, "kingdoms[0]");
    const auto b = GetValue<std::int32_t>(kingdoms ? kingdoms->At(1) : nullptr, "kingdoms[1]");
    const auto& user = Game::Instance().User;
    // Only the first kingdom is compared. If a displays as 12, b as 15 and the home kingdom is 15,
    // the test fails and b becomes `MyKingdom`; without a user b is taken too.
    const bool firstIsMine =
        user && KingdomsHandler::GetDisplayKingdomId(a) == user->MyOrOriginalDisplayKingdom();
    MyKingdom = firstIsMine ? a : b;
    OtherKingdom = firstIsMine ? b : a;

    // An absent part leaves the optional empty, which is what SoloParticipation reports.
    if (auto solo = Part(Node(), "solo")) {
        SoloDetails.emplace(std::move(solo));
        SoloDetails->AddTopPrizes("prizesTop100");
        SoloDetails->AddRewards("prizes");
    }
    if (auto alliance = Part(Node(), "alliance")) {
        AllianceDetails.emplace(std::move(alliance));
        AllianceDetails->AddTopPrizes("prizesTop10");
        AllianceDetails->AddRewards("prizes");
    }
}

void KvKGameEvent::ResetPoints() {
    if (SoloDetails) SoloDetails->Points = 0;
    if (AllianceDetails) AllianceDetails->Points = 0;
}

const KvKGameEvent* KvKGameEvent::First() {
    return FirstKingdomEvent();
}

bool KvKGameEvent::IsOutlander(std::int32_t realKingdomId) {
    const KvKGameEvent* event = FirstKingdomEvent();
    // Takes a real id, not a displayed one, because `OtherKingdom` holds the id as the JSON gave
    // it.
    return event && realKingdomId == event->OtherKingdom;
}

bool KvKGameEvent::IsInvolvedInKvK(std::int32_t realKingdomId) {
    const KvKGameEvent* event = FirstKingdomEvent();
    return event && (realKingdomId == event->MyKingdom || realKingdomId == event->OtherKingdom);
}

}  // namespace zolt
