// `AllianceGift`: one gift the player holds in the alliance's gift list
// (`Game.PlayerAllianceGifts`, in arrival order): made by a member's purchase or an alliance event,
// it is available to open, then collected, or expires. Built from a gift object of the login data,
// of the gift push or of a collect reply: {"id", "giftType", "status", "expireAt", "reward",
// "playerName", "packId"}.
//
// The reward text is read only once the gift is opened (and always for the gold prize of an
// alliance event, type 100): the catalogue item of "itemId" (its title), then "loyaltyPoints"
// (the amount and the term AlliancePoints), then "gold" (the amount), a later key overwriting an
// earlier one. Unless the gift is collected, a server date in "expireAt" sets `ExpireDate`, and
// `IsExpired` then follows the server-corrected clock, whatever the status said. A plain value;
// main thread (the reward reads the catalogue and the localization package).
#pragma once

#include "data/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

class Item;

class AllianceGift {
public:
    // The gold prize of an alliance event.
    static constexpr std::uint32_t kAllianceEventGoldPrize = 100;

    explicit AllianceGift(const engine::Json& message);

    // How many of the gifts are available to open (the unopened-gift badges count them).
    static int AvailableCount(const std::vector<std::shared_ptr<AllianceGift>>& gifts);

    // Takes `PackId` and `PlayerName` of another gift (a collect reply keeps who gave it).
    void UpdatePackIdAndPlayerName(const AllianceGift& other);

    std::uint32_t ID = 0;
    std::uint32_t Type = 0;
    DateTime ExpireDate = kZeroDateTime;
    bool IsExpired = false;
    bool IsCollected = false;
    bool IsAvailable = false;
    std::string Reward;                // empty while unopened
    std::shared_ptr<Item> RewardItem;  // the item the gift gave, or none
    std::optional<std::string> PlayerName;
    std::int32_t PackId = -1;
};

}  // namespace zolt
