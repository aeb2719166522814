/*
 * Builds the player's record from a JSON object in one pass, then answers questions derived from
 * it: avatar ids and sprite names, the home kingdom and display coordinates. Avatar ids pack the
 * side into the hundreds and the type into the last two digits, and the avatar methods rely on
 * that split. Conversions from real to displayed kingdoms and positions are left to
 * `KingdomsHandler`.
 */
#include "core/User.h"

#include "data/Utils.h"
#include "engine/ConvertJson.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/RecordField.h"
#include "map/KingdomsHandler.h"

#include <algorithm>
#include <limits>

namespace zolt {

namespace {

// Clamps to the 32-bit range, so a sum made in 64 bits can't wrap when narrowed.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A member name read as a number, the way a field would read it.
std::int32_t KeyNumber(const std::string& key) {
    auto read = ConvertJson::ToInt32(key);
    if (read) return read.value;
    // Only the sign matters once the 32-bit read has failed: "5000000000" becomes 2147483647 and
    // "-5000000000" becomes -2147483648.
    const std::int32_t clamped = ConvertJson::ToDouble(key) < 0
                                     ? std::numeric_limits<std::int32_t>::min()
                                     : std::numeric_limits<std::int32_t>::max();
    // The key is cut to 64 characters to keep a very long one from filling the log.
    engine::Log::Warning("Field \"titles\": key {} is out of range; clamped to {}",
                         std::string_view(key).substr(0, 64), clamped);
    return clamped;
}

}  // namespace

User::User(const engine::Json& node) {
    ReadField(node, "id", id_);
    ReadField(node, "x", x_);
    ReadField(node, "y", y_);
    ReadField(node, "power", power_);
    ReadField(node, "k", kingdomId_);
    ReadField(node, "countryCode", countryCode_);
    ReadField(node, "allianceAcronym", allianceAcronym_);
    initialized_ = true;
    // Needs `x_` and `y_` already read; the setters don't update this copy.
    gridPosition_ = {static_cast<float>(x_), static_cast<float>(y_)};
    ReadField(node, "allianceRank", allianceRank_);
    std::string text;
    // Assigned only when the read succeeds, so a missing name stays none instead of becoming an
    // empty text. `text` can be reused for "source" for the same reason: it is looked at only
    // after a new successful read.
    if (ReadField(node, "name", text)) name_ = std::move(text);
    std::int32_t side = 0;
    ReadField(node, "side", side);
    // The number is cast unchecked, so a side outside the enum's named values is kept as it came
    // and shows up in avatar ids and sprite names.
    playerSide_ = static_cast<zolt::PlayerSide>(side);
    ReadField(node, "avatarId", avatarId_);
    // Present, even as 0, means the player was in an alliance once (0: has left it).
    neverBeenInAlliance_ = !ReadField(node, "allianceId", allianceId_);
    if (ReadField(node, "source", text)) source_ = std::move(text);
    if (const engine::Json* created = node.Find("createdAt"))
        if (auto date = Utils::GetDateValue(created)) createdAt_ = *date;
    if (const engine::Json* titles = node.Find("titles")) {
        for (const engine::JsonMember& title : titles->Members())
            myWonderTitles_.emplace_back(KeyNumber(title.key),
                                         GetValue<std::int32_t>(&title.value, "titles"));
    }
}

// Delegates the whole parse first; the pass must be assigned afterwards, as the parse leaves a
// fresh one.
User::User(const engine::Json& node, const KingdomPassData& existingKingdomPass) : User(node) {
    kingdomPass_ = existingKingdomPass;
}

void User::SetKingdomPass(const engine::Json& node) {
    if (!node.Has("fromKingdomId")) {
        // Only the flag is cleared, which is enough for `MyOrOriginalRealKingdom` to return to
        // `kingdomId_`.
        kingdomPass_.IsActive = false;
        return;
    }
    kingdomPass_.IsActive = true;
    kingdomPass_.OriginalKingdomId = GetField<std::int32_t>(node, "fromKingdomId");
    if (auto expireAt = Utils::GetDateValue(node.Find("expireAt")))
        kingdomPass_.ExpireAt = *expireAt;
}

std::int32_t User::ComputeAvatarId(std::int32_t avatarType) const {
    // Type 3 on side 2 gives 203. Both operands are widened before adding, so an extreme type
    // saturates instead of overflowing.
    return Saturate(static_cast<std::int64_t>(avatarType) +
                    static_cast<std::int64_t>(playerSide_) * 100);
}

std::int32_t User::GetAvatarType() const {
    // Id 203 gives type 3 for side 2, but 1 for side 1, because its hundreds name another side.
    // This keeps a stale id from selecting a type after the side changes.
    return avatarId_ / 100 == static_cast<std::int32_t>(playerSide_) ? avatarId_ % 100 : 1;
}

std::string User::ComputeAvatarSpriteName() const {
    return fmt::format("{}_avatar_{}", static_cast<std::int32_t>(playerSide_), GetAvatarType());
}

std::string User::ComputeAvatarSpriteName(std::int32_t avatarId) {
    // The side comes from the id alone, with 1 as the lowest: 203 gives "2_avatar_3" and 7 gives
    // "1_avatar_7".
    return fmt::format("{}_avatar_{}", std::max(1, avatarId / 100), avatarId % 100);
}

std::int32_t User::DisplayKingdomId() const {
    return KingdomsHandler::GetDisplayKingdomId(kingdomId_);
}

std::int32_t User::MyOrOriginalRealKingdom() const {
    return kingdomPass_.IsActive ? kingdomPass_.OriginalKingdomId : kingdomId_;
}

std::int32_t User::MyOrOriginalDisplayKingdom() const {
    // Picks the real kingdom first and converts once, so an active pass is honoured here too.
    return KingdomsHandler::GetDisplayKingdomId(MyOrOriginalRealKingdom());
}

engine::Vector2 User::DisplayCoordinates() const {
    // Works from the current `x_` and `y_`, not `gridPosition_`, so it follows the setters.
    return KingdomsHandler::GetKingdomDisplayGridPosition(
        {static_cast<float>(x_), static_cast<float>(y_)});
}

}  // namespace zolt
