// Any JSON document as a user object, a kingdom pass, a timer, a resource object, a resources
// message, a kingdom table, a map tile of every kind (built, then merged with the document and
// its members), a fort table, a fort rally's loot, a march of the map or of the player with its
// timer, the forest timing of that march, a troop definition (and one per element, as the
// configuration's "troops" makes them), a troop composition rescaled to its own and other totals
// and a training timer: the records are built leniently and never crash, and the timing never
// gives NaN or an infinity.
#include <cstdint>
#include <string_view>

#include "city/TrainTroopsTimer.h"
#include "city/Troop.h"
#include "city/TroopsData.h"
#include "core/QueueTimer.h"
#include "core/Resource.h"
#include "core/User.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/CastleCacheResource.h"
#include "map/FortRallyMemberReward.h"
#include "map/FortsHandler.h"
#include "map/GatherPointCacheResource.h"
#include "map/GatheringCacheResource.h"
#include "map/KingdomsHandler.h"
#include "map/MonsterCacheResource.h"
#include "map/MonsterFortCacheResource.h"
#include "map/WonderCacheResource.h"

#include "marches/GatheringTimer.h"
#include "marches/March.h"
#include "marches/MarchCacheResource.h"
#include "marches/MarchTimer.h"
#include "marches/PlayerGatheringCacheResource.h"
#include "marches/PlayerMarchCacheResource.h"

#include <cmath>
#include <cstdlib>
#include <memory>

using zolt::engine::Json;

