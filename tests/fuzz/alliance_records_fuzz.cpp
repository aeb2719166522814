// Any JSON document as an alliance, an alliance member and the lists of both, and as the whole
// reply of the three alliance fetches (the alliance, its members, the join list): the records are
// built leniently and never crash.
#include "alliance/Alliance.h"
#include "alliance/AllianceMember.h"
#include "alliance/AllianceSupport.h"
#include "core/Game.h"
#include "core/User.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "session/Response.h"

#include <cstdint>
#include <memory>
#include <string_view>

using zolt::engine::Json;

namespace {

void CheckRecords(const Json& node) {
    (void)zolt::Alliance(node);
    (void)zolt::AllianceMember(node);
    (void)zolt::Alliance::ReadList(&node);
    (void)zolt::AllianceMember::ReadList(&node, 7);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zolt::engine::Log::SetConsole(false);
        // The player whose own row the members reply highlights.
        zolt::Game::Instance().User =
            std::make_shared<zolt::User>(Json::Parse(R"({"id": 7, "allianceId": 3})").value);
        return true;
    }();
    (void)quiet;
    auto parsed = Json::TryParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    const Json& doc = parsed.value;

    CheckRecords(doc);
    for (const auto& member : doc.Members()) CheckRecords(member.value);
    for (const auto& element : doc.Elements()) CheckRecords(element);

    zolt::Response response;
    response.Set(doc.Clone());
    (void)zolt::alliance::AllianceReply(response);
    (void)zolt::alliance::MembersReply(response);
    (void)zolt::alliance::JoinListReply(response);
    return 0;
}
