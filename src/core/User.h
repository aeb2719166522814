// `User`: the record of the logged-in player, kept by the model root as `Game.User`. It is built
// from the "user" object of the connector's login reply, completed by the login data, and replaced
// whole by the user push (which keeps only the kingdom pass, see the second constructor).
//
// Built leniently: a missing key keeps the field's default (0, false, "" or none, the zero
// date-time), numbers read as `ReadField` reads them (out of range: clamped, one log line), an
// object where a text is expected reads as the empty text. A record is never rejected.
//
// Identity, kingdom and alliance fields (`Id`, `Name`, `KingdomId`, `AllianceRank`,
// `AllianceAcronym`, `AllianceId`, `NeverBeenInAlliance`, `GridPosition`) are set only when the
// record is built; the others have setters for the login data, the pushes and the profile
// changes. Main thread, like the rest of the model; a plain value, cheap to copy.
#pragma once

#include "data/DateTime.h"
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zolt {

namespace engine {
class Json;
}

enum class PlayerSide : std::int32_t { None = 0, North = 1, South = 2 };

// The player's kingdom pass: while active, the player stands in another kingdom than the one
// they came from.
class KingdomPassData {
public:
    bool IsActive = false;
    std::int32_t OriginalKingdomId = 0;
    DateTime ExpireAt = kZeroDateTime;
};

class User {
public:
    enum class AvatarType : std::int32_t {
        None = 0,
        Type1 = 1,
        Type2 = 2,
        Type3 = 3,
        Type4 = 4,
        Type5 = 5,
        Type6 = 6,
        Type7 = 7
    };

    // (kingdom id, title id): a wonder title the player holds.
    using WonderTitle = std::pair<std::int32_t, std::int32_t>;

    // From the server's "user" object ("id", "x", "y", "power", "k", "countryCode",
    // "allianceAcronym", "allianceRank", "name", "side", "avatarId", "allianceId", "source",
    // "createdAt", "titles").
    explicit User(const engine::Json& node);
    // The same, with `existingKingdomPass` in place of the fresh, inactive pass.
    User(const engine::Json& node, const KingdomPassData& existingKingdomPass);

    // From a kingdom-pass object: with "fromKingdomId" the pass is active and comes from that
    // kingdom ("expireAt" read when it is a server date, else kept); without it, inactive, the
    // rest kept.
    void SetKingdomPass(const engine::Json& node);

    // avatarType + side * 100.
    std::int32_t ComputeAvatarId(std::int32_t avatarType) const;
    // AvatarId mod 100 when AvatarId / 100 is the player's side, else 1.
    std::int32_t GetAvatarType() const;
    // "<side>_avatar_<GetAvatarType>", the player's own avatar sprite.
    std::string ComputeAvatarSpriteName() const;
    // "<max(1, id / 100)>_avatar_<id mod 100>", the avatar sprite of any player's avatar id.
    static std::string ComputeAvatarSpriteName(std::int32_t avatarId);

    // The displayed number of `KingdomId`.
    std::int32_t DisplayKingdomId() const;
    // The kingdom the player came from while the kingdom pass is active, else `KingdomId`.
    std::int32_t MyOrOriginalRealKingdom() const;
    std::int32_t MyOrOriginalDisplayKingdom() const;
    bool IsInAlliance() const { return allianceId_ != 0; }
    // The castle's position inside its kingdom, (X mod 512, Y mod 1024).
    engine::Vector2 DisplayCoordinates() const;

    // --- fields
    const std::vector<WonderTitle>& MyWonderTitles() const { return myWonderTitles_; }
    void SetMyWonderTitles(std::vector<WonderTitle> titles) { myWonderTitles_ = std::move(titles); }
    std::int32_t X() const { return x_; }
    void SetX(std::int32_t x) { x_ = x; }
    std::int32_t Y() const { return y_; }
    void SetY(std::int32_t y) { y_ = y; }
    std::uint32_t Power() const { return power_; }
    void SetPower(std::uint32_t power) { power_ = power; }
    // None when the server did not send it.
    const std::optional<std::string>& Source() const { return source_; }
    void SetSource(std::optional<std::string> source) { source_ = std::move(source); }
    std::int32_t AvatarId() const { return avatarId_; }
    void SetAvatarId(std::int32_t avatarId) { avatarId_ = avatarId; }
    bool NeverBeenInAlliance() const { return neverBeenInAlliance_; }
    std::int32_t KingdomId() const { return kingdomId_; }
    std::int32_t AllianceRank() const { return allianceRank_; }
    const std::string& AllianceAcronym() const { return allianceAcronym_; }
    // None when the server did not send it.
    const std::optional<std::string>& Name() const { return name_; }
    std::int32_t Id() const { return id_; }
    std::int32_t AllianceId() const { return allianceId_; }
    const KingdomPassData& KingdomPass() const { return kingdomPass_; }
    void SetKingdomPass(const KingdomPassData& pass) { kingdomPass_ = pass; }
    const std::string& CountryCode() const { return countryCode_; }
    void SetCountryCode(std::string code) { countryCode_ = std::move(code); }
    DateTime CreatedAt() const { return createdAt_; }
    void SetCreatedAt(DateTime createdAt) { createdAt_ = createdAt; }
    zolt::PlayerSide PlayerSide() const { return playerSide_; }
    void SetPlayerSide(zolt::PlayerSide side) { playerSide_ = side; }
    bool Initialized() const { return initialized_; }
    bool ShowSelectPlayerSide() const { return showSelectPlayerSide_; }
    void SetShowSelectPlayerSide(bool show) { showSelectPlayerSide_ = show; }
    // (X, Y) as they were when the record was built.
    engine::Vector2 GridPosition() const { return gridPosition_; }

private:
    std::vector<WonderTitle> myWonderTitles_;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::uint32_t power_ = 0;
    std::optional<std::string> source_;
    std::int32_t avatarId_ = 0;
    bool neverBeenInAlliance_ = false;
    std::int32_t kingdomId_ = 0;
    std::int32_t allianceRank_ = 0;
    std::string allianceAcronym_;
    std::optional<std::string> name_;
    std::int32_t id_ = 0;
    std::int32_t allianceId_ = 0;
    KingdomPassData kingdomPass_;
    std::string countryCode_;
    DateTime createdAt_ = kZeroDateTime;
    zolt::PlayerSide playerSide_ = zolt::PlayerSide::None;
    bool initialized_ = false;
    bool showSelectPlayerSide_ = false;
    engine::Vector2 gridPosition_;
};

}  // namespace zolt