namespace {

void CheckResource(const Json& node) {
    const zolt::Resource resource(node);
    (void)resource.Amount();
    (void)resource.LabelText();
}

// Builds one record and merges into it repeatedly through the base pointer, as a holder of mixed
// tiles would. make_shared remembers the real type, so the record is still destroyed correctly.
template <typename Record>
void CheckTile(const Json& doc) {
    const std::shared_ptr<zolt::MapCacheResource> record = std::make_shared<Record>(doc);
    // The merges pile up on the same record, so each starts from what the previous one left. For
    // {"a": 1, "b": [2]} the record is updated with the whole document, then with 1, then with
    // [2].
    record->UpdateCacheResource(doc);
    for (const auto& member : doc.Members()) record->UpdateCacheResource(member.value);
    for (const auto& element : doc.Elements()) record->UpdateCacheResource(element);
    (void)record->GetSpriteName();
    (void)record->DistanceToPlayer();
}

void CheckMap(const Json& doc) {
    CheckTile<zolt::MapCacheResource>(doc);
    CheckTile<zolt::CastleCacheResource>(doc);
    CheckTile<zolt::WonderCacheResource>(doc);
    CheckTile<zolt::GatherPointCacheResource>(doc);
    CheckTile<zolt::GatheringCacheResource>(doc);
    CheckTile<zolt::MonsterCacheResource>(doc);
    CheckTile<zolt::MonsterFortCacheResource>(doc);
    (void)zolt::MonsterFortCacheResource(doc).GetRemainingTime();

    zolt::FortsHandler forts(doc);
    // Asks only for types and levels the table itself holds, so a document that gives no forts
    // makes no lookups here.
    for (const auto& [type, details] : forts.forts)
        for (const auto& [level, levelDetails] : details.Details)
            (void)forts.GetFortLevelDetails(type, level).RecommendedTroops;
    (void)zolt::FortRallyMemberReward(doc);
}

// Stops on NaN as well as on either infinity, the usual results of dividing by a zero speed or
// distance: 0/0 gives NaN and 1/0 gives infinity.
void Finite(float value) {
    if (!std::isfinite(value)) std::abort();
}

// Computes the route details and the time passed once, then feeds both to the position functions.
// The time is checked before it is used, so a bad value is caught at its source and not in a
// result built from it.
void CheckMarch(const Json& doc) {
    const zolt::MarchCacheResource march(doc);
    const auto details = zolt::March::ComputeMarchDetails(march);
    const float passed = zolt::March::GetTimePassed(march);
    Finite(passed);
    Finite(zolt::March::GetTraveledFraction(details, march.RealTime(), passed));
    // Half the passed time gives a second moment of the same march, besides the full time used for
    // the fraction. Only the y part of the result is checked.
    Finite(zolt::March::GetTraveledDistance(details, march.RealTime(), passed / 2).y);
    Finite(zolt::March::GetMarchTotalTimePreview(march.CoordInitMarch(), march.CoordFinish(),
                                                 march.Speed()));

    const zolt::PlayerMarchCacheResource own(doc);
    (void)own.GetTimeLeftNow();
    const zolt::PlayerGatheringCacheResource gathering(doc);
    (void)gathering.GetCurrentAmountNow();
    (void)zolt::MarchTimer(doc).Description();
    (void)zolt::GatheringTimer(doc).Description();
}

void CheckTroops(const Json& doc) {
    const zolt::Troop troop(doc);
    (void)troop.Name();
    // The document was read as one troop above; here each element is read as a troop of its own,
    // the way a list of troops would be.
    for (const Json& element : doc.Elements()) (void)zolt::Troop(element).TimeNeededToTrain();
    const zolt::TroopsData composition = zolt::TroopsData::Create(doc);
    // Each type's tiers are rescaled to four totals. In a composition of 50 troops with 30 of this
    // type, they are 50, 30, 0 and 100: the whole count, the type's own count, an empty target and
    // a fixed size. After the loop the whole composition is scaled to 2147483647, the largest
    // 32-bit signed count, where an overflow would be likeliest.
    for (const auto& perType : composition.troopsPerType) {
        const auto tiers = composition.GetTroopTiers(perType.id);
        for (const std::int32_t total : {composition.totalTroopsCount, perType.count, 0, 100})
            (void)zolt::TroopsData::GetNewListWithCount(tiers, total);
    }
    (void)zolt::TroopsData::GetNewListWithCount(composition.troopsPerType, 2147483647);
    (void)zolt::TrainTroopsTimer(doc).Description();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zolt::engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    // The same document serves as the user and as its kingdom pass. The second user is then built
    // from the document plus the first one's pass, so both ways of getting a pass are run.
    zolt::User user(doc);
    user.SetKingdomPass(doc);
    const zolt::User pushed(doc, user.KingdomPass());
    (void)pushed.ComputeAvatarSpriteName();
    (void)zolt::User::ComputeAvatarSpriteName(pushed.AvatarId());
    (void)pushed.ComputeAvatarId(pushed.AvatarId());
    (void)pushed.DisplayCoordinates();

    const zolt::QueueTimer timer(doc);
    (void)timer.TimeLeft();

    CheckResource(doc);
    // Each member's value is also tried alone, so a document that holds several resources under
    // names reaches the constructor with every one of them.
    for (const auto& member : doc.Members()) CheckResource(member.value);

    CheckMap(doc);
    CheckMarch(doc);
    // Repeats the full march check, timing included, for every member's value, since marches may
    // be nested one level down.
    for (const auto& member : doc.Members()) CheckMarch(member.value);
    CheckTroops(doc);

    // Takes a clone, because doc is still owned by the parse result. The lookups below are static
    // or belong to the user and never name this object, so it can affect them only through what
    // its constructor leaves behind.
    zolt::KingdomsHandler table(zolt::engine::Share(doc.Clone()));
    (void)pushed.DisplayKingdomId();
    (void)pushed.MyOrOriginalDisplayKingdom();
    // A float holds every whole number exactly only up to 16777216, so an X of 16777217 reaches
    // these two lookups as 16777216. GetGridPosition below gets the coordinates without this cast.
    const zolt::engine::Vector2 castle{static_cast<float>(pushed.X()),
                                       static_cast<float>(pushed.Y())};
    (void)zolt::KingdomsHandler::GetDisplayCoordinatesWithKingdomString(castle);
    (void)zolt::KingdomsHandler::GetDisplayKingdomName(castle);
    (void)zolt::KingdomsHandler::GetGridPosition(pushed.X(), pushed.Y(), pushed.DisplayKingdomId());
    // Nothing reads this object. Constructing it with a null table is the whole step, and it comes
    // last so the lookups above ran with the document's table built.
    zolt::KingdomsHandler cleared(nullptr);
    return 0;
}
