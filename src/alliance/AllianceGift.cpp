/*
 * Turns one gift object from the server into a gift whose flags, reward text and expiry are worked
 * out once, during construction. The status flags have to be read first, because the reward and
 * the expiry steps both branch on them. IsExpired is therefore a snapshot: it does not change by
 * itself when ExpireDate passes later.
 */
#include "alliance/AllianceGift.h"

#include "core/Game.h"
#include "data/Utils.h"
#include "engine/RecordField.h"
#include "items/Item.h"
#include "items/ItemsHandler.h"
#include "ui/ScriptLocalization.h"

#include <algorithm>

namespace zolt {

AllianceGift::AllianceGift(const engine::Json& message) {
    ReadField(message, "id", ID);
    ReadField(message, "giftType", Type);
    // PlayerName stays unset for a missing or null key, which keeps "no giver" apart from a giver
    // with an empty name.
    if (const engine::Json* name = message.Find("playerName"); name && !name->IsNull())
        PlayerName = GetValue<std::string>(name, "playerName");
    ReadField(message, "packId", PackId);

    const std::string status = GetField<std::string>(message, "status");
    IsCollected = status == "collected";
    IsAvailable = status == "available";
    IsExpired = status == "expired";

    const engine::Json* reward = message.Find("reward");
    if (reward && reward->IsObject() && (!IsAvailable || Type == kAllianceEventGoldPrize)) {
        if (const engine::Json* itemId = reward->Find("itemId"); itemId && !itemId->IsNull()) {
            const auto& items = Game::Instance().Items;
            // An id that the catalogue lacks gives a null item and an empty text, which the keys
            // below may still fill.
            RewardItem = items ? items->GetItem(itemId->Text()) : nullptr;
            Reward = RewardItem ? RewardItem->GetTitle() : std::string();
        }
        if (reward->Has("loyaltyPoints"))
            Reward = Utils::FormatNumber(GetField<std::int64_t>(*reward, "loyaltyPoints")) + " " +
                     ScriptLocalization::AlliancePoints();
        if (reward->Has("gold")) Reward = std::to_string(GetField<std::int64_t>(*reward, "gold"));
    }

    if (!IsCollected) {
        if (auto expireAt = Utils::GetDateValue(message.Find("expireAt"))) {
            ExpireDate = *expireAt;
            // A status of "expired" with a date still an hour ahead ends as false; without a
            // readable date the status word stands.
            IsExpired = Utils::ServerNow() > ExpireDate;
        }
    }
}

void AllianceGift::UpdatePackIdAndPlayerName(const AllianceGift& other) {
    PackId = other.PackId;
    PlayerName = other.PlayerName;
}

int AllianceGift::AvailableCount(const std::vector<std::shared_ptr<AllianceGift>>& gifts) {
    // Null entries are skipped, not counted.
    return static_cast<int>(std::count_if(
        gifts.begin(), gifts.end(), [](const auto& gift) { return gift && gift->IsAvailable; }));
}

}  // namespace zolt
