// Any JSON document as a user object, a kingdom pass, a timer, a resource object, a resources
// message or a kingdom table: the records are built leniently and never crash.
#include <cstdint>
#include <string_view>

#include "core/QueueTimer.h"
#include "core/Resource.h"
#include "core/User.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "map/KingdomsHandler.h"

using zolt::engine::Json;

namespace {

void CheckResource(const Json& node) {
    const zolt::Resource resource(node);
    (void)resource.Amount();
    (void)resource.LabelText();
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
    for (const auto& member : doc.Members()) CheckResource(member.value);

    zolt::KingdomsHandler table(zolt::engine::Share(doc.Clone()));
    (void)pushed.DisplayKingdomId();
    (void)pushed.MyOrOriginalDisplayKingdom();
    zolt::KingdomsHandler cleared(nullptr);
    return 0;
}
